// The application object a test program runs on, started as if from
// `programPath`.
#pragma once

#include "platform/Application.h"

#include <memory>

// Qt keeps the argc and argv it is given and reads them for as long as the
// application lives, so they are kept for the whole process.
std::unique_ptr<platform::TApplication> MakeTestApplication(const char* programPath);
