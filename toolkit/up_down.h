#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

namespace toolkit {

// Which arrow moved the selector: the upper one raises the position, the lower one lowers it.
enum class UpDownButton { btNext, btPrev };

// An upright up/down selector: an integer position within Min..Max, stepped by one with the
// mouse only. Holding an arrow repeats the step; it never wraps around. Each change of position
// raises exactly one click, with the new position already in place; a press at a limit raises
// none.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void setRange(int min, int max);
    void setPosition(int position);

    std::function<void(UpDownButton)> onClick;

    QToolButton* upperArrow() const { return upper_; }
    QToolButton* lowerArrow() const { return lower_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void press(UpDownButton button);

    QToolButton* upper_;
    QToolButton* lower_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

} // namespace toolkit
