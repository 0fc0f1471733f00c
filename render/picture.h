#pragma once

#include "control.h"
#include "indexed_bitmap.h"

#include <optional>

namespace render {

// Shows its bitmap unscaled and opaque from its top-left corner, clipped to its bounds; where the
// bitmap is smaller than the control, what lies beneath (the panel's white) shows. A bitmap of
// few colours is kept indexed, a byte a pixel.
class Picture : public Control {
public:
    Picture(Panel& parent, const Rect& bounds);

    void setBitmap(pictures::Image bitmap);

    void draw(pictures::Image& frame, const Rect& area) override;

private:
    std::optional<IndexedBitmap> indexed_;
    // The bitmap itself where it has too many colours to index.
    pictures::Image bitmap_{0, 0};
};

} // namespace render
