#include "up_down.h"

#include <QToolButton>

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

UpDown::UpDown(components::UpDown& selector, QWidget* parent)
    : QWidget(parent), selector_(selector), upper_(makeArrow(this, Qt::UpArrow)),
      lower_(makeArrow(this, Qt::DownArrow)) {
    setFocusPolicy(Qt::NoFocus);
    place(1.0);
    // A double click's second press arrives as a double-click event; the buttons treat it as
    // a press of its own, so it steps a second time.
    connect(upper_, &QToolButton::clicked, this,
            [this] { selector_.press(components::UpDownButton::btNext); });
    connect(lower_, &QToolButton::clicked, this,
            [this] { selector_.press(components::UpDownButton::btPrev); });
}

void UpDown::place(qreal scale) {
    setGeometry(qRound(selector_.Left() * scale), qRound(selector_.Top() * scale),
                qRound(selector_.Width() * scale), qRound(selector_.Height() * scale));
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int upperHeight = height() / 2;
    upper_->setGeometry(0, 0, width(), upperHeight);
    lower_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

} // namespace toolkit
