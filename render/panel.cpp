#include "panel.h"

#include "control.h"

namespace render {

namespace {

constexpr drawing::Color PanelColour = drawing::White;

} // namespace

Panel::Panel(int width, int height) : frame_(width, height, PanelColour) {}

void Panel::show() {
    shown_ = true;
    redraw(bounds());
}

void Panel::redraw(const Rect& area) {
    const Rect clipped = intersected(area, bounds());
    if (!shown_ || clipped.empty()) {
        return;
    }
    frame_.fillRect(clipped.x, clipped.y, clipped.right() - 1, clipped.bottom() - 1, PanelColour);
    for (Control* control : stack_) {
        const Rect part = intersected(clipped, control->bounds());
        if (!part.empty()) {
            control->draw(frame_, part);
        }
    }
    if (onChanged) {
        onChanged(clipped);
    }
}

} // namespace render
