#include "main_window.h"

#include "icon/icon.h"
#include "toolkit/window_manager.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace desktop {

namespace {

// "MS Sans Serif" where the system has it, else a plain sans-serif of the same pixel height.
QFont windowsFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The sizes a window's icon is shown at: title bars, task bars and window lists. The larger
// sizes of the installed icon serve launchers, which read the installed files.
constexpr std::array WindowIconSizes{16, 24, 32, 48, 64};

QImage withAlpha(const icon::Icon& drawn) {
    const drawing::Image& colours = drawn.colours;
    QImage image(colours.width(), colours.height(), QImage::Format_ARGB32);
    for (int y = 0; y < colours.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < colours.width(); ++x) {
            const drawing::Color c = colours.at(x, y);
            line[x] = qRgba(c.r, c.g, c.b, drawn.alphaAt(x, y));
        }
    }
    return image;
}

// The program's icon, drawn by its own renderer at the sizes a window's icon is shown at.
QIcon programIcon() {
    QIcon programIcon;
    for (const int size : WindowIconSizes) {
        programIcon.addPixmap(QPixmap::fromImage(withAlpha(icon::drawIcon(size))));
    }
    return programIcon;
}

} // namespace

MainWindow::MainWindow(app::Display& display, int zoom)
    : display_(display), form_(display.form()), panelView_(new toolkit::PanelView(*form_.Panel1)),
      upDown1_(new toolkit::UpDown(*form_.UpDown1, panelView_)),
      upDown2_(new toolkit::UpDown(*form_.UpDown2, panelView_)),
      clock_(new toolkit::Clock(*form_.Timer1, this)),
      windowZoom_(zoom > 0 ? zoom
                           : std::max(1, static_cast<int>(std::floor(devicePixelRatioF())))) {
    setWindowTitle(QString::fromUtf8(form_.title()));
    setFont(windowsFont());
    setContent(panelView_);
    applyScale({windowZoom_, 1});
    for (toolkit::UpDown* arrows : {upDown1_, upDown2_}) {
        connect(panelView_, &toolkit::PanelView::frameChanged, arrows,
                &toolkit::UpDown::frameChanged);
    }
    placeAtStoredGeometry();
    auto* fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreenKey, &QShortcut::activated, this, &MainWindow::toggleFullScreen);
    // Users leave a full-screen program with Escape; in the window the key does nothing.
    auto* leaveKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(leaveKey, &QShortcut::activated, this, [this] {
        if (isFullScreen()) {
            leaveFullScreen();
        }
    });
    auto* fitKey = new QShortcut(QKeySequence(Qt::Key_Z), this);
    connect(fitKey, &QShortcut::activated, this, &MainWindow::switchFit);
}

void MainWindow::placeAtStoredGeometry() {
    const qreal scale = panelView_->scale();
    setOuterGeometry(QPoint(qRound(TForm1::Left * scale), qRound(TForm1::Top * scale)),
                     QSize(qRound(TForm1::Width * scale), qRound(TForm1::Height * scale)));
}

void MainWindow::applyScale(render::Scale scale) {
    panelView_->setScale(scale, devicePixelRatioF());
    upDown1_->place(scale, devicePixelRatioF(), form_.Panel1->frame());
    upDown2_->place(scale, devicePixelRatioF(), form_.Panel1->frame());
}

render::Fit fitWithin(QSize room, QSize screen, QSize panel, qreal ratio, render::FitMode mode) {
    const QSizeF device = QSizeF(room.boundedTo(screen)) * ratio;
    if (panel.isEmpty()) {
        return {};
    }
    return render::fitPanel(panel.width(), panel.height(), static_cast<int>(device.width()),
                            static_cast<int>(device.height()), mode);
}

// Full screen fills the screen, whatever size the window manager has got round to giving the
// window yet; maximised, the client area is what the window manager leaves beside its panels
// and the frame, known once the window has that size, and never more than the screen's room
// for windows.
void MainWindow::fitToState() {
    render::Scale scale{windowZoom_, 1};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    const QSize panel(form_.Panel1->width(), form_.Panel1->height());
    if (isFullScreen()) {
        const QSize whole = screen()->geometry().size();
        scale = fitWithin(whole, whole, panel, devicePixelRatioF(), fitMode_).scale;
        alignment = Qt::AlignCenter;
    } else if (isMaximized()) {
        scale = fitWithin(size(), screen()->availableGeometry().size(), panel, devicePixelRatioF(),
                          fitMode_)
                    .scale;
        alignment = Qt::AlignCenter;
    }
    if (scale != panelView_->deviceScale()) {
        applyScale(scale);
    }
    scrollArea()->setAlignment(alignment);
}

void MainWindow::setFitMode(render::FitMode mode) {
    fitMode_ = mode;
    fitToState();
}

void MainWindow::switchFit() {
    if (!isFullScreen() && !isMaximized()) {
        return;
    }
    setFitMode(panelView_->deviceScale().whole() ? render::FitMode::Fill : render::FitMode::Whole);
}

void MainWindow::showFullScreenEnlarged() {
    if (!isVisible()) {
        neverAWindow_ = true;
    } else if (windowState() == Qt::WindowNoState) {
        windowGeometry_ = geometry();
    }
    if (!toolkit::fullScreenIsManaged()) {
        // Without a window manager nobody else would make the window cover the screen. Qt takes
        // a geometry set on a shown window for the end of its full-screen state, so it comes
        // first.
        setGeometry(screen()->geometry());
    }
    // The window manager's own full-screen state: it takes the frame away, raises the window
    // above panels and gives it back as it was. Setting a geometry now would cancel the request.
    // A maximised window keeps that state beneath, to return to it.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    show();
    // Without a window manager the keyboard comes only to a window that takes it.
    activateWindow();
}

void MainWindow::leaveFullScreen() {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    // A window manager gives the window back its place and size from before, as it keeps them
    // for the full-screen state; a geometry set now would only race with it.
    if (!toolkit::fullScreenIsManaged() && windowGeometry_.isValid()) {
        setGeometry(windowGeometry_);
    }
}

void MainWindow::toggleFullScreen() {
    if (isFullScreen()) {
        leaveFullScreen();
    } else {
        showFullScreenEnlarged();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        fitToState();
        if (neverAWindow_ && (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized |
                                               Qt::WindowMinimized)) == 0) {
            // Started full screen: the window comes at its stored place and size. Some window
            // managers (icewm) would keep it covering the screen, without a frame.
            neverAWindow_ = false;
            placeAtStoredGeometry();
        }
    }
    toolkit::Form::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    toolkit::Form::resizeEvent(event);
    if (isMaximized() || isFullScreen()) {
        fitToState();
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    // The window's first paint draws the whole panel, with every paint handler, for the state
    // that FormCreate and nothing else has left.
    if (!form_.Panel1->shown()) {
        display_.show();
        panelView_->installEventFilter(this);
    }
    toolkit::Form::showEvent(event);
}

// The panel's first paint: once it is on the screen, the rest of the start follows.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panelView_ && event->type() == QEvent::Paint) {
        panelView_->removeEventFilter(this);
        QTimer::singleShot(0, this, &MainWindow::finishStart);
    }
    return toolkit::Form::eventFilter(watched, event);
}

// What the first frame does not need comes right after it: the window's icon, and the arrows'
// names for screen readers, whose first use wakes the accessibility machinery (some milliseconds).
void MainWindow::finishStart() {
    // The frame's pixels may still wait in the connection to the window system: sent first, they
    // are on the screen before the rest is done.
    QGuiApplication::sync();
    upDown1_->setAccessibleNames(tr("Raise the drain-source voltage"),
                                 tr("Lower the drain-source voltage"));
    upDown2_->setAccessibleNames(tr("Raise the gate-source voltage"),
                                 tr("Lower the gate-source voltage"));
    setWindowIcon(programIcon());
}

} // namespace desktop
