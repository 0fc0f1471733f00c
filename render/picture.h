#pragma once

#include "control.h"

namespace render {

// Shows its bitmap unscaled and opaque from its top-left corner, clipped to its bounds; where the
// bitmap is smaller than the control, what lies beneath (the panel's white) shows.
class Picture : public Control {
public:
    Picture(Panel& parent, const Rect& bounds);

    void setBitmap(drawing::Image bitmap);
    const drawing::Image& bitmap() const { return bitmap_; }

    void draw(drawing::Image& frame, const Rect& area) override;
    bool covers(const Rect& area) const override;

private:
    drawing::Image bitmap_{0, 0};
};

} // namespace render
