#include "picture.h"

#include "panel.h"

#include <utility>

namespace render {

Picture::Picture(Panel& parent, const Rect& bounds) : Control(parent) {
    setBoundsQuietly(bounds);
}

void Picture::setBitmap(pictures::Image bitmap) {
    bitmap_ = std::move(bitmap);
    panel().redraw(bounds());
}

void Picture::draw(pictures::Image& frame, const Rect& area) {
    const Rect shown = intersected(area, {Left(), Top(), bitmap_.width(), bitmap_.height()});
    for (int y = shown.y; y < shown.bottom(); ++y) {
        for (int x = shown.x; x < shown.right(); ++x) {
            frame.set(x, y, bitmap_.at(x - Left(), y - Top()));
        }
    }
}

} // namespace render
