/*
 * Opens the canvas on the frame for the redrawn area, runs the paint handler if one is set, then
 * closes the canvas again.
 */
#include "paint_box.h"

#include "components/dispatch.h"
#include "panel.h"

namespace render {

PaintBox::PaintBox(Panel& parent, const Rect& bounds) : Control(parent) {
    setBoundsQuietly(bounds);
}

void PaintBox::Repaint() {
    panel().redraw(bounds());
}

void PaintBox::draw(drawing::Image& frame, const Rect& area) {
    canvas_.begin(frame, Left(), Top(), area);
    if (onPaint) {
        components::dispatch(onPaint);
    }
    canvas_.end();
}

} // namespace render
