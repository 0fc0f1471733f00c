#include "picture.h"

#include "panel.h"

#include <algorithm>
#include <utility>

namespace render {

Picture::Picture(Panel& parent, const Rect& bounds) : Control(parent) {
    setBoundsQuietly(bounds);
}

void Picture::setBitmap(pictures::Image bitmap) {
    indexed_ = IndexedBitmap::from(bitmap);
    bitmap_ = indexed_ ? pictures::Image(0, 0) : std::move(bitmap);
    panel().redraw(bounds());
}

// The panel lays down its colour before it draws its controls, so where no control beneath this
// one meets the area, the frame holds the panel's colour there already.
bool Picture::onlyPanelBeneath(const Rect& area) const {
    for (const Control* beneath : panel().controls()) {
        if (beneath == this) {
            return true;
        }
        if (!intersected(area, beneath->bounds()).empty()) {
            return false;
        }
    }
    return false;
}

void Picture::draw(pictures::Image& frame, const Rect& area) {
    const int width = indexed_ ? indexed_->width() : bitmap_.width();
    const int height = indexed_ ? indexed_->height() : bitmap_.height();
    const Rect shown = intersected(area, {Left(), Top(), width, height});
    // Runs of the panel's colour need no writing on the panel's own colour: most of a picture's
    // pixels are its white background.
    const std::optional<pictures::Rgb> already =
        indexed_ && onlyPanelBeneath(shown) ? std::optional(Panel::Colour) : std::nullopt;
    for (int y = shown.y; y < shown.bottom(); ++y) {
        pictures::Rgb* target = frame.row(y) + shown.x;
        if (indexed_) {
            indexed_->copyRow(shown.x - Left(), y - Top(), shown.width, target, already);
        } else {
            const pictures::Rgb* source = bitmap_.row(y - Top()) + (shown.x - Left());
            std::copy(source, source + shown.width, target);
        }
    }
}

} // namespace render
