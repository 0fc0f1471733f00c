#pragma once

#include "render/panel.h"

#include <QImage>
#include <QWidget>

namespace toolkit {

// Shows a panel's frame pixel for pixel. It draws nothing of its own: whenever the panel reports
// a changed rectangle, those pixels are copied and that rectangle is put on the screen.
class PanelView : public QWidget {
    Q_OBJECT
public:
    PanelView(render::Panel& panel, QWidget* parent = nullptr);
    ~PanelView() override;

    // The frame as this view shows it.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void copy(const render::Rect& area);

    render::Panel& panel_;
    QImage image_;
};

} // namespace toolkit
