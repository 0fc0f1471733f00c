#include "toolkit/form.h"

#include "support/screen_pixels.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr QRgb White = qRgb(255, 255, 255);

// A form of the window's stored size holding a 745 x 345 content.
class FormTest : public testing::Test {
protected:
    void SetUp() override {
        content = new QWidget;
        content->setFixedSize(745, 345);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, Qt::blue);
        content->setPalette(palette);
        content->setAutoFillBackground(true);
        form.setContent(content);
        form.setOuterGeometry(QPoint(62, 54), QSize(757, 386));
        form.showAtStoredPlace();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        testsupport::settle();
    }

    bool scrollBarsShown() const {
        return form.scrollArea()->horizontalScrollBar()->isVisible() ||
               form.scrollArea()->verticalScrollBar()->isVisible();
    }

    toolkit::Form form;
    QWidget* content = nullptr;
};

// At its stored place and size, with the content fully visible and no scroll bars.
TEST_F(FormTest, StoredPlaceAndSizeShowTheWholeContent) {
    EXPECT_EQ(form.frameGeometry(), QRect(62, 54, 757, 386));
    EXPECT_FALSE(scrollBarsShown());
    EXPECT_EQ(content->pos(), QPoint(0, 0));
    EXPECT_FALSE(form.isMaximized() || form.isMinimized());
}

// Larger than the content: white beside and below it. Smaller: scroll bars.
TEST_F(FormTest, ResizingShowsWhiteOrScrollBars) {
    form.resize(900, 500);
    testsupport::settle();
    EXPECT_FALSE(scrollBarsShown());
    const QImage pixels = testsupport::screenPixels(form);
    EXPECT_EQ(pixels.pixel(800, 100), White);
    EXPECT_EQ(pixels.pixel(100, 400), White);
    EXPECT_EQ(content->pos(), QPoint(0, 0)) << "resizing moved the content";

    form.resize(700, 300);
    testsupport::settle();
    EXPECT_TRUE(form.scrollArea()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form.scrollArea()->verticalScrollBar()->isVisible());

    form.resize(757, 386);
    testsupport::settle();
    EXPECT_FALSE(scrollBarsShown());
}

} // namespace
