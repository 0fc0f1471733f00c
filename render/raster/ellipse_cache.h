#pragma once

#include "render/rect.h"
#include "simulation/point.h"
#include "surface.h"
#include "wide_ellipse.h"

// Stroking a wide pen's ellipse (offset curves, square roots, angles, chords) costs far more than
// laying its few pixels, and the channel view strokes up to 21 electrons on every tick, each at one
// of a few thousand places. So the spans of each small wide ellipse are kept, keyed by everything
// wideEllipse() computes them from: the box on the canvas, the pen's width, the canvas's origin on
// the frame, the clip and the frame's size. Nothing is left out that could change a pixel: Qt
// strokes in the canvas's real coordinates and rounds only on the frame, so one place is not just
// a shift of another, and the clip decides where the scan converter starts its edges and how it
// rounds those that run past its sides.

namespace render::raster {

// The ellipse's spans, kept from an earlier call or computed now; valid until the next call on the
// same thread. Arguments as for wideEllipse().
const WideEllipse& cachedWideEllipse(const Surface& surface, simulation::Point origin, Rect box,
                                     int penWidth);

} // namespace render::raster
