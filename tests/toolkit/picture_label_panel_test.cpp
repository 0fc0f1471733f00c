#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/picture.h"
#include "toolkit/up_down.h"

#include "support/screen_pixels.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Blue = qRgb(0, 0, 200);
constexpr QRgb Grey = qRgb(192, 192, 192);

// A bitmap with a different colour on its last column and row, to see where it ends.
QImage framedBitmap(int width, int height) {
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(Blue);
    for (int x = 0; x < width; ++x) {
        bitmap.setPixel(x, height - 1, Grey);
    }
    for (int y = 0; y < height; ++y) {
        bitmap.setPixel(width - 1, y, Grey);
    }
    return bitmap;
}

// Unscaled from the top-left corner; the panel's white beyond a smaller bitmap; a larger bitmap
// is cut at the control's edge.
TEST(Picture, UnscaledClippedWhiteBeyondTheBitmap) {
    toolkit::Panel panel;
    panel.setGeometry(0, 0, 100, 60);
    auto* small = new toolkit::Picture(&panel);
    small->setGeometry(5, 5, 23, 17);
    small->setBitmap(framedBitmap(20, 12));
    auto* large = new toolkit::Picture(&panel);
    large->setGeometry(50, 5, 20, 20);
    large->setBitmap(framedBitmap(30, 30));
    ASSERT_TRUE(testsupport::showAndWait(panel));

    const QImage pixels = testsupport::screenPixels(panel);
    EXPECT_EQ(pixels.pixel(5, 5), Blue);
    EXPECT_EQ(pixels.pixel(24, 5), Grey) << "bitmap's last column";
    EXPECT_EQ(pixels.pixel(5, 16), Grey) << "bitmap's last row";
    EXPECT_EQ(pixels.pixel(25, 5), White) << "control's columns beyond the bitmap";
    EXPECT_EQ(pixels.pixel(5, 17), White) << "control's rows beyond the bitmap";
    EXPECT_EQ(pixels.pixel(69, 24), Blue) << "large bitmap inside the control";
    EXPECT_EQ(pixels.pixel(70, 24), White) << "large bitmap beyond the control";
    EXPECT_EQ(pixels.pixel(69, 25), White) << "large bitmap below the control";
}

// A label takes its text's extent in its own font, keeps its left and top edges, and a shorter
// text uncovers the picture beneath again.
TEST(Label, SizeFollowsTextAndShrinkingUncovers) {
    toolkit::Panel panel;
    panel.setGeometry(0, 0, 120, 40);
    auto* picture = new toolkit::Picture(&panel);
    picture->setGeometry(0, 0, 120, 40);
    QImage bitmap(120, 40, QImage::Format_RGB32);
    bitmap.fill(Blue);
    picture->setBitmap(bitmap);
    auto* label = new toolkit::Label(&panel);
    label->move(10, 5);
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    label->setCaption(QStringLiteral("0 V"));
    ASSERT_TRUE(testsupport::showAndWait(panel));

    const QFontMetrics metrics(font);
    EXPECT_EQ(label->size(), QSize(metrics.horizontalAdvance("0 V"), metrics.height()));
    const int narrow = label->width();

    label->setCaption(QStringLiteral("-4 V"));
    testsupport::settle();
    EXPECT_EQ(label->pos(), QPoint(10, 5));
    ASSERT_GT(label->width(), narrow);
    const int wideRight = 10 + label->width() - 1;
    EXPECT_EQ(testsupport::screenPixels(panel).pixel(wideRight, 6), White)
        << "the label is not opaque white";

    label->setCaption(QStringLiteral("0 V"));
    testsupport::settle();
    EXPECT_EQ(label->width(), narrow);
    EXPECT_EQ(testsupport::screenPixels(panel).pixel(wideRight, 6), Blue)
        << "the uncovered strip still shows the old label";
}

// The panel is white through and through and never paints over a selector on it.
TEST(Panel, WhiteAndNeverOverTheSelectors) {
    toolkit::Panel panel;
    panel.setGeometry(0, 0, 60, 60);
    auto* selector = new toolkit::UpDown(&panel);
    selector->setGeometry(20, 20, 17, 25);
    ASSERT_TRUE(testsupport::showAndWait(panel));

    panel.repaint();
    const QImage pixels = testsupport::screenPixels(panel);
    EXPECT_EQ(pixels.pixel(0, 0), White);
    EXPECT_EQ(pixels.pixel(59, 59), White);
    const QImage beforeRepaint = testsupport::screenPixels(*selector);
    int notWhite = 0;
    for (int y = 0; y < beforeRepaint.height(); ++y) {
        for (int x = 0; x < beforeRepaint.width(); ++x) {
            notWhite += beforeRepaint.pixel(x, y) != White ? 1 : 0;
        }
    }
    EXPECT_GT(notWhite, 20) << "the selector's arrows were painted over";
}

} // namespace
