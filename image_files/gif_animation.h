#pragma once

#include "gif_frames.h"
#include "pictures/image.h"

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
    void addFrame(const pictures::Image& frame, int milliseconds);

    // The whole file. At least one frame must have been added; no frame may follow.
    std::vector<std::uint8_t> finish();

private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder_;
};

// One decoded frame of a GIF: the whole picture as it stands after the frame is drawn, and how
// long it stays, in hundredths of a second.
struct DecodedFrame {
    pictures::Image picture;
    int delayHundredths = 0;
    // The rectangle that the frame's own pixels cover.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool ownPalette = false;
    // The index that leaves the pixel beneath as it was, or -1 for none.
    int transparentIndex = -1;
};

struct DecodedGif {
    std::vector<DecodedFrame> frames;
    // -1 when the file asks for no repetition, 0 for ever, otherwise the count.
    int loopCount = -1;
};

// Reads a GIF back through giflib, drawing each frame over the one before as a viewer does
// (frames that leave themselves in place, as ours do). For tests and checks; throws GifError on a
// file giflib cannot read.
DecodedGif decodeGif(const std::vector<std::uint8_t>& gif);

} // namespace image_files
