#pragma once

#include "components/up_down.h"

#include <QWidget>

class QToolButton;

namespace toolkit {

// The arrows of an up/down selector: two buttons, one above the other, that forward every press
// to the selector, which keeps the position and its rules. Holding an arrow repeats the press;
// neither arrow takes the keyboard focus.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(components::UpDown& selector, QWidget* parent = nullptr);

    components::UpDown& selector() const { return selector_; }
    // Stands at the selector's place and size on a view that shows `scale` logical pixels per
    // panel pixel.
    void place(qreal scale);
    QToolButton* upperArrow() const { return upper_; }
    QToolButton* lowerArrow() const { return lower_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    components::UpDown& selector_;
    QToolButton* upper_;
    QToolButton* lower_;
};

} // namespace toolkit
