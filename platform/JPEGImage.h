// A picture held as JPEG data, decoded once for painting.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

class TJPEGImage {
public:
    static constexpr const char* ClassName = "TJPEGImage";

    // Throws std::runtime_error naming `path` when it is missing or not a JPEG image.
    void LoadFromResource(const QString& path);
    // Throws std::runtime_error when `bytes` are not a JPEG image.
    void LoadFromBytes(const QByteArray& bytes);

    const QImage& Image() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

private:
    QImage image_;
};

}  // namespace platform
