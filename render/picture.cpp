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

void Picture::draw(pictures::Image& frame, const Rect& area) {
    const int width = indexed_ ? indexed_->width() : bitmap_.width();
    const int height = indexed_ ? indexed_->height() : bitmap_.height();
    const Rect shown = intersected(area, {Left(), Top(), width, height});
    for (int y = shown.y; y < shown.bottom(); ++y) {
        pictures::Rgb* target = frame.row(y) + shown.x;
        if (indexed_) {
            indexed_->copyRow(shown.x - Left(), y - Top(), shown.width, target);
        } else {
            const pictures::Rgb* source = bitmap_.row(y - Top()) + (shown.x - Left());
            std::copy(source, source + shown.width, target);
        }
    }
}

} // namespace render
