#pragma once

#include "arrow_button.h"
#include "components/up_down.h"

#include <QTimer>
#include <QWidget>

#include <optional>

namespace toolkit {

// The arrows of an up/down selector: two buttons, one above the other, that forward every press
// to the selector, which keeps the position and its rules. Holding an arrow repeats the press;
// neither arrow takes the keyboard focus.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(components::UpDown& selector, QWidget* parent = nullptr);

    components::UpDown& selector() const { return selector_; }
    // Stands at the selector's place and size on a view that shows every panel pixel as
    // zoom x zoom device pixels, on a screen with the given device pixel ratio.
    void place(int zoom, qreal devicePixelRatio);
    // The same at any scale, on a view that shows `frame`: at a scale that is not whole the
    // arrows show the scaled frame with the arrows on it, their edges mixed with the pixels
    // beside them, and follow the frame where it changes beside them (frameChanged).
    void place(render::Scale scale, qreal devicePixelRatio, const drawing::Image& frame);
    void frameChanged(int x, int y, int width, int height);
    // What a screen reader calls the two arrows.
    void setAccessibleNames(const QString& upper, const QString& lower);
    ArrowButton* upperArrow() const { return upper_; }
    ArrowButton* lowerArrow() const { return lower_; }

    // A key that stands for one arrow, pressed and released: the arrow shows held down, the
    // press steps once at once, and while the key is held it repeats as the held arrow does,
    // after the arrow's delay and at its interval. The keyboard's own repeat plays no part.
    void holdArrow(components::UpDownButton button);
    void releaseArrow();
    // One press, as a click on the arrow.
    void pressArrow(components::UpDownButton button);

signals:
    // After each press has reached the selector, whether it moved or stood at a limit.
    void pressed();

private:
    render::Rect bounds() const;
    void placeScaled();
    ArrowButton* arrowFor(components::UpDownButton button) const;
    void repeat();

    components::UpDown& selector_;
    // The view's scale and frame, while the scale is not whole.
    std::optional<render::Scaler> scaler_;
    const drawing::Image* frame_ = nullptr;
    qreal devicePixelRatio_ = 1.0;
    ArrowButton* upper_;
    ArrowButton* lower_;
    QTimer repeat_;
    ArrowButton* held_ = nullptr;
    components::UpDownButton heldButton_ = components::UpDownButton::btNext;
};

} // namespace toolkit
