// A picture held as JPEG data.
#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The image decoded from the JPEG file at `path`. Throws std::runtime_error
// naming `path` and Qt's reason when it is missing or not a JPEG image.
QImage ReadJpeg(const QString& path);

}  // namespace platform
