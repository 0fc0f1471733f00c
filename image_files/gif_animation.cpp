/*
 * Writes an animated GIF into memory through giflib. Frames passed to addFrame go to GifFrames,
 * which calls back with blocks already coded; the Encoder wraps each in the GIF's own structures,
 * and giflib's output lands in one byte vector. The first block also brings the screen description
 * and the global palette that later blocks may rely on. finish() comes last, as it closes the
 * stream and gives the bytes away.
 */
#include "gif_animation.h"

#include "gif_frames.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <unordered_map>

namespace image_files {

namespace {

using drawing::Color;
using drawing::Image;

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// A giflib colour map of a block's palette (0xRRGGBB, a power of two in size).
ColourMap colourMap(const std::vector<std::uint32_t>& palette) {
    std::vector<GifColorType> entries(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Each cast keeps the low byte: 0x1A2B3C gives 0x1A, then 0x2B out of 0x1A2B, then 0x3C.
        entries[i] = {static_cast<GifByteType>(palette[i] >> 16),
                      static_cast<GifByteType>(palette[i] >> 8),
                      static_cast<GifByteType>(palette[i])};
    }
    // giflib copies the entries, so the vector may go when this returns.
    ColourMap map(GifMakeMapObject(static_cast<int>(entries.size()), entries.data()));
    if (!map) {
        throw GifError("cannot make a GIF colour map: out of memory");
    }
    return map;
}

// giflib's output callback: UserData is the vector given to EGifOpen, and returning the full
// length reports that everything was written.
int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

} // namespace

// giflib writes each block that the frames' rules hand it.
struct GifAnimation::Encoder {
    int width;
    int height;
    int zoom;
    std::vector<std::uint8_t> bytes;
    GifFileType* gif = nullptr;
    GifFrames frames;

    // The callback holds this and giflib holds the address of bytes, so an Encoder must stay where
    // it was made.
    Encoder(int w, int h, int z)
        : width(w), height(h), zoom(z), frames(z, [this](const GifBlock& block) { write(block); }) {
    }

    // Closes the stream of an animation that was never finished. gif is null here when opening
    // failed or finish() has already taken it.
    ~Encoder() {
        if (gif != nullptr) {
            EGifCloseFile(gif, nullptr);
        }
    }

    void check(int result, const char* what) const {
        if (result == GIF_ERROR) {
            throw GifError(std::string("cannot write the GIF's ") + what + ": " +
                           GifErrorString(gif->Error));
        }
    }

    void open() {
        int error = 0;
        gif = EGifOpen(&bytes, appendBytes, &error);
        if (gif == nullptr) {
            throw GifError(std::string("cannot start a GIF: ") + GifErrorString(error));
        }
        // The graphics control and loop extensions need GIF89a; the version goes out with the
        // screen description, so it is set before that.
        EGifSetGifVersion(gif, true);
    }

    void write(const GifBlock& block) {
        if (block.first) {
            const ColourMap global = colourMap(block.palette);
            check(EGifPutScreenDesc(gif, width * zoom, height * zoom, global->BitsPerPixel, 0,
                                    global.get()),
                  "screen");
            if (block.loops) {
                // The application extension that viewers read as "repeat for ever".
                static const char application[] = "NETSCAPE2.0";
                // Sub-block number 1, then the repeat count in two bytes, where 0 means without
                // end.
                const std::array<GifByteType, 3> forever{1, 0, 0};
                check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop");
                check(EGifPutExtensionBlock(gif, 11, application), "loop");
                check(EGifPutExtensionBlock(gif, 3, forever.data()), "loop");
                check(EGifPutExtensionTrailer(gif), "loop");
            }
        }
        GraphicsControlBlock control{};
        // Each block stays on the screen, so the next one is drawn over it and its transparent
        // pixels show what was there.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = block.delayHundredths;
        control.TransparentColor = block.transparentIndex;
        std::array<GifByteType, 4> extension{};
        EGifGCBToExtension(&control, extension.data());
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension.data()), "timing");

        const Area& area = block.area;
        const ColourMap own = block.ownPalette ? colourMap(block.palette) : ColourMap();
        // giflib writes the code size that the block's colour map has bits for. A block of the
        // global palette may code with fewer (its indices all lie low in the palette): for that
        // block the global map, whose table went out with the screen, claims the block's size.
        ColorMapObject* global = gif->SColorMap;
        const int globalBits = global->BitsPerPixel;
        if (!own) {
            global->BitsPerPixel = block.codeSize;
        }
        const int described =
            EGifPutImageDesc(gif, area.left, area.top, area.width, area.height, false, own.get());
        // Restored before the check, which may throw, so that a lowered size never stays in the
        // shared map.
        global->BitsPerPixel = globalBits;
        check(described, "frame");
        // GIF codes start at 2 bits even for two colours: an own palette of 2 entries has 1 bit
        // and needs code size 2, one of 16 needs 4.
        if (own && std::max(2, own->BitsPerPixel) != block.codeSize) {
            throw GifError("a block coded for another code size than its colour map's");
        }
        // The coded sub-blocks as they are, and giflib's empty one after them.
        const std::vector<std::uint8_t>& data = block.data;
        std::size_t at = 0;
        bool firstPiece = true;
        // Each piece is a length byte and that many bytes: lengths 3, 2, 0 move at from 0 to 4 to
        // 7, where the zero ends the loop.
        while (at < data.size() && data[at] != 0) {
            const GifByteType* piece = data.data() + at;
            check(firstPiece ? EGifPutCode(gif, block.codeSize, piece)
                             : EGifPutCodeNext(gif, piece),
                  "pixels");
            firstPiece = false;
            at += std::size_t{data[at]} + 1;
        }
        check(EGifPutCodeNext(gif, nullptr), "pixels");
    }
};

GifAnimation::GifAnimation(int width, int height, int zoom) {
    // GIF stores sides in 16 bits, and the limit holds for the zoomed size: 400 pixels pass at
    // zoom 163 (65200) and fail at 164 (65600).
    if (width <= 0 || height <= 0 || zoom < 1 || width * zoom > 0xFFFF || height * zoom > 0xFFFF) {
        throw GifError("a GIF is 1 to 65535 pixels wide and high");
    }
    encoder_ = std::make_unique<Encoder>(width, height, zoom);
    encoder_->open();
}

GifAnimation::~GifAnimation() = default;

void GifAnimation::addFrame(const Image& frame, int milliseconds) {
    if (frame.width() != encoder_->width || frame.height() != encoder_->height) {
        throw GifError("a frame of another size than the animation's");
    }
    encoder_->frames.add(frame, milliseconds);
}

void GifAnimation::addFrame(const Image& frame, int milliseconds, const Area& mayDiffer) {
    if (frame.width() != encoder_->width || frame.height() != encoder_->height) {
        throw GifError("a frame of another size than the animation's");
    }
    encoder_->frames.add(frame, milliseconds, mayDiffer);
}

std::vector<std::uint8_t> GifAnimation::finish() {
    Encoder& e = *encoder_;
    // Must precede closing, since a block handed out here goes through write(), which needs the
    // open stream.
    e.frames.finish();
    int error = 0;
    GifFileType* gif = e.gif;
    // Cleared before closing so that the destructor does not close the stream again, even when the
    // error below is thrown.
    e.gif = nullptr;
    if (EGifCloseFile(gif, &error) == GIF_ERROR) {
        throw GifError(std::string("cannot finish the GIF: ") + GifErrorString(error));
    }
    return std::move(e.bytes);
}

} // namespace image_files
