/*
 * Decodes a GIF held in memory with giflib and rebuilds the full picture seen after each frame.
 * decodeGif has giflib pull the bytes through readBytes, reads the whole file at once, then paints
 * the frames in order on one canvas that carries over from frame to frame. Broken input and frames
 * it does not support end in a GifError.
 */
#include "decode_gif.h"

#include "image_files/gif_frames.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace testsupport {

namespace {

using image_files::GifError;

// Refers to the caller's bytes, which must outlive the decoder. The position never passes the end,
// so the subtraction in readBytes cannot wrap.
struct Reader {
    const std::vector<std::uint8_t>& data;
    std::size_t at = 0;
};

// Returns fewer bytes than asked for at the end: with 10 bytes, position 8 and length 5 it copies
// 2, and the next call returns 0.
int readBytes(GifFileType* gif, GifByteType* into, int length) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const std::size_t count =
        std::min(static_cast<std::size_t>(length), reader->data.size() - reader->at);
    std::memcpy(into, reader->data.data() + reader->at, count);
    reader->at += count;
    return static_cast<int>(count);
}

struct DecoderCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// Needs the NETSCAPE2.0 block and the data block right after it; returns -1 if there is no such
// pair.
int loopCountOf(const SavedImage& image) {
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        const ExtensionBlock& next = image.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
            next.Bytes[0] == 1) {
            // The low byte comes first: 44 and 1 give 44 + 256 = 300.
            return next.Bytes[1] | next.Bytes[2] << 8;
        }
    }
    return -1;
}

} // namespace

DecodedGif decodeGif(const std::vector<std::uint8_t>& bytes) {
    Reader reader{bytes};
    int error = 0;
    // Declared after the reader, so it is closed before the reader goes away, also when an
    // exception is thrown.
    std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&reader, readBytes, &error));
    if (!gif) {
        throw GifError(std::string("cannot read the GIF: ") + GifErrorString(error));
    }
    if (DGifSlurp(gif.get()) == GIF_ERROR) {
        throw GifError(std::string("cannot read the GIF: ") + GifErrorString(gif->Error));
    }
    DecodedGif decoded;
    drawing::Image canvas(gif->SWidth, gif->SHeight, drawing::Black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        if (i == 0) {
            decoded.loopCount = loopCountOf(image);
        }
        // Set beforehand because a frame without a control block leaves these values untouched; a
        // zeroed TransparentColor would make colour 0 transparent.
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        // The canvas only gathers paint, so frames that ask to be cleared or undone cannot be
        // shown.
        if (control.DisposalMode > DISPOSE_DO_NOT) {
            throw GifError("a frame that takes itself away again");
        }
        const GifImageDesc& desc = image.ImageDesc;
        const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
        if (map == nullptr) {
            throw GifError("a frame without colours");
        }
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[y * desc.Width + x];
                // A skipped pixel keeps what earlier frames painted there, or the black the canvas
                // began with.
                if (index == control.TransparentColor || index >= map->ColorCount) {
                    continue;
                }
                const GifColorType c = map->Colors[index];
                if (canvas.contains(desc.Left + x, desc.Top + y)) {
                    canvas.set(desc.Left + x, desc.Top + y, drawing::Color{c.Red, c.Green, c.Blue});
                }
            }
        }
        decoded.frames.push_back({canvas, control.DelayTime, desc.Left, desc.Top, desc.Width,
                                  desc.Height, desc.ColorMap != nullptr, control.TransparentColor});
    }
    return decoded;
}

} // namespace testsupport
