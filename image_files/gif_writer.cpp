#include "gif_writer.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace image_files {

namespace {

void put16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

// The bits of a colour table's size, 2 to 256 entries: its size is 2 to the power of these.
int tableBits(const std::vector<std::uint32_t>& palette) {
    if (palette.size() < 2 || palette.size() > 256 || !std::has_single_bit(palette.size())) {
        throw GifError("a GIF colour table holds 2, 4, ... or 256 colours");
    }
    return std::countr_zero(palette.size());
}

void putTable(std::vector<std::uint8_t>& out, const std::vector<std::uint32_t>& palette) {
    for (const std::uint32_t colour : palette) {
        out.push_back(static_cast<std::uint8_t>(colour >> 16));
        out.push_back(static_cast<std::uint8_t>(colour >> 8));
        out.push_back(static_cast<std::uint8_t>(colour));
    }
}

} // namespace

GifWriter::GifWriter(int width, int height, int zoom)
    : width_(width), height_(height), zoom_(zoom),
      frames_(zoom, [this](const GifBlock& block) { write(block); }) {
    if (width <= 0 || height <= 0 || zoom < 1 || width > 0xFFFF / zoom || height > 0xFFFF / zoom) {
        throw GifError("a GIF is 1 to 65535 pixels wide and high");
    }
}

void GifWriter::checkSize(const drawing::Image& frame) const {
    if (frame.width() != width_ || frame.height() != height_) {
        throw GifError("a frame of another size than the animation's");
    }
}

void GifWriter::addFrame(const drawing::Image& frame, int milliseconds) {
    checkSize(frame);
    frames_.add(frame, milliseconds);
}

void GifWriter::addFrame(const drawing::Image& frame, int milliseconds, const Area& mayDiffer) {
    checkSize(frame);
    frames_.add(frame, milliseconds, mayDiffer);
}

void GifWriter::write(const GifBlock& block) {
    std::vector<std::uint8_t>& out = bytes_;
    if (block.first) {
        const int bits = tableBits(block.palette);
        for (const char c : {'G', 'I', 'F', '8', '9', 'a'}) {
            out.push_back(static_cast<std::uint8_t>(c));
        }
        put16(out, width_ * zoom_);
        put16(out, height_ * zoom_);
        // A global table, its colours' resolution taken as the table's bits; background 0, square
        // pixels.
        out.push_back(static_cast<std::uint8_t>(0x80 | (bits - 1) << 4 | (bits - 1)));
        out.push_back(0);
        out.push_back(0);
        putTable(out, block.palette);
        if (block.loops) {
            // The application extension that viewers read as "repeat for ever".
            out.insert(out.end(), {0x21, 0xff, 11});
            for (const char c : std::string_view("NETSCAPE2.0")) {
                out.push_back(static_cast<std::uint8_t>(c));
            }
            out.insert(out.end(), {3, 1, 0, 0, 0});
        }
    }
    // The timing: nothing disposed (the next block draws over this one), no user input, and the
    // transparent index where there is one.
    const bool transparent = block.transparentIndex >= 0;
    out.insert(out.end(), {0x21, 0xf9, 4});
    out.push_back(static_cast<std::uint8_t>(1 << 2 | (transparent ? 1 : 0)));
    put16(out, block.delayHundredths);
    out.push_back(static_cast<std::uint8_t>(block.transparentIndex & 0xff));
    out.push_back(0);

    const Area& area = block.area;
    out.push_back(0x2c);
    put16(out, area.left);
    put16(out, area.top);
    put16(out, area.width);
    put16(out, area.height);
    if (block.ownPalette) {
        const int bits = tableBits(block.palette);
        if (std::max(2, bits) != block.codeSize) {
            throw GifError("a block coded for another code size than its colour table's");
        }
        out.push_back(static_cast<std::uint8_t>(0x80 | (bits - 1)));
        putTable(out, block.palette);
    } else {
        out.push_back(0);
    }
    // The code size, then the coded sub-blocks as they are, the empty one last.
    out.push_back(static_cast<std::uint8_t>(block.codeSize));
    out.insert(out.end(), block.data.begin(), block.data.end());
}

std::vector<std::uint8_t> GifWriter::finish() {
    frames_.finish();
    bytes_.push_back(0x3b);
    return std::move(bytes_);
}

} // namespace image_files
