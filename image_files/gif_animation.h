#pragma once

#include "pictures/image.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace image_files {

// Raised when a frame cannot go into the animation: a frame of another size, more than 256
// colours where one frame's change needs them, or giflib refusing the data.
class GifError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An animated GIF built frame by frame, so that a long animation never holds more than two
// frames: the one being shown and the one before it.
//
// The colours are exact. The first frame's colours make the global palette; a later frame whose
// change brings a colour it lacks carries a palette of its own for that change. No dithering,
// no quantising: a panel has far fewer than 256 colours.
//
// The first frame is stored whole, each later one as the smallest rectangle that holds every
// pixel that differs from the frame before, drawn over it. A frame equal to the one before only
// lengthens that one's time.
//
// GIF counts time in hundredths of a second. Each frame's delay is the whole number of
// hundredths that brings the animation's total nearest to the true total in milliseconds, so
// the rounding never adds up: after any frame the GIF's clock is within 5 ms of the true one.
//
// With more than one frame the animation loops for ever.
class GifAnimation {
public:
    GifAnimation(int width, int height);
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
