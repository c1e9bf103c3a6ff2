// The application style with the hint timing of this program: a hint shows
// after 500 ms of rest, and while one is up (2500 ms), moving to another
// hinted control shows that one's at once.
#pragma once

#include <QProxyStyle>

namespace platform {

// How long a hint stays up once shown (QWidget::setToolTipDuration).
inline constexpr int kHintShownMs = 2500;

class HintTimingStyle : public QProxyStyle {
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace platform
