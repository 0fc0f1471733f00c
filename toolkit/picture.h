#pragma once

#include <QImage>
#include <QWidget>

namespace toolkit {

// Shows a bitmap unscaled and opaque from the control's top-left corner, clipped to the control;
// where the bitmap ends, the panel beneath shows.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

    void setBitmap(const QImage& bitmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
};

} // namespace toolkit
