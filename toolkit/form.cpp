#include "form.h"

#include "window_manager.h"

#include <QEvent>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

namespace toolkit {

Form::Form(QWidget* parent) : QWidget(parent), scrollArea_(new QScrollArea(this)) {
    setFocusPolicy(Qt::NoFocus);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // The scroll area fills the client area. No layout: a layout would ask the scroll area for
    // its size hint, which is measured in lines of text and so loads the system's whole font
    // configuration, in a window that shows no text at all.
    scrollArea_->setGeometry(rect());
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setBackgroundRole(QPalette::Window);
    scrollArea_->viewport()->setAutoFillBackground(true);
    scrollArea_->viewport()->setPalette(white);
}

void Form::setOuterGeometry(QPoint position, QSize size) {
    outerPosition_ = position;
    outerSize_ = size;
    givenSize_ = size;
    move(position);
    resize(size);
}

void Form::setContent(QWidget* content) {
    scrollArea_->setWidget(content);
}

void Form::showAtStoredPlace() {
    setWindowState(Qt::WindowNoState);
    show();
}

void Form::resizeEvent(QResizeEvent* event) {
    scrollArea_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// The frame arrives after the window is shown, when the window manager has reparented it, and
// may change later; the events that follow either bring a new look at the frame.
bool Form::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        scheduleFit();
        break;
    case QEvent::WinIdChange:
        giveABaseSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// On X11 the window manager announces the frame in a property of the window
// (_NET_FRAME_EXTENTS) and by reparenting it; neither need move the window, so they are watched
// here. Any property change only schedules a look at the frame, which does nothing when its size
// is the same. A deleted window state is passed back to Qt as a new one, which Qt would
// otherwise miss.
bool Form::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (eventType == "xcb_generic_event_t" && message != nullptr) {
        constexpr unsigned char ResponseTypeMask = 0x7f;
        constexpr unsigned char ReparentNotify = 21;
        constexpr unsigned char PropertyNotify = 28;
        const unsigned char type = *static_cast<const unsigned char*>(message) & ResponseTypeMask;
        if (type == PropertyNotify || type == ReparentNotify) {
            scheduleFit();
        }
        if (type == PropertyNotify) {
            lookAgainAtDeletedState(message);
        }
    }
    return QWidget::nativeEvent(eventType, message, result);
}

// At a device pixel ratio other than 1, Qt asks the window manager for sizes in steps of the
// ratio (WM_NORMAL_HINTS resize increments) and sends the window's base size with them, the unset
// one (-1 x -1 logical) scaled to -2 x -2 device pixels. Fluxbox reads the base size unsigned
// and takes it as the least size, 4294967294 pixels, which the X server cuts to 65534 x 65534:
// a window far off the screen whose backing store is 16 GB. A base size of nothing says that
// every whole step counts from zero.
void Form::giveABaseSize() {
    if (QWindow* window = windowHandle()) {
        window->setBaseSize(QSize(0, 0));
    }
}

void Form::scheduleFit() {
    if (fitPending_) {
        return;
    }
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fitPending_ = false;
        fitToFrame();
    });
}

void Form::fitToFrame() {
    if (!isVisible() || isMaximized() || isMinimized() || isFullScreen()) {
        return;
    }
    const QMargins frame = frameMargins();
    const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
    // A framed window that shows no frame is between states: leaving full screen, the window
    // manager restores the window's size before it announces the frame again.
    if (margins == fittedMargins_ || margins == QSize(0, 0)) {
        return;
    }
    // A size that the program did not give is the user's, or the window manager's between
    // states: going from maximised to full screen, openbox reports the normal state for a moment
    // with the maximised size and frame. Fitted then, the window would fall out of the state.
    if (size() != givenSize_) {
        return;
    }
    fittedMargins_ = margins;
    givenSize_ = outerSize_ - margins;
    // Placed by its client area: window managers differ in how they read a frame position.
    setGeometry(QRect(outerPosition_ + QPoint(frame.left(), frame.top()), givenSize_));
}

QMargins Form::frameMargins() const {
    if (const std::optional<QMargins> announced = announcedFrame(winId())) {
        const qreal ratio = devicePixelRatioF();
        return QMargins(qRound(announced->left() / ratio), qRound(announced->top() / ratio),
                        qRound(announced->right() / ratio), qRound(announced->bottom() / ratio));
    }
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    return QMargins(client.left() - outer.left(), client.top() - outer.top(),
                    outer.right() - client.right(), outer.bottom() - client.bottom());
}

} // namespace toolkit
