#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/HintTimingStyle.h"

#include <QApplication>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

namespace platform {

void TControl::SetBounds(int left, int top, int width, int height) {
    const TForm* form = Form();
    const auto scaled = [form](int designed) { return form != nullptr ? form->Scaled(designed) : designed; };
    const int right = scaled(left + std::max(0, width));
    const int bottom = scaled(top + std::max(0, height));
    left = scaled(left);
    top = scaled(top);
    Widget().setGeometry(left, top, right - left, bottom - top);
    AdjustSize();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    if (const TForm* form = Form()) font_.Height = form->Scaled(font.Height);
    ApplyFont();
    AdjustSize();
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
    ApplyHint();
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    ApplyHint();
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

}  // namespace platform
