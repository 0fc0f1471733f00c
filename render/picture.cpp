/*
 * Copies a bitmap's rows into the frame and tells the panel which areas that copy hides
 * completely.
 */
#include "picture.h"

#include "panel.h"

#include <algorithm>
#include <utility>

namespace render {

Picture::Picture(Panel& parent, const Rect& bounds) : Control(parent) {
    setBoundsQuietly(bounds);
}

void Picture::setBitmap(drawing::Image bitmap) {
    bitmap_ = std::move(bitmap);
    panel().redraw(bounds());
}

void Picture::draw(drawing::Image& frame, const Rect& area) {
    const Rect shown = intersected(area, {Left(), Top(), bitmap_.width(), bitmap_.height()});
    for (int y = shown.y; y < shown.bottom(); ++y) {
        const drawing::Color* source = bitmap_.row(y - Top()) + (shown.x - Left());
        std::copy(source, source + shown.width, frame.row(y) + shown.x);
    }
}

// A bitmap 40 pixels wide in a control 50 wide covers only areas within its first 40 columns;
// elsewhere the panel must draw what lies beneath.
bool Picture::covers(const Rect& area) const {
    const Rect shown = intersected(bounds(), {Left(), Top(), bitmap_.width(), bitmap_.height()});
    return intersected(area, shown) == area;
}

} // namespace render
