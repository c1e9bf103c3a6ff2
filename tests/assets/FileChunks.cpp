#include "FileChunks.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned BigEndian16(const unsigned char* at) { return unsigned(at[0]) << 8 | at[1]; }

std::uint32_t BigEndian32(const unsigned char* at) {
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

std::vector<JpegSegment> JpegSegmentsBeforeScan(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) throw std::runtime_error("no SOI marker");
    std::vector<JpegSegment> segments;
    std::size_t at = 2;
    for (;;) {
        if (at + 4 > bytes.size() || bytes[at] != 0xFF) throw std::runtime_error("marker expected");
        while (bytes[at + 1] == 0xFF) {  // fill bytes before a marker
            if (++at + 4 > bytes.size()) throw std::runtime_error("data ends in fill bytes");
        }
        const unsigned marker = bytes[at + 1];
        const unsigned length = BigEndian16(&bytes[at + 2]);
        if (length < 2 || at + 2 + length > bytes.size()) throw std::runtime_error("segment overruns the data");
        segments.push_back({marker, {bytes.begin() + at + 4, bytes.begin() + at + 2 + length}});
        if (marker == 0xDA) return segments;
        at += 2 + length;
    }
}

namespace {

// The CRC-32 of ISO 3309 that PNG uses, bit by bit: slow, short and plainly right.
std::uint32_t PngCrc(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

}  // namespace

std::vector<PngChunk> PngChunks(const std::vector<unsigned char>& bytes) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) {
        throw std::runtime_error("no PNG signature");
    }
    std::vector<PngChunk> chunks;
    std::size_t at = 8;
    while (at < bytes.size()) {
        if (at + 12 > bytes.size()) throw std::runtime_error("truncated chunk header");
        const std::uint32_t length = BigEndian32(&bytes[at]);
        if (at + 12 + length > bytes.size()) throw std::runtime_error("truncated chunk");
        const unsigned char* typed = &bytes[at + 4];
        if (PngCrc(typed, 4 + length) != BigEndian32(typed + 4 + length))
            throw std::runtime_error("chunk CRC mismatch");
        chunks.push_back({std::string(typed, typed + 4), {typed + 4, typed + 4 + length}});
        at += 12 + length;
    }
    return chunks;
}
