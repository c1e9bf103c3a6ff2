// Which pixels of a window have been drawn since it was shown: a window is
// painted once every one of its pixels has been drawn by its program, since
// until then part of it still shows whatever lay there before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

class Coverage {
public:
    // Starts over for a window of this size, nothing drawn.
    void Reset(int width, int height);
    // The window changed size: what was drawn inside the new size stays drawn.
    void Resize(int width, int height);
    // Marks a drawn rectangle, clipped to the window.
    void Draw(int x, int y, int width, int height);

    bool Complete() const { return width_ > 0 && height_ > 0 && drawn_ == cells_.size(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> cells_;
    std::size_t drawn_ = 0;
};

}  // namespace bench
