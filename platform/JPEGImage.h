// A picture held as JPEG data, decoded once for painting.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace platform {

class TJPEGImage {
public:
    // Throws std::runtime_error naming `path` and Qt's reason when it is
    // missing or not a JPEG image.
    static std::unique_ptr<TJPEGImage> FromResource(const QString& path);

    const QImage& Image() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

private:
    QImage image_;
};

}  // namespace platform
