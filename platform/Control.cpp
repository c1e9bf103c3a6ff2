#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/HintTimingStyle.h"

#include <QApplication>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

namespace platform {

void TControl::SetBounds(int left, int top, int width, int height) {
    Widget().setGeometry(left, top, std::max(0, width), std::max(0, height));
    if (!FormLoading()) AdjustSize();
}

bool TControl::FormLoading() const {
    const TForm* form = Form();
    return form != nullptr && form->Loading();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    if (FormLoading()) return;
    ApplyFont();
    AdjustSize();
}

void TControl::Loaded() {
    ApplyFont();
    AdjustSize();
    // A control without a hint keeps Qt's empty tool-tip and description.
    if (showHint_ || !hint_.isEmpty()) ApplyHint();
}

void TControl::ApplyFont() {
    QWidget& widget = Widget();
    widget.setFont(font_.ToQFont());
    QPalette palette = widget.palette();
    // Roles name the system colours, not whatever this control was given before.
    palette.setColor(TextRole(), font_.Color.Resolve(QApplication::palette(&widget)));
    widget.setPalette(palette);
}

void TControl::SetHint(const QString& hint) {
    hint_ = hint;
    if (!FormLoading()) ApplyHint();
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    if (!FormLoading()) ApplyHint();
}

void TControl::ApplyHint() {
    QWidget& widget = Widget();
    // Qt renders a tool-tip that looks like markup as rich text, so the hint
    // is always given as escaped rich text: every character shows as written.
    // Rich text is word-wrapped (even at the hyphen of "Кол-во"); white-space
    // pre keeps the hint on its lines, as a plain tool-tip would.
    widget.setToolTip(showHint_ && !hint_.isEmpty()
                          ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(hint_.toHtmlEscaped())
                          : QString());
    widget.setToolTipDuration(kHintShownMs);
    // Without a description of its own, Qt would hand the tool-tip's markup to assistive technology.
    widget.setAccessibleDescription(showHint_ ? hint_ : QString());
}

TForm* TControl::Form() const { return dynamic_cast<TForm*>(Widget().window()); }

void TControl::ScaleBy(int numerator, int denominator) {
    const QRect bounds = Widget().geometry();
    const int left = MulDivRound(bounds.left(), numerator, denominator);
    const int top = MulDivRound(bounds.top(), numerator, denominator);
    const int right = MulDivRound(bounds.left() + bounds.width(), numerator, denominator);
    const int bottom = MulDivRound(bounds.top() + bounds.height(), numerator, denominator);
    SetBounds(left, top, right - left, bottom - top);
    TFont font = Font();
    font.Height = MulDivRound(font.Height, numerator, denominator);
    SetFont(font);
}

}  // namespace platform
