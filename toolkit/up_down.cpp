#include "up_down.h"

#include "application.h"

#include <QToolButton>

#include <algorithm>

namespace toolkit {

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType type) {
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(type);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    return arrow;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), upper_(makeArrow(this, Qt::UpArrow)),
      lower_(makeArrow(this, Qt::DownArrow)) {
    setFocusPolicy(Qt::NoFocus);
    // A double click's second press arrives as a double-click event; the buttons treat it as
    // a press of its own, so it steps a second time.
    connect(upper_, &QToolButton::clicked, this, [this] { press(UpDownButton::btNext); });
    connect(lower_, &QToolButton::clicked, this, [this] { press(UpDownButton::btPrev); });
}

void UpDown::setRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
}

void UpDown::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int upperHeight = height() / 2;
    upper_->setGeometry(0, 0, width(), upperHeight);
    lower_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

void UpDown::press(UpDownButton button) {
    const int next = button == UpDownButton::btNext ? position_ + 1 : position_ - 1;
    if (next < min_ || next > max_) {
        return;
    }
    position_ = next;
    if (onClick) {
        dispatch([this, button] { onClick(button); });
    }
}

} // namespace toolkit
