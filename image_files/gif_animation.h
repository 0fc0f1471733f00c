#pragma once

#include "drawing/image.h"
#include "gif_frames.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace image_files {

// An animated GIF built frame by frame through giflib, by the rules of GifFrames (exact colours,
// changed rectangles, delays that carry their rounding), so that a long animation never holds
// more than two frames: the one being shown and the one before it. With more than one frame the
// animation loops for ever.
class GifAnimation {
public:
    // Frames of width x height pixels; the GIF shows each as zoom x zoom blocks.
    GifAnimation(int width, int height, int zoom = 1);
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // The next frame, shown for `milliseconds` (0 or more).
    void addFrame(const drawing::Image& frame, int milliseconds);
    // The same for a frame that differs from the one before at most within `mayDiffer`.
    void addFrame(const drawing::Image& frame, int milliseconds, const Area& mayDiffer);

    // The whole file. At least one frame must have been added; no frame may follow.
    std::vector<std::uint8_t> finish();

private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder_;
};

} // namespace image_files
