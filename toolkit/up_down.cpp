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
    // A double click's second press arrives as a double-click event; the buttons treat it as
    // a press of its own, so it steps a second time.
    connect(upper_, &QAbstractButton::clicked, this,
            [this] { selector_.press(components::UpDownButton::btNext); });
    connect(lower_, &QAbstractButton::clicked, this,
            [this] { selector_.press(components::UpDownButton::btPrev); });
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

void UpDown::setAccessibleNames(const QString& upper, const QString& lower) {
    upper_->setAccessibleName(upper);
    lower_->setAccessibleName(lower);
}

} // namespace toolkit
