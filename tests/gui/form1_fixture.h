#pragma once

#include "app/unit1.h"
#include "simulation/runtime_random.h"
#include "support/screen_pixels.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace guitest {

// A freshly started program: the runtime's words and generator as at start, the window created
// into Form1 and shown on the offscreen screen.
class Form1Test : public testing::Test {
protected:
    void SetUp() override {
        GateLevel = 0;
        ChannelOpen = 0;
        simulation::runtimeRandom() = simulation::RuntimeRandom{};
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->showAtStoredPlace();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        testsupport::settle();
    }

    void TearDown() override {
        Form1 = nullptr;
        form.reset();
    }

    static void press(toolkit::UpDown* selector, bool up, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(up ? selector->upperArrow() : selector->lowerArrow(), Qt::LeftButton);
        }
    }

    // What the panel shows now, in panel (window client) coordinates.
    QImage panelPixels() const { return testsupport::screenPixels(*form->Panel1); }

    std::unique_ptr<TForm1> form;
};

} // namespace guitest
