#pragma once

#include "drawing/image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace image_files {

// The rules an animated GIF of the panel follows wherever it is written, by the snapshot command
// through giflib or by the page through its own encoder, so that both write the same frames.

// Raised when a frame cannot go into the animation: a frame of another size, more than 256
// colours where one frame's change needs them, or the encoder refusing the data.
class GifError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rectangle of a frame that a GIF image block covers.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width == 0 || height == 0; }
};

// The smallest rectangle that holds every pixel in which the two frames differ; empty where none
// does.
Area changedArea(const drawing::Image& before, const drawing::Image& after);
// The same where the two frames may differ only within `within`: only that rectangle is compared.
Area changedArea(const drawing::Image& before, const drawing::Image& after, const Area& within);

// Whole hundredths of a second nearest to `milliseconds`, halves to the even neighbour. A GIF's
// delays are the steps of this over the running total, so that the rounding never adds up.
long nearestHundredths(long milliseconds);

// One image block of the GIF, ready for a writer, in the enlarged picture's pixels.
struct GifBlock {
    // The first block: its palette is the GIF's global one, and `loops` says whether more frames
    // follow, so that the GIF repeats for ever.
    bool first = false;
    bool loops = false;
    Area area;
    int delayHundredths = 0;
    // The palette index that leaves the pixel beneath as it was, or -1 for none.
    int transparentIndex = -1;
    // The LZW code size that the block's image data starts with (the fewest bits that hold its
    // indices, at least 2, which may be fewer than the palette's), and the data after it: the
    // coded indices of the area row by row as sub-blocks, ending with the empty one (lzwCode).
    int codeSize = 2;
    const std::vector<std::uint8_t>& data;
    // 0xRRGGBB, padded with black to a power of two (at least 2), as a GIF's colour table is: the
    // global palette, or where `ownPalette` the block's own.
    const std::vector<std::uint32_t>& palette;
    bool ownPalette = false;
};

// The frames of an animated GIF, one after another, as image blocks for an encoder.
//
// The colours are exact. The first frame's colours make the global palette; a later frame whose
// change brings a colour it lacks carries a palette of its own for that change. No dithering, no
// quantising: a panel has far fewer than 256 colours.
//
// The first frame goes whole, each later one as the smallest rectangle that holds every pixel
// that differs from the frame before, drawn over it. A pixel of that rectangle that has not
// changed may be transparent: the block is coded with each such pixel as it continues the longer
// string, with every one transparent and with none, and the shortest is kept. A frame equal to the
// one before only lengthens that one's time; a block goes out once the next different frame, or the
// end, says how long it lasts.
//
// Each block's delay is the whole number of hundredths that brings the animation's total nearest
// to the true total in milliseconds, so after any frame the GIF's clock is within 5 ms of the
// true one.
//
// Frames are given at the panel's size; every pixel goes out as a zoom x zoom block.
class GifFrames {
public:
    using Sink = std::function<void(const GifBlock&)>;

    GifFrames(int zoom, Sink sink);
    ~GifFrames();
    GifFrames(const GifFrames&) = delete;
    GifFrames& operator=(const GifFrames&) = delete;

    // The next frame, shown for `milliseconds` (0 or more).
    void add(const drawing::Image& frame, int milliseconds);
    // The same for a frame that differs from the one before at most within `mayDiffer`: only that
    // rectangle is compared and kept, so that a frame costs what changed in it.
    void add(const drawing::Image& frame, int milliseconds, const Area& mayDiffer);

    // The last block goes out. At least one frame must have been added; no frame may follow.
    void finish();

private:
    class Palette;
    void makeGlobalPalette(const drawing::Image* next, const Area& nextArea);
    // `next` and `nextArea`: the frame that follows and where it differs, or null at the end.
    void sendPending(bool moreFollow, const drawing::Image* next, const Area& nextArea);

    int zoom_;
    Sink sink_;
    bool finished_ = false;
    // The latest frame that differed from the one before, not yet sent: its area and time.
    std::optional<drawing::Image> shown_;
    // The picture as the blocks sent so far leave it.
    std::optional<drawing::Image> drawn_;
    Area pendingArea_;
    long pendingMilliseconds_ = 0;
    long totalMilliseconds_ = 0;
    long sentHundredths_ = 0;
    std::unique_ptr<Palette> global_;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint8_t> alternatives_;
    // 1 where the pixel is as the blocks before left it.
    std::vector<std::uint8_t> unchanged_;
    std::vector<std::uint8_t> data_;
    std::vector<std::uint32_t> table_;
};

} // namespace image_files
