// What a form needs to know of the screen to fit its designed layout to it.
#pragma once

#include <QFont>
#include <functional>

namespace platform {

struct ScreenMetrics {
    // The screen's logical density in dots per inch.
    int LogicalDpi = 96;
    // The height of the text "0" as Qt lays it out in `font`.
    static int MeasureTextHeight(const QFont& font);
    // How the form measures the pixel height of the text "0" in a font.
    std::function<int(const QFont&)> TextHeightOf = &MeasureTextHeight;

    // The primary screen's density, and the real font measurement.
    static ScreenMetrics OfPrimaryScreen();
};

}  // namespace platform
