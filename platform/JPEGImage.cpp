#include "platform/JPEGImage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <stdexcept>

namespace platform {

std::unique_ptr<TJPEGImage> TJPEGImage::FromResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open the picture '%1'").arg(path).toStdString());
    auto picture = std::make_unique<TJPEGImage>();
    try {
        picture->LoadFromBytes(file.readAll());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what())).toStdString());
    }
    return picture;
}

void TJPEGImage::LoadFromBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    // Only the JPEG reader: with detection on, Qt would load every image
    // plugin that comes before it and ask it about the bytes.
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    QImage decoded = reader.read();
    if (decoded.isNull()) throw std::runtime_error("not a readable JPEG image");
    image_ = std::move(decoded);
}

}  // namespace platform
