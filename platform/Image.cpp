#include "platform/Image.h"

#include "platform/FormAccessibility.h"

#include <QPixmap>

namespace platform {

TImage::TImage(QWidget* parent) : QLabel(parent) {
    InstallFormAccessibility();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(std::unique_ptr<TJPEGImage> picture) {
    picture_ = std::move(picture);
    setPixmap(picture_ ? QPixmap::fromImage(picture_->Image()) : QPixmap());
}

}  // namespace platform
