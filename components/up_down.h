#pragma once

#include "object.h"

#include <functional>

namespace components {

// Which arrow moved the selector: the upper one raises the position, the lower one lowers it.
enum class UpDownButton { btNext, btPrev };

// An upright up/down selector: an integer position within Min..Max, stepped by one. Each change
// of position raises exactly one click, with the new position already in place; a press at a
// limit raises none, and it never wraps around. The arrows themselves belong to the shell, which
// forwards every press of the user (each repeat of a held arrow, each half of a double click).
class UpDown : public Object {
public:
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setBounds(int left, int top, int width, int height);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void setRange(int min, int max);
    void setPosition(int position);

    // One press of an arrow by the user.
    void press(UpDownButton button);

    std::function<void(UpDownButton)> onClick;

private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

} // namespace components
