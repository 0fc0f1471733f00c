#include "toolkit/up_down.h"

#include "components/up_down.h"
#include "render/selector_look.h"
#include "render/zoom.h"
#include "support/screen_pixels.h"

#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using components::UpDownButton;

// A selector shown on its own window through its arrows, recording every click with the
// position its handler reads.
class UpDownTest : public testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 100);
        selector.setBounds(10, 10, 17, 25);
        selector.setRange(-4, 1);
        selector.onClick = [this](UpDownButton button) {
            clicks.emplace_back(selector.Position(), button);
        };
        arrows = new toolkit::UpDown(selector, &window);
        ASSERT_TRUE(testsupport::showAndWait(window));
    }

    components::UpDown selector;
    QWidget window;
    toolkit::UpDown* arrows = nullptr;
    std::vector<std::pair<int, UpDownButton>> clicks;
};

// The arrows stand where the selector's bounds say; each press moves by one and raises one
// click with the new position already in place.
TEST_F(UpDownTest, PressesStepAndReportTheNewPosition) {
    EXPECT_EQ(arrows->geometry(), QRect(10, 10, 17, 25));
    QTest::mouseClick(arrows->upperArrow(), Qt::LeftButton);
    QTest::mouseClick(arrows->lowerArrow(), Qt::LeftButton);
    QTest::mouseClick(arrows->lowerArrow(), Qt::LeftButton);
    const std::vector<std::pair<int, UpDownButton>> expected{
        {1, UpDownButton::btNext}, {0, UpDownButton::btPrev}, {-1, UpDownButton::btPrev}};
    EXPECT_EQ(clicks, expected);
}

// At a limit the press changes nothing and raises no click; there is no wrap-around.
TEST_F(UpDownTest, NoClickAtALimit) {
    QTest::mouseClick(arrows->upperArrow(), Qt::LeftButton);
    ASSERT_EQ(selector.Position(), 1);
    QTest::mouseClick(arrows->upperArrow(), Qt::LeftButton);
    EXPECT_EQ(selector.Position(), 1);
    EXPECT_EQ(clicks.size(), 1u) << "a press at Max raised a click";

    for (int i = 0; i < 7; ++i) {
        QTest::mouseClick(arrows->lowerArrow(), Qt::LeftButton);
    }
    EXPECT_EQ(selector.Position(), -4);
    EXPECT_EQ(clicks.size(), 6u) << "presses at Min raised clicks";
}

// A double click counts as two presses: two steps, two clicks. It goes through the window
// system's path, where the second press arrives as a double click.
TEST_F(UpDownTest, DoubleClickCountsAsTwoPresses) {
    const QPoint arrow =
        arrows->lowerArrow()->mapTo(&window, arrows->lowerArrow()->rect().center());
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, arrow);
    EXPECT_EQ(selector.Position(), -2);
    const std::vector<std::pair<int, UpDownButton>> expected{{-1, UpDownButton::btPrev},
                                                             {-2, UpDownButton::btPrev}};
    EXPECT_EQ(clicks, expected);
}

// Holding an arrow repeats the step, one click per position reached, and stops at the limit.
TEST_F(UpDownTest, HoldingAnArrowRepeatsUpToTheLimit) {
    selector.setRange(0, 8);
    arrows->upperArrow()->setAutoRepeatDelay(20);
    arrows->upperArrow()->setAutoRepeatInterval(10);
    QTest::mousePress(arrows->upperArrow(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return selector.Position() == 8; }, 10000));
    QTest::qWait(100); // held on at the limit
    QTest::mouseRelease(arrows->upperArrow(), Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(clicks[static_cast<std::size_t>(i)].first, i + 1) << "click " << i;
    }
    EXPECT_EQ(selector.Position(), 8);
}

// Neither the selector nor its arrows take the keyboard focus; keys move nothing.
TEST_F(UpDownTest, KeyboardCannotReachTheSelector) {
    EXPECT_EQ(arrows->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(arrows->upperArrow()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(arrows->lowerArrow()->focusPolicy(), Qt::NoFocus);
    window.activateWindow();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Up, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Down}) {
        QTest::keyClick(&window, key);
    }
    EXPECT_FALSE(arrows->hasFocus());
    EXPECT_FALSE(arrows->upperArrow()->hasFocus());
    EXPECT_FALSE(arrows->lowerArrow()->hasFocus());
    EXPECT_EQ(selector.Position(), 0);
    EXPECT_TRUE(clicks.empty());
}

// The selector as the renderer draws it, the upper arrow held down or not, every pixel a
// zoom x zoom block.
QImage expectedArrows(int zoom, bool upperPressed) {
    drawing::Image drawn(17, 25);
    const render::Rect bounds{0, 0, 17, 25};
    render::drawArrowButton(drawn, render::upperArrowBounds(bounds), render::ArrowPointing::Up,
                            upperPressed);
    render::drawArrowButton(drawn, render::lowerArrowBounds(bounds), render::ArrowPointing::Down,
                            false);
    const drawing::Image shown = render::enlarged(drawn, zoom);
    QImage image(shown.width(), shown.height(), QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const drawing::Color p = shown.at(x, y);
            image.setPixel(x, y, qRgb(p.r, p.g, p.b));
        }
    }
    return image;
}

// The arrows show the renderer's own pixels, released and held down, in exact blocks at every
// zoom, and stand at the selector's bounds scaled by it.
TEST_F(UpDownTest, ArrowsShowTheRenderersPixels) {
    window.resize(200, 300);
    for (const int zoom : {1, 2, 3}) {
        arrows->place(zoom, 1.0);
        EXPECT_EQ(arrows->geometry(), QRect(10 * zoom, 10 * zoom, 17 * zoom, 25 * zoom))
            << "zoom " << zoom;
        arrows->repaint();
        EXPECT_EQ(testsupport::screenPixels(*arrows), expectedArrows(zoom, false))
            << "released, zoom " << zoom;
        arrows->upperArrow()->setAutoRepeatDelay(100000);
        QTest::mousePress(arrows->upperArrow(), Qt::LeftButton);
        arrows->repaint();
        EXPECT_EQ(testsupport::screenPixels(*arrows), expectedArrows(zoom, true))
            << "held down, zoom " << zoom;
        QTest::mouseRelease(arrows->upperArrow(), Qt::LeftButton);
    }
}

} // namespace
