#pragma once

// Readers for the headers of the two file formats the resources use, written
// from the formats' own rules so that they check the files independently of
// the tool that wrote them.

#include <cstdint>
#include <string>
#include <vector>

std::vector<unsigned char> ReadBytes(const std::string& path);

// A JPEG marker segment before the first scan: the marker's second byte
// (0xE0 for APP0, 0xC0 for SOF0, ...) and the bytes after its length field.
struct JpegSegment {
    unsigned marker = 0;
    std::vector<unsigned char> payload;
};

// The segments from SOI up to and including SOS (whose payload is the scan
// header only). Throws std::runtime_error when the data is not a JPEG stream.
std::vector<JpegSegment> JpegSegmentsBeforeScan(const std::vector<unsigned char>& bytes);

struct PngChunk {
    std::string type;
    std::vector<unsigned char> data;
};

// Every chunk of a PNG file, in order. Throws std::runtime_error on a missing
// signature, a truncated chunk or a CRC that does not match.
std::vector<PngChunk> PngChunks(const std::vector<unsigned char>& bytes);

unsigned BigEndian16(const unsigned char* at);
std::uint32_t BigEndian32(const unsigned char* at);
