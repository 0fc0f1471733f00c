#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

class QScrollArea;

namespace toolkit {

// A top-level window with a resizable frame whose client area scrolls automatically: once it is
// smaller than its content, scroll bars appear; larger, the window's white shows beside it.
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
    void showEvent(QShowEvent* event) override;

private:
    void fitOuterSize();

    QScrollArea* scrollArea_;
    QPoint outerPosition_;
    QSize outerSize_;
    bool framed_ = false;
};

} // namespace toolkit
