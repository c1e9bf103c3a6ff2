#include "platform/JPEGImage.h"

#include <QIODevice>
#include <QImageReader>
#include <stdexcept>

namespace platform {

QImage ReadJpeg(const QString& path) {
    // Only the JPEG reader: with detection on, Qt would load every image
    // plugin that comes before it and ask it about the bytes. Without
    // detection the reader no longer opens the file before decoding, and a
    // missing file would read as bad data: it is opened here, so that the
    // reason is the file's.
    QImageReader reader(path, "jpeg");
    reader.setAutoDetectImageFormat(false);
    QIODevice& file = *reader.device();
    QImage image;
    if (file.open(QIODevice::ReadOnly)) image = reader.read();
    if (image.isNull()) {
        const QString reason = file.isOpen() ? reader.errorString() : file.errorString();
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString());
    }
    return image;
}

}  // namespace platform
