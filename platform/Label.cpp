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
    setText(caption);
    if (!FormLoading()) AdjustSize();
    ApplyLabelledName();
}

void TLabel::SetLabelledControl(TControl* control) {
    labelled_ = control != nullptr ? &control->Widget() : nullptr;
    ApplyLabelledName();
}

void TLabel::ApplyLabelledName() {
    if (labelled_ != nullptr) labelled_->setAccessibleName(caption_);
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
