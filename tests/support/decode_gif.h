#pragma once

#include "drawing/image.h"

#include <cstdint>
#include <vector>

namespace testsupport {

// One decoded frame of a GIF: the whole picture as it stands after the frame is drawn, and how
// long it stays, in hundredths of a second.
struct DecodedFrame {
    drawing::Image picture;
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
// (frames that leave themselves in place, as ours do). throws image_files::GifError on a
// file giflib cannot read.
DecodedGif decodeGif(const std::vector<std::uint8_t>& gif);

} // namespace testsupport
