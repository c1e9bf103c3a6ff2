#include "JfifJpeg.h"

#include <QBuffer>
#include <QImageWriter>

#include <stdexcept>
#include <string>

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kDotsPerMetre = 3780;  // 96 / 0.0254, rounded

unsigned ByteAt(const QByteArray& bytes, qsizetype at) {
    if (at >= bytes.size()) throw std::runtime_error("JPEG data ends inside a header");
    return static_cast<unsigned char>(bytes[at]);
}

unsigned WordAt(const QByteArray& bytes, qsizetype at) { return ByteAt(bytes, at) << 8 | ByteAt(bytes, at + 1); }

// APP0 "JFIF\0", version 1.01, units 1 (dots per inch), 96 × 96, no thumbnail.
QByteArray JfifSegment() {
    const char segment[] = {'\xFF', '\xE0', 0, 16, 'J',          'F', 'I',          'F', 0,
                            1,      1,      1, 0,  kDotsPerInch, 0,   kDotsPerInch, 0,   0};
    return QByteArray(segment, sizeof segment);
}

void SetJfifHeader(QByteArray& jpeg) {
    const bool hasJfif = jpeg.size() > 20 && WordAt(jpeg, 2) == 0xFFE0 && WordAt(jpeg, 4) >= 16 &&
                         jpeg.mid(6, 5) == QByteArray("JFIF\0", 5);
    if (!hasJfif) {
        jpeg.insert(2, JfifSegment());
        return;
    }
    // Version, units and both densities; an existing thumbnail is left as it is.
    // The segment starts after the two bytes of SOI.
    const QByteArray wanted = JfifSegment();
    for (qsizetype at = 11; at < 18; ++at) jpeg[at] = wanted[at - 2];
}

void CheckJfifHeader(const QByteArray& jpeg) {
    const QByteArray wanted = JfifSegment();
    if (jpeg.mid(6, 12) != wanted.mid(4, 12)) throw std::runtime_error("JFIF header was not set");
}

void CheckFrame(const QByteArray& jpeg, const QImage& image) {
    qsizetype at = 2;
    for (;;) {
        if (ByteAt(jpeg, at) != 0xFF) throw std::runtime_error("JPEG marker expected");
        while (ByteAt(jpeg, at + 1) == 0xFF) ++at;  // fill bytes
        const unsigned marker = ByteAt(jpeg, at + 1);
        if (marker == 0xDA) throw std::runtime_error("JPEG scan before any frame header");
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (marker != 0xC0)
                throw std::runtime_error("JPEG frame is not baseline (SOF" + std::to_string(marker - 0xC0) + ")");
            const unsigned precision = ByteAt(jpeg, at + 4);
            const unsigned height = WordAt(jpeg, at + 5);
            const unsigned width = WordAt(jpeg, at + 7);
            const unsigned components = ByteAt(jpeg, at + 9);
            if (precision != 8 || components != 3 || width != unsigned(image.width()) ||
                height != unsigned(image.height())) {
                throw std::runtime_error("JPEG frame is not " + std::to_string(image.width()) + "x" +
                                         std::to_string(image.height()) + " with three 8-bit components");
            }
            return;
        }
        at += 2 + WordAt(jpeg, at + 2);
    }
}

}  // namespace

QByteArray EncodeJfifJpeg(const QImage& image, int quality) {
    // Three channels, so the writer does not fall back to one grey component for
    // a picture that happens to be black and white.
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    rgb.setDotsPerMeterX(kDotsPerMetre);
    rgb.setDotsPerMeterY(kDotsPerMetre);

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(rgb)) throw std::runtime_error("JPEG writer: " + writer.errorString().toStdString());
    buffer.close();

    if (WordAt(jpeg, 0) != 0xFFD8) throw std::runtime_error("JPEG writer produced no SOI marker");
    SetJfifHeader(jpeg);
    CheckJfifHeader(jpeg);
    CheckFrame(jpeg, rgb);
    return jpeg;
}
