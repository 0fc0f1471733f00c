#pragma once

#include "control.h"
#include "raster_canvas.h"

#include <functional>

namespace render {

// A transparent drawing surface: it paints no background of its own, so whatever lies beneath
// shows wherever its paint event draws nothing. During the paint event its canvas has its origin
// at the box's top-left corner and is clipped to the part being redrawn.
class PaintBox : public Control {
public:
    PaintBox(Panel& parent, const Rect& bounds);

    simulation::Canvas& canvas() { return canvas_; }

    // Redraws the box's rectangle at once: the panel's white, the controls beneath, then this
    // box's paint event, all before the call returns.
    void Repaint();

    std::function<void()> onPaint;

    void draw(drawing::Image& frame, const Rect& area) override;

private:
    RasterCanvas canvas_;
};

} // namespace render
