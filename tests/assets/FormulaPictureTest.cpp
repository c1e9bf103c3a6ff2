// The picture at the head of the main window: a baseline JFIF 1.01 JPEG of
// 279 × 168 pixels, three 8-bit components, 96 × 96 dots per inch, showing the
// equation black on white.

#include "FileChunks.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

const std::string kPicture = EQSOLVER_RESOURCES_DIR "/formula.jpg";

bool IsFrameMarker(unsigned marker) {
    // SOF0..SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

TEST(FormulaPicture, BeginsWithAJfif101HeaderOf96DotsPerInch) {
    const auto segments = JpegSegmentsBeforeScan(ReadBytes(kPicture));
    ASSERT_FALSE(segments.empty());
    const JpegSegment& app0 = segments.front();
    ASSERT_EQ(app0.marker, 0xE0u) << "the first segment after SOI must be APP0";
    ASSERT_GE(app0.payload.size(), 14u);
    EXPECT_EQ(std::string(app0.payload.begin(), app0.payload.begin() + 5), std::string("JFIF\0", 5));
    EXPECT_EQ(app0.payload[5], 1) << "major version";
    EXPECT_EQ(app0.payload[6], 1) << "minor version";
    EXPECT_EQ(app0.payload[7], 1) << "density unit: dots per inch";
    EXPECT_EQ(BigEndian16(&app0.payload[8]), 96u) << "horizontal density";
    EXPECT_EQ(BigEndian16(&app0.payload[10]), 96u) << "vertical density";
}

TEST(FormulaPicture, HasOneBaselineFrameOf279x168WithThree8BitComponents) {
    const auto segments = JpegSegmentsBeforeScan(ReadBytes(kPicture));
    std::vector<JpegSegment> frames;
    std::copy_if(segments.begin(), segments.end(), std::back_inserter(frames),
                 [](const JpegSegment& s) { return IsFrameMarker(s.marker); });
    ASSERT_EQ(frames.size(), 1u);
    const JpegSegment& frame = frames.front();
    EXPECT_EQ(frame.marker, 0xC0u) << "SOF0, baseline sequential";
    ASSERT_GE(frame.payload.size(), 6u);
    EXPECT_EQ(frame.payload[0], 8) << "bits per component";
    EXPECT_EQ(BigEndian16(&frame.payload[1]), 168u) << "height";
    EXPECT_EQ(BigEndian16(&frame.payload[3]), 279u) << "width";
    EXPECT_EQ(frame.payload[5], 3) << "components";
    EXPECT_EQ(frame.payload.size(), 6u + 3u * frame.payload[5]);
}

// What the window shows: dark, colourless ink, centred, on white, with a
// white margin all round, and large enough to fill most of the picture.
TEST(FormulaPicture, ShowsColourlessInkCentredOnWhiteWithAMargin) {
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(kPicture), "JPEG"));
    ASSERT_EQ(picture.size(), QSize(279, 168));
    picture = picture.convertToFormat(QImage::Format_RGB32);

    constexpr int kMargin = 8;
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    int strayColour = 0;
    int notWhiteInMargin = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            const int spread = std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            if (spread > 16) ++strayColour;
            const bool inMargin =
                x < kMargin || y < kMargin || x >= picture.width() - kMargin || y >= picture.height() - kMargin;
            if (inMargin && qGray(c) < 235) ++notWhiteInMargin;
            if (qGray(c) < 96) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(strayColour, 0) << "pixels with a visible tint";
    EXPECT_EQ(notWhiteInMargin, 0) << "pixels that are not white within " << kMargin << " px of the edge";
    ASSERT_GE(right, 0) << "no ink at all";
    EXPECT_NEAR((left + right) / 2.0, picture.width() / 2.0, 4.0) << "horizontal centre of the ink";
    EXPECT_NEAR((top + bottom) / 2.0, picture.height() / 2.0, 4.0) << "vertical centre of the ink";
    EXPECT_GE(right - left + 1, picture.width() * 3 / 4) << "width of the ink";
    EXPECT_GE(bottom - top + 1, picture.height() / 2) << "height of the ink";
    // The window shows the picture unscaled from its top-left in a control that
    // shrinks by 12/13 when the window font is one pixel shorter than designed.
    EXPECT_LT(right, picture.width() * 12 / 13) << "ink cut off by the scaled-down control";
    EXPECT_LT(bottom, picture.height() * 12 / 13) << "ink cut off by the scaled-down control";
}

}  // namespace
