#pragma once

#include <QImage>
#include <QWidget>

namespace testsupport {

// Shows a top-level widget and waits until the window system has put it on the screen.
bool showAndWait(QWidget& window);

// What the screen shows of a widget's rectangle right now: the window's backing store as last
// flushed, not a fresh rendering.
QImage screenPixels(const QWidget& widget);

// Lets queued events (deferred updates, posted paints) run.
void settle();

} // namespace testsupport
