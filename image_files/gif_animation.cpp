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

constexpr std::uint32_t key(Rgb colour) {
    return std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
}

// The colours of one area of a frame, in the order they are first met, with their indices.
class Palette {
public:
    // False when the colour would be the 257th.
    bool add(Rgb colour) {
        if (index_.count(key(colour)) != 0) {
            return true;
        }
        if (colours_.size() == 256) {
            return false;
        }
        index_.emplace(key(colour), static_cast<GifPixelType>(colours_.size()));
        colours_.push_back(colour);
        return true;
    }

    bool has(Rgb colour) const { return index_.count(key(colour)) != 0; }
    GifPixelType indexOf(Rgb colour) const { return index_.at(key(colour)); }

    // A giflib colour map of the next power of two in size (at least 2), unused entries black.
    ColorMapObject* makeMap() const {
        int size = 2;
        while (size < static_cast<int>(colours_.size())) {
            size *= 2;
        }
        std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
        for (std::size_t i = 0; i < colours_.size(); ++i) {
            entries[i] = {colours_[i].r, colours_[i].g, colours_[i].b};
        }
        ColorMapObject* map = GifMakeMapObject(size, entries.data());
        if (map == nullptr) {
            throw GifError("cannot make a GIF colour map: out of memory");
        }
        return map;
    }

private:
    std::vector<Rgb> colours_;
    std::unordered_map<std::uint32_t, GifPixelType> index_;
};

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

} // namespace

struct GifAnimation::Encoder {
    int width;
    int height;
    std::vector<std::uint8_t> bytes;
    GifFileType* gif = nullptr;
    Palette global;
    ColourMap globalMap;

    // The latest frame that differed from the one before, not yet written: its area and time.
    std::unique_ptr<Image> shown;
    Area pendingArea;
    long pendingMilliseconds = 0;
    bool headerWritten = false;
    bool finished = false;

    long totalMilliseconds = 0;
    long writtenHundredths = 0;

    Encoder(int w, int h) : width(w), height(h) {}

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

    void writeHeader(bool loops) {
        for (int y = 0; y < height; ++y) {
            const Rgb* row = shown->row(y);
            for (int x = 0; x < width; ++x) {
                if (!global.add(row[x])) {
                    throw GifError("the first frame has more than 256 colours");
                }
            }
        }
        globalMap.reset(global.makeMap());
        check(EGifPutScreenDesc(gif, width, height, globalMap->BitsPerPixel, 0, globalMap.get()),
              "screen");
        if (loops) {
            // The application extension that viewers read as "repeat for ever".
            static const char application[] = "NETSCAPE2.0";
            const std::array<GifByteType, 3> forever{1, 0, 0};
            check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop");
            check(EGifPutExtensionBlock(gif, 11, application), "loop");
            check(EGifPutExtensionBlock(gif, 3, forever.data()), "loop");
            check(EGifPutExtensionTrailer(gif), "loop");
        }
        headerWritten = true;
    }

    void writePending(bool moreFollow) {
        if (!headerWritten) {
            writeHeader(moreFollow);
        }
        totalMilliseconds += pendingMilliseconds;
        const long hundredths = nearestHundredths(totalMilliseconds);
        const long delay = hundredths - writtenHundredths;
        if (delay > 0xFFFF) {
            throw GifError("a frame lasts longer than a GIF can say");
        }
        writtenHundredths = hundredths;

        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = static_cast<int>(delay);
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        std::array<GifByteType, 4> extension{};
        EGifGCBToExtension(&control, extension.data());
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension.data()), "timing");

        const Area& area = pendingArea;
        // The global palette where it holds every colour of the change, else one of its own.
        Palette local;
        bool needsLocal = false;
        for (int y = area.top; y < area.top + area.height && !needsLocal; ++y) {
            const Rgb* row = shown->row(y);
            for (int x = area.left; x < area.left + area.width; ++x) {
                if (!global.has(row[x])) {
                    needsLocal = true;
                    break;
                }
            }
        }
        ColourMap localMap;
        if (needsLocal) {
            for (int y = area.top; y < area.top + area.height; ++y) {
                const Rgb* row = shown->row(y);
                for (int x = area.left; x < area.left + area.width; ++x) {
                    if (!local.add(row[x])) {
                        throw GifError("a frame's change has more than 256 colours");
                    }
                }
            }
            localMap.reset(local.makeMap());
        }
        const Palette& palette = needsLocal ? local : global;
        check(EGifPutImageDesc(gif, area.left, area.top, area.width, area.height, false,
                               localMap.get()),
              "frame");
        std::vector<GifPixelType> line(static_cast<std::size_t>(area.width));
        for (int y = area.top; y < area.top + area.height; ++y) {
            const Rgb* row = shown->row(y) + area.left;
            for (int x = 0; x < area.width; ++x) {
                line[static_cast<std::size_t>(x)] = palette.indexOf(row[x]);
            }
            check(EGifPutLine(gif, line.data(), area.width), "pixels");
        }
    }
};

GifAnimation::GifAnimation(int width, int height)
    : encoder_(std::make_unique<Encoder>(width, height)) {
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        throw GifError("a GIF is 1 to 65535 pixels wide and high");
    }
    encoder_->open();
}

GifAnimation::~GifAnimation() = default;

void GifAnimation::addFrame(const Image& frame, int milliseconds) {
    Encoder& e = *encoder_;
    if (e.finished) {
        throw GifError("the animation is finished already");
    }
    if (frame.width() != e.width || frame.height() != e.height) {
        throw GifError("a frame of another size than the animation's");
    }
    if (milliseconds < 0) {
        throw GifError("a frame cannot last less than no time");
    }
    if (!e.shown) {
        e.shown = std::make_unique<Image>(frame);
        e.pendingArea = {0, 0, e.width, e.height};
        e.pendingMilliseconds = milliseconds;
        return;
    }
    const Area changed = changedArea(*e.shown, frame);
    if (changed.empty()) {
        e.pendingMilliseconds += milliseconds;
        return;
    }
    e.writePending(true);
    *e.shown = frame;
    e.pendingArea = changed;
    e.pendingMilliseconds = milliseconds;
}

std::vector<std::uint8_t> GifAnimation::finish() {
    Encoder& e = *encoder_;
    if (e.finished || !e.shown) {
        throw GifError(e.finished ? "the animation is finished already"
                                  : "an animation needs a frame");
    }
    e.writePending(false);
    e.finished = true;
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
                                  desc.Height, desc.ColorMap != nullptr});
    }
    return decoded;
}

} // namespace image_files
