#include "platform/Image.h"

namespace platform {

TImage::TImage(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

}  // namespace platform
