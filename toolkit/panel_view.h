#pragma once

#include "render/panel.h"

#include <QImage>
#include <QWidget>

namespace toolkit {

// Shows a panel's frame, every pixel of it as an exact zoom x zoom block of device pixels. It
// draws nothing of its own: whenever the panel reports a changed rectangle, that rectangle is put
// on the screen, straight from the frame's own pixels, or from an enlarged copy of them when
// zoomed.
class PanelView : public QWidget {
    Q_OBJECT
public:
    PanelView(render::Panel& panel, QWidget* parent = nullptr);
    ~PanelView() override;

    // Device pixels per panel pixel, on a screen with the given device pixel ratio.
    void setZoom(int zoom, qreal devicePixelRatio);
    int zoom() const { return zoom_; }
    // Logical pixels per panel pixel: where a control at panel point p stands on the view.
    qreal scale() const { return zoom_ / devicePixelRatio_; }

    // The frame as this view shows it, one pixel per panel pixel: the frame's own memory.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void enlarge(const render::Rect& area);
    QRect onView(const render::Rect& area) const;

    render::Panel& panel_;
    QImage image_;
    // The frame enlarged to device pixels, when it is shown enlarged at all.
    QImage enlarged_;
    int zoom_ = 1;
    qreal devicePixelRatio_ = 1.0;
};

} // namespace toolkit
