#pragma once

#include "scaler.h"
#include "zoom.h"

#include <optional>
#include <string_view>

namespace render {

// How the panel is shown in a room larger or smaller than itself. By the rule, where the largest
// whole zoom that fits fills at least three quarters of the room (along the side that limits
// it), the panel keeps that zoom, every pixel an exact block; elsewhere it fills the room at the
// largest scale that fits. "Sharp pixels" always takes the whole zoom, "Fill the screen" always
// fills. Whole zooms and filling scales alike stop at MaxZoom.
enum class FitMode { Rule, Whole, Fill };

// The names a link and a command line use: "whole" and "fill"; "auto" for the rule.
std::string_view fitModeName(FitMode mode);
std::optional<FitMode> fitModeNamed(std::string_view name);

struct Fit {
    Scale scale;
    // The panel's size at that scale, in device pixels.
    int width = 0;
    int height = 0;

    bool whole() const { return scale.whole(); }
    friend bool operator==(const Fit&, const Fit&) = default;
};

// The panel of panelWidth x panelHeight at its place in a room of roomWidth x roomHeight device
// pixels. A whole zoom is at least 1, so a room smaller than the panel, where only filling makes
// it fit, shows it at zoom 1 under "Sharp pixels".
Fit fitPanel(int panelWidth, int panelHeight, int roomWidth, int roomHeight, FitMode mode);

} // namespace render
