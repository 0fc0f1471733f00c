#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QScrollArea;

namespace toolkit {

// A top-level window with a resizable frame whose client area scrolls automatically: once it is
// smaller than its content, scroll bars appear; larger, the window's white shows beside it.
// Its stored place and size are those of the outer frame, title bar included: whenever the
// window system frames the window, or changes the frame's size, the client area is fitted to
// them, as long as the client area keeps the size the program gave it. A user who then moves or
// resizes the window is left alone.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // The window's stored outer place and size, frame and title bar included.
    void setOuterGeometry(QPoint position, QSize size);

    // The one child of the client area that scrolls.
    void setContent(QWidget* content);
    QScrollArea* scrollArea() const { return scrollArea_; }

    // Shows the window in its normal state at its stored place and size.
    void showAtStoredPlace();

protected:
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void giveABaseSize();
    void scheduleFit();
    void fitToFrame();
    // The frame's width on each side, in logical pixels.
    QMargins frameMargins() const;

    QScrollArea* scrollArea_;
    QPoint outerPosition_;
    QSize outerSize_;
    // The frame's size the client area was last fitted to; no frame at first.
    QSize fittedMargins_{0, 0};
    // The client area's size as the program last set it.
    QSize givenSize_;
    bool fitPending_ = false;
};

} // namespace toolkit
