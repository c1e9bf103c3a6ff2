// MAINICON (32 × 32 in 16 colours) and the larger icons drawn from the same
// design for desktop integration.

#include "FileChunks.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string kResources = EQSOLVER_RESOURCES_DIR;

const PngChunk* FindChunk(const std::vector<PngChunk>& chunks, const std::string& type) {
    for (const PngChunk& chunk : chunks) {
        if (chunk.type == type) return &chunk;
    }
    return nullptr;
}

std::set<QRgb> DistinctColours(const QImage& image) {
    std::set<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) colours.insert(argb.pixel(x, y));
    }
    return colours;
}

TEST(MainIcon, IsA4BitIndexedPngOf32x32WithAtMost16PaletteEntries) {
    const auto chunks = PngChunks(ReadBytes(kResources + "/mainicon.png"));
    ASSERT_FALSE(chunks.empty());
    ASSERT_EQ(chunks.front().type, "IHDR");
    const auto& header = chunks.front().data;
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(BigEndian32(&header[0]), 32u) << "width";
    EXPECT_EQ(BigEndian32(&header[4]), 32u) << "height";
    EXPECT_EQ(header[8], 4) << "bits per pixel";
    EXPECT_EQ(header[9], 3) << "colour type: palette";

    const PngChunk* palette = FindChunk(chunks, "PLTE");
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->data.size() % 3, 0u);
    EXPECT_LE(palette->data.size() / 3, 16u);
    if (const PngChunk* alphas = FindChunk(chunks, "tRNS")) {
        EXPECT_LE(alphas->data.size(), palette->data.size() / 3) << "more alpha values than palette entries";
    }
    EXPECT_EQ(chunks.back().type, "IEND");
}

TEST(MainIcon, LoadsAs32x32InAtMost16ColoursWithASymbolOnIt) {
    QImage icon;
    ASSERT_TRUE(icon.load(QString::fromStdString(kResources + "/mainicon.png")));
    EXPECT_EQ(icon.size(), QSize(32, 32));
    const std::set<QRgb> colours = DistinctColours(icon);
    EXPECT_LE(colours.size(), 16u);
    // A blank or single-colour tile would pass every format check above.
    EXPECT_GE(colours.size(), 4u);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255) << "the middle of the icon is opaque";
}

class LargerIcon : public testing::TestWithParam<int> {};

TEST_P(LargerIcon, LoadsAtItsSizeWithAlphaAndAnOpaqueMiddle) {
    const int size = GetParam();
    const std::string path = kResources + "/icons/eqsolver-" + std::to_string(size) + ".png";
    QImage icon;
    ASSERT_TRUE(icon.load(QString::fromStdString(path))) << path;
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the tile's rounded corner leaves the corner clear";
}

INSTANTIATE_TEST_SUITE_P(DesktopSizes, LargerIcon, testing::Values(48, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
