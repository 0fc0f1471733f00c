#pragma once

#include "drawing/image.h"
#include "rect.h"

namespace render {

enum class ArrowPointing { Up, Down };

// An up/down selector stands upright: the upper arrow over the upper half of its bounds, rounded
// down, the lower arrow over the rest. Rectangles in the selector's own pixels.
Rect upperArrowBounds(const Rect& selector);
Rect lowerArrowBounds(const Rect& selector);

// One arrow button of a selector: a light face in a one-pixel grey edge, with a black triangle in
// its middle whose base is as wide as the face allows, at most 7 pixels. Held down, the face and
// the edge are darker and the triangle sits a pixel lower and to the right.
void drawArrowButton(drawing::Image& image, const Rect& button, ArrowPointing pointing,
                     bool pressed);

// Both arrows of a selector, released.
void drawUpDown(drawing::Image& image, const Rect& bounds);

} // namespace render
