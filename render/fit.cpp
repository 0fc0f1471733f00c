#include "fit.h"

#include <algorithm>
#include <cstdint>

namespace render {

std::string_view fitModeName(FitMode mode) {
    switch (mode) {
    case FitMode::Whole:
        return "whole";
    case FitMode::Fill:
        return "fill";
    case FitMode::Rule:
        break;
    }
    return "auto";
}

std::optional<FitMode> fitModeNamed(std::string_view name) {
    for (const FitMode mode : {FitMode::Rule, FitMode::Whole, FitMode::Fill}) {
        if (name == fitModeName(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

namespace {

Fit at(int panelWidth, int panelHeight, Scale scale) {
    const Scaler size(panelWidth, panelHeight, scale);
    return {scale, size.width(), size.height()};
}

} // namespace

Fit fitPanel(int panelWidth, int panelHeight, int roomWidth, int roomHeight, FitMode mode) {
    const std::int64_t w = panelWidth;
    const std::int64_t h = panelHeight;
    const std::int64_t roomW = std::max(roomWidth, 0);
    const std::int64_t roomH = std::max(roomHeight, 0);
    const int zoom = static_cast<int>(
        std::clamp<std::int64_t>(std::min(roomW / w, roomH / h), MinZoom, MaxZoom));
    if (mode == FitMode::Whole || roomW == 0 || roomH == 0) {
        return at(panelWidth, panelHeight, Scale{zoom, 1});
    }
    // The largest scale that fits: the room's width over the panel's, or its height over the
    // panel's, whichever is smaller (roomW / w <= roomH / h exactly when roomW h <= roomH w).
    const Scale largest = roomW * h <= roomH * w ? Scale::of(roomWidth, panelWidth)
                                                 : Scale::of(roomHeight, panelHeight);
    const Scale filling =
        std::int64_t{largest.numerator} > MaxZoom * std::int64_t{largest.denominator}
            ? Scale{MaxZoom, 1}
            : largest;
    // A room smaller than the panel holds no whole zoom at all. The whole zoom fills three
    // quarters of the room where it does along either side: along the side that limits the
    // largest scale its share is the larger one.
    const bool fits = roomW >= w && roomH >= h;
    const bool fillsEnough = 4 * zoom * w >= 3 * roomW || 4 * zoom * h >= 3 * roomH;
    if (mode == FitMode::Rule && fits && fillsEnough) {
        return at(panelWidth, panelHeight, Scale{zoom, 1});
    }
    return at(panelWidth, panelHeight, filling);
}

} // namespace render
