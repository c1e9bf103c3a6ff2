// The main window as the tests see it.
#pragma once

#include "platform/ScreenMetrics.h"
#include "ui/Unit1.h"

#include <memory>

// Screen metrics under which the layout is applied exactly as designed: 96
// dots per inch and a "0" 13 pixels high, whatever fonts this machine has.
platform::ScreenMetrics DesignedMetrics();

// A TForm1 built with `metrics`, shown and active.
std::unique_ptr<TForm1> ShowForm1(platform::ScreenMetrics metrics = DesignedMetrics());
