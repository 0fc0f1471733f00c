#include "scaler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <stdexcept>

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace render {

namespace {

// The most device pixels along either axis: far beyond any screen, and every product of the
// axis tables stays small.
constexpr std::int64_t MaxDevicePixels = std::int64_t{1} << 16;

// Division by a fixed divisor as one multiplication and a shift (Granlund and Montgomery's
// method), exact for every dividend below 2^31: with l the bits of the divisor d and
// m = floor(2^(31 + l) / d) + 1, the quotient is floor(n * m / 2^(31 + l)), and n * m stays
// below 2^63. A device pixel's colour is a quotient of this kind for every pixel that mixes, and
// a machine's division instruction would cost several times as much.
class Divisor {
public:
    explicit Divisor(std::uint32_t divisor) {
        while ((std::uint64_t{1} << bits_) < divisor) {
            ++bits_;
        }
        multiplier_ = (std::uint64_t{1} << (31 + bits_)) / divisor + 1;
    }
    std::uint32_t quotient(std::uint32_t dividend) const {
        return static_cast<std::uint32_t>((dividend * multiplier_) >> (31 + bits_));
    }

private:
    int bits_ = 0;
    std::uint64_t multiplier_ = 0;
};

// sum / area rounded to the nearest whole number, halves up: floor((2 sum + area) / (2 area)).
// `twiceArea` divides by 2 area; sum is at most 255 area and area at most 2^22, so 2 sum + area
// stays below 2^31.
struct Rounding {
    explicit Rounding(std::uint32_t area) : area(area), twiceArea(2 * area) {}
    std::uint8_t operator()(std::uint32_t sum) const {
        return static_cast<std::uint8_t>(twiceArea.quotient(2 * sum + area));
    }
    std::uint32_t area;
    Divisor twiceArea;
};

struct Sums {
    std::uint32_t r = 0;
    std::uint32_t g = 0;
    std::uint32_t b = 0;

    void add(drawing::Color c, std::uint32_t weight) {
        r += weight * c.r;
        g += weight * c.g;
        b += weight * c.b;
    }
    drawing::Color rounded(const Rounding& by) const { return {by(r), by(g), by(b)}; }
};

// The sinks take a device row's colours, or at zoom 1 a rectangle of the frame's own rows,
// `stride` colours apart, one for each device row from y on.
class ImageSink {
public:
    explicit ImageSink(drawing::Image& image) : image_(image) {}
    Rect area() const { return {0, 0, image_.width(), image_.height()}; }
    void write(int y, int x, const drawing::Color* colours, int count) {
        std::copy_n(colours, count, image_.row(y) + x);
    }
    void writeRows(int y, int rows, int x, const drawing::Color* colours, std::ptrdiff_t stride,
                   int count) {
        for (int row = 0; row < rows; ++row, colours += stride) {
            write(y + row, x, colours, count);
        }
    }
    void copy(int fromY, int toY, int x, int count) {
        std::copy_n(image_.row(fromY) + x, count, image_.row(toY) + x);
    }

private:
    drawing::Image& image_;
};

class WordSink {
public:
    explicit WordSink(const WordPixels& target) : target_(target) {}
    Rect area() const { return target_.area; }
    void write(int y, int x, const drawing::Color* colours, int count) {
        writeRows(y, 1, x, colours, 0, count);
    }
    // All rows in one call, so that the conversion is set up once, not for each row: at zoom 1
    // the page's tick converts 28 rows of 83 pixels, and a call for each row added a third to
    // the conversion's time in the browser.
    void writeRows(int y, int rows, int x, const drawing::Color* colours, std::ptrdiff_t stride,
                   int count) {
        // A copy, so that the words written cannot change it.
        const WordLayout layout = target_.layout;
        if constexpr (std::endian::native == std::endian::little) {
            if (layout.redShift == 0 && layout.greenShift == 8 && layout.blueShift == 16 &&
                layout.fixedBits == 0xff000000U) {
                canvasRows(y, rows, x, colours, stride, count, layout.fixedBits);
                return;
            }
        }
        for (int row = 0; row < rows; ++row, colours += stride) {
            std::uint32_t* out = at(x, y + row);
            for (int i = 0; i < count; ++i) {
                out[i] = std::uint32_t{colours[i].r} << layout.redShift |
                         std::uint32_t{colours[i].g} << layout.greenShift |
                         std::uint32_t{colours[i].b} << layout.blueShift | layout.fixedBits;
            }
        }
    }
    void copy(int fromY, int toY, int x, int count) {
        std::copy_n(at(x, fromY), count, at(x, toY));
    }

private:
    std::uint32_t* at(int x, int y) const {
        return target_.words + (y - target_.area.y) * target_.wordsPerRow + (x - target_.area.x);
    }

    // The bytes R, G, B in memory order, as a canvas takes them, with the fixed bits in the
    // fourth byte. Canvas pixels are those bytes already, with an opaque alpha: each row is a
    // copy.
#if defined(MOSFET_CANVAS_PIXELS)
    void canvasRows(int y, int rows, int x, const drawing::Color* colours, std::ptrdiff_t stride,
                    int count, std::uint32_t fixedBits) {
        static_assert(sizeof(drawing::Color) == sizeof fixedBits);
        for (int row = 0; row < rows; ++row, colours += stride) {
            std::memcpy(at(x, y + row), colours, static_cast<std::size_t>(count) * sizeof fixedBits);
        }
    }
#else
    // Three-byte pixels: eight pixels from their 24 bytes read as three 64-bit words and written
    // as four, two pixels each. A byte at a time takes several times as long, in a browser most
    // of all: its first frame runs before the code is optimised, and every tick converts.
    void canvasRows(int y, int rows, int x, const drawing::Color* colours, std::ptrdiff_t stride,
                    int count, std::uint32_t fixedBits) {
        static_assert(sizeof(drawing::Color) == 3);
        constexpr std::uint64_t Low = 0xFFFFFFU;
        constexpr std::uint64_t High = Low << 32;
        const std::uint64_t fixed = std::uint64_t{fixedBits} << 32 | fixedBits;
#if defined(__wasm_simd128__)
        // In WebAssembly four pixels at a time by one swizzle of bytes, each alpha byte zero (an
        // index past the 16 bytes) until the fixed bits set it: the 16 bytes read reach into the
        // sixth pixel, which must be there. Sixteen pixels a turn while they last. Chromium runs
        // a swizzle by a constant mask in half the time of a shuffle of the same pattern
        // (bench/README.md).
        const v128_t alpha = wasm_u32x4_splat(fixedBits);
        const v128_t spread =
            wasm_i8x16_make(0, 1, 2, -128, 3, 4, 5, -128, 6, 7, 8, -128, 9, 10, 11, -128);
#endif
        for (int row = 0; row < rows; ++row, colours += stride) {
            std::uint32_t* out = at(x, y + row);
            const auto* bytes = reinterpret_cast<const unsigned char*>(colours);
            int i = 0;
#if defined(__wasm_simd128__)
            const auto four = [&](int first) {
                const v128_t in = wasm_v128_load(bytes + 3 * (first - i));
                wasm_v128_store(out + first, wasm_v128_or(wasm_i8x16_swizzle(in, spread), alpha));
            };
            for (; i + 18 <= count; i += 16, bytes += 48) {
                four(i);
                four(i + 4);
                four(i + 8);
                four(i + 12);
            }
            for (; i + 6 <= count; i += 4, bytes += 12) {
                four(i);
            }
#endif
            for (; i + 8 <= count; i += 8, bytes += 24) {
                std::uint64_t in[3];
                std::memcpy(in, bytes, sizeof in);
                // Each pair stored on its own, so that no compiler gathers them first.
                const auto store = [&](int pair, std::uint64_t value) {
                    std::memcpy(out + i + 2 * pair, &value, sizeof value);
                };
                store(0, (in[0] & Low) | (in[0] << 8 & High) | fixed);
                store(1, in[0] >> 48 | (in[1] << 16 & 0xFF0000U) | (in[1] << 24 & High) | fixed);
                store(2, (in[1] >> 32 & Low) | (in[1] >> 24 & 0xFF00000000U) |
                             (in[2] << 40 & 0x00FFFF0000000000U) | fixed);
                store(3, (in[2] >> 16 & Low) | (in[2] >> 8 & High) | fixed);
            }
            for (; i < count; ++i) {
                out[i] = std::uint32_t{colours[i].r} | std::uint32_t{colours[i].g} << 8 |
                         std::uint32_t{colours[i].b} << 16 | fixedBits;
            }
        }
    }
#endif

    const WordPixels& target_;
};

} // namespace

Scale Scale::of(int numerator, int denominator) {
    if (numerator <= 0 || denominator <= 0) {
        throw std::invalid_argument("a scale is a fraction of two positive whole numbers");
    }
    const int common = std::gcd(numerator, denominator);
    const Scale scale{numerator / common, denominator / common};
    if (scale.denominator > MaxDenominator) {
        throw std::invalid_argument("a scale's denominator is at most 2048");
    }
    return scale;
}

Scaler::Axis Scaler::axis(int panelPixels, Scale scale) {
    // Lengths along the axis in 1/numerator of a panel pixel: panel pixel i covers
    // [i p, (i + 1) p) and device pixel x covers [x q, (x + 1) q), for the scale p / q.
    const std::int64_t p = scale.numerator;
    const std::int64_t q = scale.denominator;
    const std::int64_t extent = std::int64_t{panelPixels} * p;
    const std::int64_t devicePixels = (extent + q - 1) / q;
    if (panelPixels <= 0 || devicePixels > MaxDevicePixels) {
        throw std::invalid_argument("the scaled panel would be empty or too large");
    }
    Axis axis;
    axis.spans.reserve(static_cast<std::size_t>(devicePixels));
    for (std::int64_t x = 0; x < devicePixels; ++x) {
        const std::int64_t low = x * q;
        const std::int64_t high = std::min(low + q, extent);
        Span span;
        span.first = static_cast<int>(low / p);
        span.count = static_cast<int>((high - 1) / p) - span.first + 1;
        span.weights = static_cast<int>(axis.weights.size());
        span.total = static_cast<std::uint32_t>(high - low);
        for (std::int64_t i = span.first; i < span.first + span.count; ++i) {
            axis.weights.push_back(
                static_cast<std::uint32_t>(std::min(high, (i + 1) * p) - std::max(low, i * p)));
        }
        axis.spans.push_back(span);
    }
    return axis;
}

Scaler::Scaler(int panelWidth, int panelHeight, Scale scale)
    : panelWidth_(panelWidth), panelHeight_(panelHeight),
      scale_(Scale::of(scale.numerator, scale.denominator)), columns_(axis(panelWidth, scale_)),
      rows_(axis(panelHeight, scale_)) {
    row_.resize(columns_.spans.size());
    int deepest = 1;
    for (const Span& span : rows_.spans) {
        deepest = std::max(deepest, span.count);
    }
    kept_.resize(static_cast<std::size_t>(deepest));
    sums_.resize(kept_.size() * 3 * columns_.spans.size());
    mixed_.resize(3 * columns_.spans.size());
}

Rect Scaler::affected(const Rect& area) const {
    const Rect inside = intersected(area, {0, 0, panelWidth_, panelHeight_});
    if (inside.empty()) {
        return {};
    }
    const std::int64_t p = scale_.numerator;
    const std::int64_t q = scale_.denominator;
    const auto first = [&](int at) { return static_cast<int>(at * p / q); };
    const auto past = [&](int at) { return static_cast<int>((at * p + q - 1) / q); };
    const int left = first(inside.x);
    const int top = first(inside.y);
    return intersected({left, top, past(inside.right()) - left, past(inside.bottom()) - top},
                       {0, 0, width(), height()});
}

// Each panel row that the area needs is first mixed across, into sums per device column (the
// colours weighted by the lengths they cover); a device row within one panel row is then that
// row's sums rounded, and a device row across several panel rows mixes their sums down. The
// sums of the last few panel rows are kept, as many as a device row may span.
template <class Sink>
Rect Scaler::run(const drawing::Image& frame, const Rect& device, Sink& sink) const {
    if (frame.width() != panelWidth_ || frame.height() != panelHeight_) {
        throw std::invalid_argument("the frame to scale is not the panel's size");
    }
    const Rect area = intersected(intersected(device, {0, 0, width(), height()}), sink.area());
    if (area.empty()) {
        return {};
    }
    if (scale_ == Scale{1, 1}) {
        // The device pixels are the frame's own.
        sink.writeRows(area.y, area.height, area.x, frame.row(area.y) + area.x, frame.width(),
                       area.width);
        return area;
    }
    const std::uint32_t full = static_cast<std::uint32_t>(scale_.denominator);
    const std::uint32_t lastColumn = columns_.spans.back().total;
    const Rounding acrossFull(full);
    const Rounding acrossLast(lastColumn);
    const Span* const columns = columns_.spans.data() + area.x;
    const std::size_t stride = 3 * static_cast<std::size_t>(area.width);
    for (int& row : kept_) {
        row = -1;
    }
    // The sums of panel row j across the area's device columns, r, g, b for each.
    const auto across = [&](int j) -> const std::uint32_t* {
        const std::size_t slot = static_cast<std::size_t>(j) % kept_.size();
        std::uint32_t* out = sums_.data() + slot * stride;
        if (kept_[slot] == j) {
            return out;
        }
        kept_[slot] = j;
        const drawing::Color* source = frame.row(j);
        for (int i = 0; i < area.width; ++i, out += 3) {
            const Span& span = columns[i];
            const std::uint32_t* weight = columns_.weights.data() + span.weights;
            Sums sums;
            for (int k = 0; k < span.count; ++k) {
                sums.add(source[span.first + k], weight[k]);
            }
            out[0] = sums.r;
            out[1] = sums.g;
            out[2] = sums.b;
        }
        return sums_.data() + slot * stride;
    };
    // The device row that last showed a single panel row, and that row: a device row within the
    // same panel row is the same.
    int copiedRow = -1;
    int copiedFrom = 0;
    for (int y = area.y; y < area.bottom(); ++y) {
        const Span& down = rows_.spans[static_cast<std::size_t>(y)];
        if (down.count == 1 && down.first == copiedRow) {
            sink.copy(copiedFrom, y, area.x, area.width);
            continue;
        }
        if (down.count == 1) {
            const drawing::Color* source = frame.row(down.first);
            copiedRow = down.first;
            copiedFrom = y;
            if (scale_.whole()) {
                // Every device pixel lies in one panel pixel, and each panel pixel repeats zoom
                // times, with no weights to look up.
                const int zoom = scale_.numerator;
                const drawing::Color* pixel = source + area.x / zoom;
                int repeats = zoom - area.x % zoom;
                for (int i = 0; i < area.width; ++i) {
                    row_[static_cast<std::size_t>(i)] = *pixel;
                    if (--repeats == 0) {
                        ++pixel;
                        repeats = zoom;
                    }
                }
                sink.write(y, area.x, row_.data(), area.width);
                continue;
            }
            for (int i = 0; i < area.width; ++i) {
                const Span& span = columns[i];
                if (span.count == 1) {
                    row_[static_cast<std::size_t>(i)] = source[span.first];
                    continue;
                }
                const std::uint32_t* weight = columns_.weights.data() + span.weights;
                Sums sums;
                for (int k = 0; k < span.count; ++k) {
                    sums.add(source[span.first + k], weight[k]);
                }
                row_[static_cast<std::size_t>(i)] =
                    sums.rounded(span.total == full ? acrossFull : acrossLast);
            }
        } else {
            const Rounding areaFull(full * down.total);
            const Rounding areaLast(lastColumn * down.total);
            const std::uint32_t* weight = rows_.weights.data() + down.weights;
            const std::uint32_t* first = across(down.first);
            if (down.count == 2) {
                // The usual case above a scale of 1: two panel rows.
                const std::uint32_t* second = across(down.first + 1);
                for (int i = 0; i < area.width; ++i, first += 3, second += 3) {
                    const Rounding& by = columns[i].total == full ? areaFull : areaLast;
                    row_[static_cast<std::size_t>(i)] = {
                        by(weight[0] * first[0] + weight[1] * second[0]),
                        by(weight[0] * first[1] + weight[1] * second[1]),
                        by(weight[0] * first[2] + weight[1] * second[2])};
                }
            } else {
                for (std::size_t k = 0; k < 3 * static_cast<std::size_t>(area.width); ++k) {
                    mixed_[k] = weight[0] * first[k];
                }
                for (int j = 1; j < down.count; ++j) {
                    const std::uint32_t* sums = across(down.first + j);
                    for (std::size_t k = 0; k < 3 * static_cast<std::size_t>(area.width); ++k) {
                        mixed_[k] += weight[j] * sums[k];
                    }
                }
                for (int i = 0; i < area.width; ++i) {
                    const Rounding& by = columns[i].total == full ? areaFull : areaLast;
                    const std::uint32_t* sums = mixed_.data() + 3 * static_cast<std::size_t>(i);
                    row_[static_cast<std::size_t>(i)] = {by(sums[0]), by(sums[1]), by(sums[2])};
                }
            }
            copiedRow = -1;
        }
        sink.write(y, area.x, row_.data(), area.width);
    }
    return area;
}

Rect Scaler::paint(const drawing::Image& frame, const Rect& device, drawing::Image& target) const {
    ImageSink sink(target);
    return run(frame, device, sink);
}

Rect Scaler::paint(const drawing::Image& frame, const Rect& device,
                   const WordPixels& target) const {
    WordSink sink(target);
    return run(frame, device, sink);
}

Rect Scaler::update(const drawing::Image& frame, const Rect& area, drawing::Image& target) const {
    return paint(frame, affected(area), target);
}

Rect Scaler::update(const drawing::Image& frame, const Rect& area, const WordPixels& target) const {
    return paint(frame, affected(area), target);
}

drawing::Image scaled(const drawing::Image& frame, Scale scale) {
    const Scaler scaler(frame.width(), frame.height(), scale);
    drawing::Image result(scaler.width(), scaler.height());
    scaler.paint(frame, {0, 0, scaler.width(), scaler.height()}, result);
    return result;
}

} // namespace render
