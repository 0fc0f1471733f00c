#pragma once

#include "app/display.h"
#include "desktop/main_window.h"
#include "support/screen_pixels.h"
#include "toolkit/application.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace guitest {

inline QRect toQRect(const render::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

inline QRgb toQRgb(drawing::Color p) {
    return qRgb(p.r, p.g, p.b);
}

// A freshly started program: a new window, which holds its own words and generator, shown on the
// offscreen screen.
class Form1Test : public testing::Test {
protected:
    void SetUp() override {
        toolkit::installErrorBox();
        display = std::make_unique<app::Display>();
        form = &display->form();
        window = std::make_unique<desktop::MainWindow>(*display);
        window->showAtStoredPlace();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        testsupport::settle();
    }

    void TearDown() override {
        window.reset();
        form = nullptr;
        display.reset();
    }

    toolkit::UpDown* arrowsOf(const components::UpDown* selector) const {
        return selector == form->UpDown1 ? window->upDown1() : window->upDown2();
    }

    // Clicks a selector's arrow on the screen.
    void press(const components::UpDown* selector, bool up, int times = 1) const {
        toolkit::UpDown* arrows = arrowsOf(selector);
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(up ? arrows->upperArrow() : arrows->lowerArrow(), Qt::LeftButton);
        }
    }

    // What the panel shows on the screen now, in panel (window client) coordinates.
    QImage panelPixels() const {
        window->panelView()->repaint();
        return testsupport::screenPixels(*window->panelView());
    }

    std::unique_ptr<app::Display> display;
    TForm1* form = nullptr;
    std::unique_ptr<desktop::MainWindow> window;
};

} // namespace guitest
