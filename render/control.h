#pragma once

#include "components/object.h"
#include "drawing/image.h"
#include "rect.h"

namespace render {

class Panel;

// Something the panel draws: a picture, a paint box or a label. Controls are stacked in the order
// in which they are created on their panel, each drawn over the ones before it.
class Control : public components::Object {
public:
    explicit Control(Panel& parent);

    const Rect& bounds() const { return bounds_; }
    int Left() const { return bounds_.x; }
    int Top() const { return bounds_.y; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }

    // Draws the control's part of `area` (frame coordinates, inside its bounds) into the frame.
    virtual void draw(drawing::Image& frame, const Rect& area) = 0;
    // Whether drawing `area` sets every pixel of it whatever lies beneath, so that nothing
    // beneath needs drawing first.
    virtual bool covers(const Rect&) const { return false; }

protected:
    Panel& panel() const { return panel_; }
    void setBoundsQuietly(const Rect& bounds) { bounds_ = bounds; }

private:
    Panel& panel_;
    Rect bounds_;
};

} // namespace render
