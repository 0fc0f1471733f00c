#pragma once

#include "app/commands.h"
#include "app/display.h"
#include "app/running_commands.h"
#include "render/fit.h"
#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/panel_view.h"
#include "toolkit/up_down.h"

#include <QLabel>
#include <QMenu>

#include <map>

namespace desktop {

using commands::Command;
using commands::CommandEntry;
using commands::Commands;

// A panel of `panel` pixels fitted by the core's rule, or as `mode` says, to `room` logical pixels
// at `ratio` device pixels per logical pixel. The room is first cut to `screen`, the logical size
// that the screen shows: a window manager may hand over a size no screen has, and the scaled
// frame is as large as the scale makes it.
render::Fit fitWithin(QSize room, QSize screen, QSize panel, qreal ratio, render::FitMode mode);

// TForm1 on the desktop: a window at the stored place and size whose scrolling client area shows
// the panel's frame, with the selectors' arrows standing above it and the timer's clock. Every
// panel pixel is an exact block of device pixels: the zoom asked for, else the screen's pixel
// ratio rounded down. Full screen and maximised, however the window got there (F11, the window
// manager's keys, buttons and menus, or any client's request), show the panel centred, fitted to
// the screen or the client area by the core's rule: the largest whole zoom that fits where it
// fills three quarters of the room, else the room filled at the largest scale, or either of them
// as the user switches (Z: "Sharp pixels" or "Fill the screen"); back in the normal state, even
// when only resized by hand, the window shows it at its own zoom in the top-left corner. F11
// switches to full screen and back to the state the window had before; Escape leaves full
// screen.
//
// Keys press the selectors' arrows, pause, step and slow the display, copy and save what it
// shows; a right-click on the panel opens a menu of the same commands with their keys. The
// readings line under the panel is off unless asked for, so that the window keeps its stored
// size.
class MainWindow : public toolkit::Form, private commands::Shell {
    Q_OBJECT
public:
    // zoom: device pixels per panel pixel, 0 for the screen's own.
    explicit MainWindow(app::Display& display, int zoom = 0);

    TForm1& form() const { return form_; }
    toolkit::PanelView* panelView() const { return panelView_; }
    toolkit::UpDown* upDown1() const { return upDown1_; }
    toolkit::UpDown* upDown2() const { return upDown2_; }
    toolkit::Clock* clock() const { return clock_; }

    void showFullScreenEnlarged();
    void leaveFullScreen();

    // How full screen and maximised fit the panel: by the rule, or as the user chose.
    render::FitMode fitMode() const { return fitMode_; }
    void setFitMode(render::FitMode mode) override;
    // The command's entry in the panel's menu, with its key.
    QAction* action(Command command) const;
    QMenu* menu() const { return menu_; }
    // Runs a command as its key or its menu entry does. The voltage keys press once here; held,
    // they repeat through keyPressEvent.
    void run(Command command);

    void setReadingsShown(bool shown) override;
    bool readingsShown() const override { return readingsShown_; }
    // The line under the panel: the current, the region and the channel.
    QLabel* readingsLine() const { return readingsLine_; }
    // What the last step that could not be taken said, until the next one.
    const QString& stepMessage() const { return stepMessage_; }

    // Where the file dialogues start and what they offer first; tests set them.
    void setSaveDirectory(const QString& directory) { saveDirectory_ = directory; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applyScale(render::Scale scale);
    void fitToState();
    void finishStart();
    void placeAtStoredGeometry();
    void createCommands();
    void showCommandWords();
    void showTimeControls();
    void showReadings();
    void layOutContent();
    int readingsRows() const;
    toolkit::UpDown* arrowsOf(const components::UpDown& selector) const;
    toolkit::UpDown* arrowsForKey(int key, components::UpDownButton& button) const;

    // What the commands do on the desktop.
    void pressArrow(components::UpDown& selector, components::UpDownButton button) override;
    void showStepRefusal(const std::string& why) override;
    void showLanguage() override;
    bool fullScreen() const override { return isFullScreen(); }
    void setFullScreen(bool on) override;
    bool fitted() const override { return isFullScreen() || isMaximized(); }
    render::Scale scale() const override { return panelView_->deviceScale(); }
    void copyPicture() override;
    void savePictureAs() override;
    void saveAnimationAs() override;
    void showLicence() override;

    app::Display& display_;
    TForm1& form_;
    QWidget* content_;
    toolkit::PanelView* panelView_;
    toolkit::UpDown* upDown1_;
    toolkit::UpDown* upDown2_;
    toolkit::Clock* clock_;
    int windowZoom_;
    render::FitMode fitMode_ = render::FitMode::Rule;
    // Where the window stood before it went full screen, for a display without a window manager,
    // which would not give it back; none while it has not been shown as a window.
    QRect windowGeometry_;
    // Shown full screen or maximised before it was ever a window: nobody knows its place and
    // size as a window but the program itself.
    bool neverAWindow_ = false;
    QLabel* readingsLine_;
    bool readingsShown_ = false;
    QMenu* menu_;
    std::map<Command, QAction*> actions_;
    toolkit::UpDown* heldArrows_ = nullptr;
    int heldKey_ = 0;
    QString stepMessage_;
    QString saveDirectory_;
};

} // namespace desktop
