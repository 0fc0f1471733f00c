#pragma once

#include <QWidget>

namespace toolkit {

// A plain white panel, no bevel, border or text; its child windows (the selectors) always stand
// above whatever it paints.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace toolkit
