#pragma once

#include "drawing/image.h"
#include "rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

// Device pixels per panel pixel, a fraction in lowest terms. A whole zoom has denominator 1.
struct Scale {
    int numerator = 1;
    int denominator = 1;

    // The largest denominator: it keeps every sum of a device pixel's colour within 31 bits.
    static constexpr int MaxDenominator = 2048;
    // The fraction numerator / denominator in lowest terms; std::invalid_argument for a
    // non-positive part or a denominator (once reduced) above MaxDenominator.
    static Scale of(int numerator, int denominator);

    bool whole() const { return denominator == 1; }
    // The largest whole zoom at or below this scale, at least 1: where the panel is shown at a
    // fraction, a saved or copied picture keeps exact pixels at this zoom.
    int wholeZoom() const { return numerator / denominator > 1 ? numerator / denominator : 1; }
    friend bool operator==(const Scale&, const Scale&) = default;
};

// How a 32-bit word holds a device pixel: each channel's shift and the bits that every pixel
// has set (an opaque alpha).
struct WordLayout {
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
    std::uint32_t fixedBits = 0xff000000U;
};

// Device pixels held as words, row by row: `words` is device pixel (left, top), the target
// covers width x height device pixels from there.
struct WordPixels {
    std::uint32_t* words = nullptr;
    std::ptrdiff_t wordsPerRow = 0;
    Rect area;
    WordLayout layout;
};

// The panel's frame at any scale, area-weighted: a device pixel shows the panel pixels under it,
// each weighted by the area of the device pixel that it covers, and rounded to the nearest
// colour (halves up). A device pixel wholly inside one panel pixel therefore keeps that pixel's
// colour exactly, and a whole scale gives exact blocks; below 1 a thin line stays visible,
// lighter where it covers only part of a device pixel. Where the scaled size is not whole, the
// last row and column of device pixels reach past the panel and show the part that they cover.
// Every colour comes from integer arithmetic, the same on every compiler.
class Scaler {
public:
    Scaler(int panelWidth, int panelHeight, Scale scale);

    Scale scale() const { return scale_; }
    int panelWidth() const { return panelWidth_; }
    int panelHeight() const { return panelHeight_; }
    // The scaled size: the panel's size times the scale, rounded up.
    int width() const { return static_cast<int>(columns_.spans.size()); }
    int height() const { return static_cast<int>(rows_.spans.size()); }

    // The device pixels whose colour depends on the panel pixels of `area`.
    Rect affected(const Rect& area) const;

    // Puts the device pixels that a changed rectangle of the frame affects into the target, and
    // returns them; device pixels outside the target are left out. The frame is the panel's size.
    Rect update(const drawing::Image& frame, const Rect& area, drawing::Image& target) const;
    Rect update(const drawing::Image& frame, const Rect& area, const WordPixels& target) const;
    // The same for a rectangle of device pixels.
    Rect paint(const drawing::Image& frame, const Rect& device, drawing::Image& target) const;
    Rect paint(const drawing::Image& frame, const Rect& device, const WordPixels& target) const;

private:
    // The panel pixels under one device pixel along one axis: `count` of them from `first`, with
    // their weights (the lengths they cover, in 1/numerator of a panel pixel) from `weights` on in
    // the axis's weight list, adding up to `total`.
    struct Span {
        int first = 0;
        int count = 0;
        int weights = 0;
        std::uint32_t total = 0;
    };
    struct Axis {
        std::vector<Span> spans;
        std::vector<std::uint32_t> weights;
    };
    static Axis axis(int panelPixels, Scale scale);

    template <class Sink>
    Rect run(const drawing::Image& frame, const Rect& device, Sink& sink) const;

    int panelWidth_;
    int panelHeight_;
    Scale scale_;
    Axis columns_;
    Axis rows_;
    // Reused by every update, so that none allocates: one finished row of device pixels, and
    // the sums across of the panel rows last mixed, with the row that each slot holds, and the
    // sums of a device row that spans more than two panel rows.
    mutable std::vector<drawing::Color> row_;
    mutable std::vector<std::uint32_t> sums_;
    mutable std::vector<int> kept_;
    mutable std::vector<std::uint32_t> mixed_;
};

// The whole frame at a scale.
drawing::Image scaled(const drawing::Image& frame, Scale scale);

} // namespace render
