/*
 * Helpers for widget tests that show a window, let its events run and read back the pixels on
 * screen.
 */
#include "screen_pixels.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace testsupport {

bool showAndWait(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

QImage screenPixels(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QPoint origin = widget.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), origin.x(), origin.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void settle() {
    // Handling one event can post another, so a single pass could leave a repaint pending.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

} // namespace testsupport
