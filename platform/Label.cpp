#include "platform/Label.h"

#include <QFontMetrics>
#include <algorithm>

namespace platform {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
}

void TLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    ShowCaption();
    AdjustSize();
}

void TLabel::SetBuddy(QWidget* buddy) {
    setBuddy(buddy);
    ShowCaption();
}

void TLabel::ShowCaption() {
    // Doubled, an '&' is shown, and named to assistive technology, as one.
    setText(buddy() != nullptr ? QString(caption_).replace(u'&', QStringLiteral("&&")) : caption_);
}

void TLabel::AdjustSize() {
    const QFontMetrics metrics(font());
    // An empty caption still measures as one blank, so the label keeps a
    // line's height and a place on the form.
    const QString measured = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    const int width = std::max(metrics.horizontalAdvance(measured), metrics.boundingRect(measured).right() + 1);
    resize(width, metrics.height());
}

}  // namespace platform
