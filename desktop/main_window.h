#pragma once

#include "app/unit1.h"
#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/panel_view.h"
#include "toolkit/up_down.h"

namespace desktop {

// TForm1 on the desktop: a window at the stored place and size whose scrolling client area shows
// the panel's frame, with the selectors' arrows standing above it and the timer's clock. Every
// panel pixel is an exact block of device pixels: the zoom asked for, else the screen's pixel
// ratio rounded down. F11 switches to full screen, at the largest zoom the screen holds, and back
// to the window as it was; Escape leaves full screen.
class MainWindow : public toolkit::Form {
    Q_OBJECT
public:
    // zoom: device pixels per panel pixel, 0 for the screen's own.
    explicit MainWindow(TForm1& form, int zoom = 0);

    TForm1& form() const { return form_; }
    toolkit::PanelView* panelView() const { return panelView_; }
    toolkit::UpDown* upDown1() const { return upDown1_; }
    toolkit::UpDown* upDown2() const { return upDown2_; }
    toolkit::Clock* clock() const { return clock_; }

    void showFullScreenEnlarged();
    void showAsWindow();
    void toggleFullScreen();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyZoom(int zoom);
    void finishStart();
    void placeAtStoredGeometry();

    TForm1& form_;
    toolkit::PanelView* panelView_;
    toolkit::UpDown* upDown1_;
    toolkit::UpDown* upDown2_;
    toolkit::Clock* clock_;
    int windowZoom_;
    bool fullScreen_ = false;
    // Where the window stood before it went full screen; none while it has not been shown as a
    // window.
    QRect windowGeometry_;
};

} // namespace desktop
