#include "desktop.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <X11/Xlib.h>

#include <cstdlib>

namespace e2e {

QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

RunningProgram::RunningProgram() {
    const char* program = std::getenv("MOSFET_PROGRAM");
    if (program == nullptr) {
        return;
    }
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(QString::fromLocal8Bit(program), {});
    if (!process_.waitForStarted(10000)) {
        return;
    }
    const QString found = xdotool({"search", "--sync", "--onlyvisible", "--name", "MOSFET"});
    windowId_ = found.section(u'\n', 0, 0).toULong();
    // Let the first paint reach the screen.
    QThread::msleep(500);
}

RunningProgram::~RunningProgram() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QString RunningProgram::title() const {
    return xdotool({"getwindowname", QString::number(windowId_)});
}

QRect RunningProgram::geometry() const {
    const QString shell = xdotool({"getwindowgeometry", "--shell", QString::number(windowId_)});
    QRect rect;
    for (const QString& line : shell.split(u'\n')) {
        const QString name = line.section(u'=', 0, 0);
        const int value = line.section(u'=', 1).toInt();
        if (name == "X") {
            rect.moveLeft(value);
        } else if (name == "Y") {
            rect.moveTop(value);
        } else if (name == "WIDTH") {
            rect.setWidth(value);
        } else if (name == "HEIGHT") {
            rect.setHeight(value);
        }
    }
    return rect;
}

void RunningProgram::click(QPoint client) const {
    xdotool({"mousemove", "--window", QString::number(windowId_), QString::number(client.x()),
             QString::number(client.y()), "click", "1"});
    // The click's handler and its repaints run before the next event; give the server a moment
    // to show them.
    QThread::msleep(150);
}

QImage RunningProgram::screenshot() const {
    const QRect where = geometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, where.x(), where.y(), where.width(), where.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int RunningProgram::closeAndWait(int milliseconds) {
    // What a window manager sends when the user clicks the close button or presses Alt+F4.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return -1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowId_;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, windowId_, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    if (!process_.waitForFinished(milliseconds)) {
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

} // namespace e2e
