#include "platform/Label.h"

#include <QFontMetrics>
#include <algorithm>

namespace platform {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    // What the label shows is the text as written, never markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QSize TLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    return {std::max(metrics.horizontalAdvance(measured), metrics.boundingRect(measured).right() + 1),
            metrics.height()};
}

}  // namespace platform
