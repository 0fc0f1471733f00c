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

using pictures::Image;
using pictures::Rgb;

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// A giflib colour map of a block's palette (0xRRGGBB, a power of two in size).
ColourMap colourMap(const std::vector<std::uint32_t>& palette) {
    std::vector<GifColorType> entries(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        entries[i] = {static_cast<GifByteType>(palette[i] >> 16),
                      static_cast<GifByteType>(palette[i] >> 8),
                      static_cast<GifByteType>(palette[i])};
    }
    ColourMap map(GifMakeMapObject(static_cast<int>(entries.size()), entries.data()));
    if (!map) {
        throw GifError("cannot make a GIF colour map: out of memory");
    }
    return map;
}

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

    Encoder(int w, int h, int z)
        : width(w), height(h), zoom(z), frames(z, [this](const GifBlock& block) { write(block); }) {
    }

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
                const std::array<GifByteType, 3> forever{1, 0, 0};
                check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop");
                check(EGifPutExtensionBlock(gif, 11, application), "loop");
                check(EGifPutExtensionBlock(gif, 3, forever.data()), "loop");
                check(EGifPutExtensionTrailer(gif), "loop");
            }
        }
        GraphicsControlBlock control{};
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
        global->BitsPerPixel = globalBits;
        check(described, "frame");
        if (own && std::max(2, own->BitsPerPixel) != block.codeSize) {
            throw GifError("a block coded for another code size than its colour map's");
        }
        // The coded sub-blocks as they are, and giflib's empty one after them.
        const std::vector<std::uint8_t>& data = block.data;
        std::size_t at = 0;
        bool firstPiece = true;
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

std::vector<std::uint8_t> GifAnimation::finish() {
    Encoder& e = *encoder_;
    e.frames.finish();
    int error = 0;
    GifFileType* gif = e.gif;
    e.gif = nullptr;
    if (EGifCloseFile(gif, &error) == GIF_ERROR) {
        throw GifError(std::string("cannot finish the GIF: ") + GifErrorString(error));
    }
    return std::move(e.bytes);
}

namespace {

struct Reader {
    const std::vector<std::uint8_t>& data;
    std::size_t at = 0;
};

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

int loopCountOf(const SavedImage& image) {
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        const ExtensionBlock& next = image.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
            next.Bytes[0] == 1) {
            return next.Bytes[1] | next.Bytes[2] << 8;
        }
    }
    return -1;
}

} // namespace

DecodedGif decodeGif(const std::vector<std::uint8_t>& bytes) {
    Reader reader{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&reader, readBytes, &error));
    if (!gif) {
        throw GifError(std::string("cannot read the GIF: ") + GifErrorString(error));
    }
    if (DGifSlurp(gif.get()) == GIF_ERROR) {
        throw GifError(std::string("cannot read the GIF: ") + GifErrorString(gif->Error));
    }
    DecodedGif decoded;
    Image canvas(gif->SWidth, gif->SHeight, pictures::Black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        if (i == 0) {
            decoded.loopCount = loopCountOf(image);
        }
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif.get(), i, &control);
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
                if (index == control.TransparentColor || index >= map->ColorCount) {
                    continue;
                }
                const GifColorType c = map->Colors[index];
                if (canvas.contains(desc.Left + x, desc.Top + y)) {
                    canvas.set(desc.Left + x, desc.Top + y, Rgb{c.Red, c.Green, c.Blue});
                }
            }
        }
        decoded.frames.push_back({canvas, control.DelayTime, desc.Left, desc.Top, desc.Width,
                                  desc.Height, desc.ColorMap != nullptr, control.TransparentColor});
    }
    return decoded;
}

} // namespace image_files
