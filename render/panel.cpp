#include "panel.h"

#include "control.h"

namespace render {

namespace {

constexpr drawing::Color PanelColour = drawing::White;

} // namespace

Panel::Panel(int width, int height) : frame_(width, height, PanelColour) {}

void Panel::show() {
    // Set before the redraw, which returns at once while this is false.
    shown_ = true;
    redraw(bounds());
}

void Panel::redraw(const Rect& area) {
    const Rect clipped = intersected(area, bounds());
    if (!shown_ || clipped.empty()) {
        return;
    }
    // What lies beneath the last control that covers the area whole is not drawn: the channel
    // view's tick draws on the cross-section's picture, not on white first.
    auto first = stack_.end();
    while (first != stack_.begin() && !(*(first - 1))->covers(clipped)) {
        --first;
    }
    if (first == stack_.begin()) {
        frame_.fillRect(clipped.x, clipped.y, clipped.right() - 1, clipped.bottom() - 1,
                        PanelColour);
    } else {
        --first;
    }
    for (auto control = first; control != stack_.end(); ++control) {
        const Rect part = intersected(clipped, (*control)->bounds());
        if (!part.empty()) {
            (*control)->draw(frame_, part);
        }
    }
    if (onChanged) {
        onChanged(clipped);
    }
}

} // namespace render
