/*
 * Lays two arrow buttons over a selector's place on the view and turns clicks and held keys into
 * presses of it. Whether scaler_ is set tells two modes apart: at a whole zoom each button gets a
 * size and a zoom, otherwise placeScaled hands it a picture of the frame with the arrows drawn in,
 * and frameChanged has that made again. Clicks, holdArrow and the repeat timer all end in
 * pressArrow.
 */
#include "up_down.h"

#include <cmath>

namespace toolkit {

namespace {

// A rectangle of panel pixels on a view that shows `scale` logical pixels per panel pixel.
QRect scaled(const render::Rect& r, qreal scale) {
    const int left = qRound(r.x * scale);
    const int top = qRound(r.y * scale);
    // The size is the distance between rounded edges, so that rectangles sharing an edge meet. At
    // 1.5, x 1 and width 1 run from 2 to 3, where the next pixel starts; a width rounded by itself
    // would be 2 and overlap it.
    return QRect(left, top, qRound(r.right() * scale) - left, qRound(r.bottom() * scale) - top);
}

} // namespace

UpDown::UpDown(components::UpDown& selector, QWidget* parent)
    : QWidget(parent), selector_(selector),
      upper_(new ArrowButton(render::ArrowPointing::Up, this)),
      lower_(new ArrowButton(render::ArrowPointing::Down, this)) {
    setFocusPolicy(Qt::NoFocus);
    place(1, 1.0);
    // Single shot, since the first wait is the arrow's delay and the later ones its interval.
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, &UpDown::repeat);
    // A double click's second press arrives as a double-click event; the buttons treat it as
    // a press of its own, so it steps a second time.
    connect(upper_, &QAbstractButton::clicked, this,
            [this] { pressArrow(components::UpDownButton::btNext); });
    connect(lower_, &QAbstractButton::clicked, this,
            [this] { pressArrow(components::UpDownButton::btPrev); });
}

render::Rect UpDown::bounds() const {
    return {selector_.Left(), selector_.Top(), selector_.Width(), selector_.Height()};
}

void UpDown::place(int zoom, qreal devicePixelRatio) {
    // Without a scaler frameChanged returns at once, and no pointer stays behind to a frame that
    // may go away.
    scaler_.reset();
    frame_ = nullptr;
    const qreal scale = zoom / devicePixelRatio;
    const render::Rect bounds = this->bounds();
    const QRect outer = scaled(bounds, scale);
    setGeometry(outer);
    for (auto [arrow, part] : {std::pair{upper_, render::upperArrowBounds(bounds)},
                               std::pair{lower_, render::lowerArrowBounds(bounds)}}) {
        arrow->setGeometry(scaled(part, scale).translated(-outer.topLeft()));
        arrow->setLook(QSize(part.width, part.height), zoom, devicePixelRatio);
    }
}

void UpDown::place(render::Scale scale, qreal devicePixelRatio, const drawing::Image& frame) {
    if (scale.whole()) {
        place(scale.numerator, devicePixelRatio);
        return;
    }
    scaler_.emplace(frame.width(), frame.height(), scale);
    // Kept by address: the frame has to outlive this placement, and placeScaled reads its pixels
    // as they stand at each call.
    frame_ = &frame;
    devicePixelRatio_ = devicePixelRatio;
    placeScaled();
}

// Each arrow covers the logical pixels that hold the device pixels its bounds reach.
void UpDown::placeScaled() {
    const render::Rect bounds = this->bounds();
    const qreal ratio = devicePixelRatio_;
    const auto logical = [&](const render::Rect& part) {
        const render::Rect device = scaler_->affected(part);
        // Rounded outwards, so no device pixel is cut off: at ratio 1.5, device pixels 10 to 20
        // give logical 6 to 14.
        const int left = static_cast<int>(std::floor(device.x / ratio));
        const int top = static_cast<int>(std::floor(device.y / ratio));
        return QRect(left, top, static_cast<int>(std::ceil(device.right() / ratio)) - left,
                     static_cast<int>(std::ceil(device.bottom() / ratio)) - top);
    };
    const QRect outer = logical(bounds);
    setGeometry(outer);
    drawing::Image withArrows = *frame_;
    render::drawUpDown(withArrows, bounds);
    for (auto [arrow, part] : {std::pair{upper_, render::upperArrowBounds(bounds)},
                               std::pair{lower_, render::lowerArrowBounds(bounds)}}) {
        const QRect shown = logical(part);
        arrow->setGeometry(shown.translated(-outer.topLeft()));
        // Back in device pixels the button can be larger than its part: logical 6 to 14 at 1.5 is
        // 9 to 21, around 10 to 20.
        const render::Rect device{qRound(shown.x() * ratio), qRound(shown.y() * ratio),
                                  qRound(shown.width() * ratio), qRound(shown.height() * ratio)};
        arrow->setScaledLook(withArrows, part, *scaler_, device, ratio);
    }
}

// A change of the frame that reaches the device pixels of the arrows' edges: they show it too.
void UpDown::frameChanged(int x, int y, int width, int height) {
    if (!scaler_) {
        return;
    }
    const render::Rect near = scaler_->affected(bounds());
    if (intersects(scaler_->affected({x, y, width, height}), near)) {
        placeScaled();
    }
}

ArrowButton* UpDown::arrowFor(components::UpDownButton button) const {
    return button == components::UpDownButton::btNext ? upper_ : lower_;
}

void UpDown::holdArrow(components::UpDownButton button) {
    // Lets go of an arrow still held, so that two never show down together.
    releaseArrow();
    held_ = arrowFor(button);
    heldButton_ = button;
    held_->setDown(true);
    // Started before the press: a slot of pressed() may call releaseArrow, which clears held_ and
    // has to find the timer already running to stop it.
    repeat_.start(held_->autoRepeatDelay());
    pressArrow(button);
}

void UpDown::releaseArrow() {
    repeat_.stop();
    if (held_ != nullptr) {
        held_->setDown(false);
        held_ = nullptr;
    }
}

void UpDown::repeat() {
    if (held_ == nullptr) {
        return;
    }
    repeat_.start(held_->autoRepeatInterval());
    pressArrow(heldButton_);
}

void UpDown::pressArrow(components::UpDownButton button) {
    selector_.press(button);
    emit pressed();
}

void UpDown::setAccessibleNames(const QString& upper, const QString& lower) {
    upper_->setAccessibleName(upper);
    lower_->setAccessibleName(lower);
}

} // namespace toolkit
