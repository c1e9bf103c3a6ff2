#include "platform/Image.h"

#include <QPainter>

namespace platform {

TImage::TImage(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TImage::SetPicture(std::unique_ptr<TJPEGImage> picture) {
    picture_ = std::move(picture);
    update();
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    if (!picture_ || picture_->Image().isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_->Image());
}

}  // namespace platform
