/*
 * Keeps one byte per pixel, row by row, and counts the set ones in drawn_, so that completeness is
 * a comparison of two numbers, not a scan.
 */
#include "Coverage.h"

#include <algorithm>

namespace bench {

void Coverage::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    drawn_ = 0;
}

void Coverage::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    // Reset clears cells_, hence the copy; replaying it through Draw recounts drawn_ for the new
    // size.
    const Coverage old = *this;
    Reset(width, height);
    for (int y = 0; y < std::min(height_, old.height_); ++y)
        for (int x = 0; x < std::min(width_, old.width_); ++x)
            if (old.cells_[static_cast<std::size_t>(y) * old.width_ + x] != 0) Draw(x, y, 1, 1);
}

void Coverage::Draw(int x, int y, int width, int height) {
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    const int right = std::min(width_, x + width);
    const int bottom = std::min(height_, y + height);
    for (int row = top; row < bottom; ++row) {
        std::uint8_t* cell = &cells_[static_cast<std::size_t>(row) * width_ + left];
        for (int column = left; column < right; ++column, ++cell) {
            // Counts a pixel's first drawing only, so overlapping rectangles cannot push drawn_
            // past the cell count.
            drawn_ += *cell == 0;
            *cell = 1;
        }
    }
}

}  // namespace bench
