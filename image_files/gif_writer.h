#pragma once

#include "drawing/image.h"
#include "gif_frames.h"

#include <cstdint>
#include <vector>

namespace image_files {

// An animated GIF by the rules of GifFrames, framed here without any library: the header, the
// screen and its global colour table, the loop for ever where more than one frame follows, and
// each block's timing, descriptor, colour table and coded pixels as GifFrames hands them over.
// For a system without giflib (Windows); the file is the one giflib writes from the same blocks.
class GifWriter {
public:
    // Frames of width x height pixels; the GIF shows each as zoom x zoom blocks.
    GifWriter(int width, int height, int zoom = 1);

    // The next frame, shown for `milliseconds` (0 or more).
    void addFrame(const drawing::Image& frame, int milliseconds);
    // The same for a frame that differs from the one before at most within `mayDiffer`.
    void addFrame(const drawing::Image& frame, int milliseconds, const Area& mayDiffer);

    // The whole file. At least one frame must have been added; no frame may follow.
    std::vector<std::uint8_t> finish();

private:
    void write(const GifBlock& block);
    void checkSize(const drawing::Image& frame) const;

    int width_;
    int height_;
    int zoom_;
    std::vector<std::uint8_t> bytes_;
    GifFrames frames_;
};

} // namespace image_files
