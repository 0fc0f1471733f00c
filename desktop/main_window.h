#pragma once

#include "app/unit1.h"
#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/panel_view.h"
#include "toolkit/up_down.h"

namespace desktop {

// TForm1 on the desktop: a window at the stored place and size whose scrolling client area shows
// the panel's frame, with the selectors' arrows standing above it and the timer's clock.
class MainWindow : public toolkit::Form {
    Q_OBJECT
public:
    explicit MainWindow(TForm1& form);

    TForm1& form() const { return form_; }
    toolkit::PanelView* panelView() const { return panelView_; }
    toolkit::UpDown* upDown1() const { return upDown1_; }
    toolkit::UpDown* upDown2() const { return upDown2_; }
    toolkit::Clock* clock() const { return clock_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm1& form_;
    toolkit::PanelView* panelView_;
    toolkit::UpDown* upDown1_;
    toolkit::UpDown* upDown2_;
    toolkit::Clock* clock_;
};

} // namespace desktop
