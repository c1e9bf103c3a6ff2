#include "platform/HintTimingStyle.h"

namespace platform {
namespace {

constexpr int kHintPauseMs = 500;
// Qt shows the next tool-tip almost at once while this time since the last
// one has not passed; it matches how long a hint stays up.
constexpr int kHintHidePauseMs = 2500;

}  // namespace

int HintTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return kHintPauseMs;
        case SH_ToolTip_FallAsleepDelay:
            return kHintHidePauseMs;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

}  // namespace platform
