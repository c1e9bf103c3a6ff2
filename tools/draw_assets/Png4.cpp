#include "Png4.h"

#include <QtEndian>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

std::uint32_t Crc32(const QByteArray& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void AppendWord(QByteArray& out, std::uint32_t value) {
    char be[4];
    qToBigEndian(value, be);
    out.append(be, 4);
}

void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    AppendWord(out, std::uint32_t(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    AppendWord(out, Crc32(typed));
}

}  // namespace

QByteArray EncodePng4(const QImage& indexed) {
    const int colours = indexed.colorCount();
    if (indexed.format() != QImage::Format_Indexed8 || colours < 1 || colours > 16) {
        throw std::invalid_argument("a 4-bit PNG needs an indexed image of 1 to 16 colours");
    }
    const int width = indexed.width();
    const int height = indexed.height();

    QByteArray header;
    AppendWord(header, std::uint32_t(width));
    AppendWord(header, std::uint32_t(height));
    header.append(char(4));     // bit depth
    header.append(char(3));     // colour type: palette
    header.append(3, char(0));  // deflate, adaptive filtering, no interlace

    QByteArray palette;
    QByteArray alphas;
    int lastTranslucent = -1;
    for (int i = 0; i < colours; ++i) {
        const QRgb c = indexed.color(i);
        palette.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
        alphas.append(char(qAlpha(c)));
        if (qAlpha(c) != 255) lastTranslucent = i;
    }

    // Filter type 0 on every row: at 16 colours the rows are short and the
    // other filters gain nothing on indices.
    QByteArray rows;
    rows.reserve(height * (1 + (width + 1) / 2));
    for (int y = 0; y < height; ++y) {
        rows.append(char(0));
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < width; x += 2) {
            if (line[x] >= colours || (x + 1 < width && line[x + 1] >= colours)) {
                throw std::invalid_argument("pixel index outside the palette");
            }
            const int high = line[x];
            const int low = x + 1 < width ? line[x + 1] : 0;
            rows.append(char(high << 4 | low));
        }
    }
    // qCompress gives a zlib stream behind a four-byte length of its own.
    const QByteArray deflated = qCompress(rows, 9).mid(4);

    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "PLTE", palette);
    if (lastTranslucent >= 0) AppendChunk(png, "tRNS", alphas.left(lastTranslucent + 1));
    AppendChunk(png, "IDAT", deflated);
    AppendChunk(png, "IEND", {});
    return png;
}
