#include "up_down.h"

namespace toolkit {

namespace {

// A rectangle of panel pixels on a view that shows `scale` logical pixels per panel pixel.
QRect scaled(const render::Rect& r, qreal scale) {
    const int left = qRound(r.x * scale);
    const int top = qRound(r.y * scale);
    return QRect(left, top, qRound(r.right() * scale) - left, qRound(r.bottom() * scale) - top);
}

} // namespace

UpDown::UpDown(components::UpDown& selector, QWidget* parent)
    : QWidget(parent), selector_(selector),
      upper_(new ArrowButton(render::ArrowPointing::Up, this)),
      lower_(new ArrowButton(render::ArrowPointing::Down, this)) {
    setFocusPolicy(Qt::NoFocus);
    place(1, 1.0);
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, &UpDown::repeat);
    // A double click's second press arrives as a double-click event; the buttons treat it as
    // a press of its own, so it steps a second time.
    connect(upper_, &QAbstractButton::clicked, this,
            [this] { pressArrow(components::UpDownButton::btNext); });
    connect(lower_, &QAbstractButton::clicked, this,
            [this] { pressArrow(components::UpDownButton::btPrev); });
}

void UpDown::place(int zoom, qreal devicePixelRatio) {
    const qreal scale = zoom / devicePixelRatio;
    const render::Rect bounds{selector_.Left(), selector_.Top(), selector_.Width(),
                              selector_.Height()};
    const QRect outer = scaled(bounds, scale);
    setGeometry(outer);
    for (auto [arrow, part] : {std::pair{upper_, render::upperArrowBounds(bounds)},
                               std::pair{lower_, render::lowerArrowBounds(bounds)}}) {
        arrow->setGeometry(scaled(part, scale).translated(-outer.topLeft()));
        arrow->setLook(QSize(part.width, part.height), zoom, devicePixelRatio);
    }
}

ArrowButton* UpDown::arrowFor(components::UpDownButton button) const {
    return button == components::UpDownButton::btNext ? upper_ : lower_;
}

void UpDown::holdArrow(components::UpDownButton button) {
    releaseArrow();
    held_ = arrowFor(button);
    heldButton_ = button;
    held_->setDown(true);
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
