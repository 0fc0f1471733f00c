#pragma once

#include "control.h"

#include <string>

namespace render {

// An opaque white label whose size follows its text: when the caption changes, the label takes
// the text's extent in its face while its left and top edges stay, and both the old and the new
// rectangle are redrawn, so that a shorter text uncovers what lies beneath.
class Label : public Control {
public:
    Label(Panel& parent, int left, int top);

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);

    void draw(drawing::Image& frame, const Rect& area) override;

private:
    std::string caption_;
};

} // namespace render
