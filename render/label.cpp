/*
 * Keeps a label's rectangle the size of its caption's text and paints both background and ink when
 * the panel redraws it.
 */
#include "label.h"

#include "label_font.h"
#include "panel.h"

#include <algorithm>

namespace render {

Label::Label(Panel& parent, int left, int top) : Control(parent) {
    setBoundsQuietly({left, top, 0, label_font::LineHeight});
}

void Label::setCaption(const std::string& caption) {
    if (caption == caption_) {
        return;
    }
    const Rect old = bounds();
    caption_ = caption;
    setBoundsQuietly({Left(), Top(), label_font::textWidth(caption_), label_font::LineHeight});
    panel().redraw(united(old, bounds()));
}

void Label::draw(drawing::Image& frame, const Rect& area) {
    // The far corner passed to fillRect is itself painted, while right() and bottom() lie one past
    // the area.
    frame.fillRect(area.x, area.y, area.right() - 1, area.bottom() - 1, drawing::White);
    label_font::drawText(frame, Left(), Top(), caption_, drawing::Black, area);
}

} // namespace render
