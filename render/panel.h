#pragma once

#include "components/object.h"
#include "drawing/image.h"
#include "rect.h"

#include <functional>
#include <vector>

namespace render {

class Control;

// The window's white panel as one frame of pixels, with the controls that draw on it in stacking
// order. The frame always holds what the window shows: every redraw of a rectangle happens at
// once, and the shell is told which rectangle changed.
class Panel : public components::Object {
public:
    Panel(int width, int height);

    int width() const { return frame_.width(); }
    int height() const { return frame_.height(); }
    Rect bounds() const { return {0, 0, frame_.width(), frame_.height()}; }
    const drawing::Image& frame() const { return frame_; }
    // The controls, bottom first.
    const std::vector<Control*>& controls() const { return stack_; }

    // The window comes on the screen: its first paint draws the whole panel. Until then nothing
    // is drawn, as no paint happens before the window is shown.
    void show();
    bool shown() const { return shown_; }

    // Redraws a rectangle: the panel's white, then every control that meets it, in stacking
    // order, each clipped to its own bounds within the rectangle.
    void redraw(const Rect& area);

    // Told of every rectangle of the frame that has changed.
    std::function<void(const Rect&)> onChanged;

private:
    friend class Control;
    void add(Control& control) { stack_.push_back(&control); }

    drawing::Image frame_;
    std::vector<Control*> stack_;
    bool shown_ = false;
};

} // namespace render
