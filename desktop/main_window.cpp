#include "main_window.h"

#include "app/licence_text.h"
#include "app/readings.h"
#include "icon/icon.h"
#include "image_files/png_file.h"
#include "render/zoom.h"
#include "saving.h"
#include "toolkit/image_view.h"
#include "toolkit/window_manager.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QToolTip>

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
#include <optional>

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

QString words(Command command, pictures::Language language) {
    const std::string_view text = commands::wordsOf(commands::entryOf(command), language);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage copied(const drawing::Image& picture) {
    return toolkit::imageView(picture).convertToFormat(QImage::Format_RGB32);
}

} // namespace

MainWindow::MainWindow(app::Display& display, int zoom)
    : display_(display), form_(display.form()), content_(new QWidget),
      panelView_(new toolkit::PanelView(*form_.Panel1, content_)),
      upDown1_(new toolkit::UpDown(*form_.UpDown1, panelView_)),
      upDown2_(new toolkit::UpDown(*form_.UpDown2, panelView_)),
      clock_(new toolkit::Clock(*form_.Timer1, this)),
      windowZoom_(zoom > 0 ? zoom : std::max(1, static_cast<int>(std::floor(devicePixelRatioF())))),
      readingsLine_(new QLabel(content_)), menu_(new QMenu(this)) {
    setWindowTitle(QString::fromUtf8(form_.title()));
    setFont(windowsFont());
    readingsLine_->hide();
    readingsLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    readingsLine_->setFocusPolicy(Qt::NoFocus);
    setContent(content_);
    applyScale({windowZoom_, 1});
    for (toolkit::UpDown* arrows : {upDown1_, upDown2_}) {
        connect(panelView_, &toolkit::PanelView::frameChanged, arrows,
                &toolkit::UpDown::frameChanged);
    }
    placeAtStoredGeometry();
    createCommands();
    // Users leave a full-screen program with Escape; in the window the key does nothing.
    auto* leaveKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(leaveKey, &QShortcut::activated, this, [this] {
        if (isFullScreen()) {
            leaveFullScreen();
        }
    });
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
    layOutContent();
}

int MainWindow::readingsRows() const {
    return readingsShown_ ? readings::LineRows : 0;
}

// The panel, and the readings line under it when shown, both at the panel's zoom.
void MainWindow::layOutContent() {
    const qreal scale = panelView_->scale();
    const int lineHeight = static_cast<int>(std::ceil(readings::LineRows * scale));
    readingsLine_->setGeometry(0, panelView_->height(), panelView_->width(), lineHeight);
    QFont font = windowsFont();
    font.setPixelSize(std::max(1, qRound(readings::LineLetterPixels * scale)));
    readingsLine_->setFont(font);
    readingsLine_->setContentsMargins(qRound(readings::LineMargin * scale), 0, 0, 0);
    content_->resize(panelView_->width(), panelView_->height() + (readingsShown_ ? lineHeight : 0));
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
    // The readings line, where shown, stands under the panel at the same zoom.
    const QSize panel(form_.Panel1->width(), form_.Panel1->height() + readingsRows());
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

void MainWindow::setFullScreen(bool on) {
    if (on) {
        showFullScreenEnlarged();
    } else {
        leaveFullScreen();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && heldArrows_ != nullptr) {
        // A key let go in another window sends no release here.
        heldArrows_->releaseArrow();
        heldArrows_ = nullptr;
    }
    if (event->type() == QEvent::WindowStateChange) {
        actions_[Command::FullScreen]->setChecked(isFullScreen());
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

QAction* MainWindow::action(Command command) const {
    return actions_.at(command);
}

// Every command is an action of the window, so that its key works wherever the window has the
// keyboard; the voltage keys are the exception: held, they repeat as a held arrow does, which
// a shortcut cannot, so their entries only show the key and keyPressEvent takes it.
void MainWindow::createCommands() {
    for (const CommandEntry& entry : Commands) {
        auto* a = new QAction(this);
        const Command command = entry.command;
        const bool voltage = commands::arrowOf(command, form_).has_value();
        if (!voltage && !entry.key.empty()) {
            a->setShortcut(QKeySequence(
                QString::fromLatin1(entry.key.data(), static_cast<qsizetype>(entry.key.size()))));
            a->setShortcutContext(Qt::WindowShortcut);
        }
        a->setCheckable(commands::checkable(command));
        connect(a, &QAction::triggered, this, [this, command] { run(command); });
        addAction(a);
        actions_[command] = a;
    }
    for (const auto& group : commands::MenuGroups) {
        if (!menu_->isEmpty()) {
            menu_->addSeparator();
        }
        for (const Command command : group) {
            if (!menu_->actions().contains(actions_[command])) {
                menu_->addAction(actions_[command]);
            }
        }
    }
    form_.Timer1->onTimeControls = [this] { showTimeControls(); };
    connect(upDown1_, &toolkit::UpDown::pressed, this, &MainWindow::showReadings);
    connect(upDown2_, &toolkit::UpDown::pressed, this, &MainWindow::showReadings);
    showCommandWords();
    showTimeControls();
}

// The menu speaks the display's language; the voltage entries carry their keys in their text,
// after a tab, where a shortcut's key would stand.
void MainWindow::showCommandWords() {
    const pictures::Language language = form_.language();
    for (const CommandEntry& entry : Commands) {
        QString text = words(entry.command, language);
        if (actions_[entry.command]->shortcut().isEmpty() && !entry.key.empty()) {
            text += QLatin1Char('\t') +
                    QKeySequence(QString::fromLatin1(entry.key.data(),
                                                     static_cast<qsizetype>(entry.key.size())))
                        .toString(QKeySequence::NativeText);
        }
        actions_[entry.command]->setText(text);
    }
    setWindowTitle(QString::fromUtf8(form_.title()));
}

void MainWindow::showTimeControls() {
    for (const Command command : {Command::PlayPause, Command::SlowMotion}) {
        actions_[command]->setChecked(commands::isOn(command, form_, *this));
    }
}

void MainWindow::run(Command command) {
    commands::run(command, form_, *this);
    // Full screen, just asked for, is ticked once the window's state has changed (changeEvent).
    for (const CommandEntry& entry : Commands) {
        if (commands::checkable(entry.command) &&
            (command != Command::FullScreen || entry.command != Command::FullScreen)) {
            actions_[entry.command]->setChecked(commands::isOn(entry.command, form_, *this));
        }
    }
}

void MainWindow::showStepRefusal(const std::string& why) {
    stepMessage_ = QString::fromStdString(why);
    if (why.empty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(panelView_->mapToGlobal(panelView_->rect().center()), stepMessage_,
                       panelView_);
}

toolkit::UpDown* MainWindow::arrowsOf(const components::UpDown& selector) const {
    return &selector == form_.UpDown1 ? upDown1_ : upDown2_;
}

void MainWindow::pressArrow(components::UpDown& selector, components::UpDownButton button) {
    arrowsOf(selector)->pressArrow(button);
}

void MainWindow::setReadingsShown(bool shown) {
    if (shown == readingsShown_) {
        return;
    }
    readingsShown_ = shown;
    actions_[Command::Readings]->setChecked(shown);
    const int before = content_->height();
    readingsLine_->setVisible(shown);
    layOutContent();
    showReadings();
    if (isMaximized() || isFullScreen()) {
        fitToState();
    } else {
        // The window grows by the line, and shrinks again, so that the panel stays whole.
        resize(width(), height() + content_->height() - before);
    }
}

void MainWindow::showReadings() {
    if (!readingsShown_) {
        return;
    }
    const readings::Readings r = readings::readingsAt(form_.UpDown1->Position(),
                                                      form_.UpDown2->Position(), form_.language());
    readingsLine_->setText(QString::fromStdString(r.line));
    readingsLine_->setAccessibleName(QString::fromStdString(r.sentence));
}

void MainWindow::showLanguage() {
    showCommandWords();
    showReadings();
}

void MainWindow::copyPicture() {
    QGuiApplication::clipboard()->setImage(
        copied(render::enlarged(display_.picture(), panelView_->deviceScale().wholeZoom())));
}

namespace {

QString chosenPath(QWidget* parent, const QString& title, const QString& directory,
                   const QString& name, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, QDir(directory).filePath(name), filter);
}

void reportUnwritten(QWidget* parent, const QString& caption, const QString& path,
                     const image_files::WriteResult& r) {
    if (!r.ok) {
        QMessageBox::critical(parent, caption,
                              path + QStringLiteral(": ") + QString::fromStdString(r.reason));
    }
}

} // namespace

// The picture is taken when the file is chosen: what was on the screen at the key press.
void MainWindow::savePictureAs() {
    const drawing::Image picture =
        render::enlarged(display_.picture(), panelView_->deviceScale().wholeZoom());
    const QString path =
        chosenPath(this, words(Command::SavePicture, form_.language()), saveDirectory_,
                   QStringLiteral("mosfet.png"), QStringLiteral("PNG (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    reportUnwritten(this, windowTitle(), path,
                    image_files::replaceFile(path.toStdString(), image_files::encodePng(picture)));
}

// The animation starts from the live state at the key press: while the dialogue is open the
// display goes on, the file does not.
void MainWindow::saveAnimationAs() {
    const std::vector<std::uint8_t> gif = animationFrom(
        display_, AnimationSeconds, panelView_->deviceScale().wholeZoom(), form_.Timer1->slow());
    const QString path =
        chosenPath(this, words(Command::SaveAnimation, form_.language()), saveDirectory_,
                   QStringLiteral("mosfet.gif"), QStringLiteral("GIF (*.gif)"));
    if (path.isEmpty()) {
        return;
    }
    reportUnwritten(this, windowTitle(), path, image_files::replaceFile(path.toStdString(), gif));
}

void MainWindow::showLicence() {
    QMessageBox box(QMessageBox::NoIcon, words(Command::Licence, form_.language()),
                    QString::fromUtf8(LicenceText) +
                        QStringLiteral("\n\nUses Qt %1 under the GNU LGPLv3, libpng under the "
                                       "libpng licence, giflib under the MIT licence and zlib "
                                       "under the zlib licence.")
                            .arg(QString::fromLatin1(qVersion())),
                    QMessageBox::Close, this);
    box.exec();
}

toolkit::UpDown* MainWindow::arrowsForKey(int key, components::UpDownButton& button) const {
    for (const CommandEntry& entry : Commands) {
        const QKeySequence sequence(
            QString::fromLatin1(entry.key.data(), static_cast<qsizetype>(entry.key.size())));
        if (entry.key.empty() || sequence.count() != 1 || sequence[0].toCombined() != key) {
            continue;
        }
        const std::optional<commands::SelectorArrow> arrow =
            commands::arrowOf(entry.command, form_);
        if (!arrow) {
            return nullptr;
        }
        button = arrow->button;
        return arrowsOf(*arrow->selector);
    }
    return nullptr;
}

// One press, one step at once; held, the arrow's own repeat, not the keyboard's.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    components::UpDownButton button{};
    const int key = event->key() | (event->modifiers() & ~Qt::KeypadModifier).toInt();
    if (toolkit::UpDown* arrows = arrowsForKey(key, button)) {
        event->accept();
        if (!event->isAutoRepeat()) {
            if (heldArrows_ != nullptr) {
                heldArrows_->releaseArrow();
            }
            heldArrows_ = arrows;
            heldKey_ = event->key();
            arrows->holdArrow(button);
        }
        return;
    }
    toolkit::Form::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && heldArrows_ != nullptr && event->key() == heldKey_) {
        heldArrows_->releaseArrow();
        heldArrows_ = nullptr;
        event->accept();
        return;
    }
    toolkit::Form::keyReleaseEvent(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    actions_[Command::FullScreen]->setChecked(isFullScreen());
    menu_->popup(event->globalPos());
    event->accept();
}

} // namespace desktop
