#include "platform/HintTimingStyle.h"

namespace platform {
namespace {

constexpr int kHintPauseMs = 500;

}  // namespace

int HintTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return kHintPauseMs;
        case SH_ToolTip_FallAsleepDelay:
            // Qt shows the next tool-tip almost at once while this time since
            // the last one has not passed: as long as a hint stays up.
            return kHintShownMs;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

}  // namespace platform
