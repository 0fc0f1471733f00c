/*
 * Drives a desktop program from outside, as a user at an X display would: starts it, finds its
 * window, sends keys, clicks and window manager requests, and reads back its place, state and
 * pixels. The constructor stores the window's id, and the later calls hand that id to command-line
 * tools such as xdotool, xprop and wmctrl, or to Xlib. Many requests return before the window has
 * reacted, so callers poll with eventually or rely on the short pauses here. The program's output
 * is gathered until it is asked for or the object is destroyed.
 */
#include "desktop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace e2e {

// The exit status is not looked at: a tool that fails or cannot be started shows only as empty or
// partial output.
QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

RunningProgram::RunningProgram(const QStringList& arguments, const QStringList& environment) {
    const char* program = std::getenv("MOSFET_PROGRAM");
    if (program == nullptr) {
        return;
    }
    // Errors join the normal output, so said() returns both in one stream.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment) {
        // "NAME=value" sets a variable and a bare "NAME" removes it from the inherited
        // environment. Only the first equals sign splits, so "A=b=c" gives A the value "b=c".
        if (variable.contains(u'=')) {
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        } else {
            variables.remove(variable);
        }
    }
    process_.setProcessEnvironment(variables);
    process_.start(QString::fromLocal8Bit(program), arguments);
    if (!process_.waitForStarted(10000)) {
        return;
    }
    // The program's own window: a window manager may have windows of the same name (icewm's task
    // bar), and a search can fail while another client's window goes away.
    const QString pid = QString::number(process_.processId());
    eventually(
        [&] {
            // With several matches the first line counts. No match gives empty text, which toULong
            // turns into 0, so the search is repeated.
            windowId_ =
                xdotool({"search", "--all", "--onlyvisible", "--pid", pid, "--name", "MOSFET"})
                    .section(u'\n', 0, 0)
                    .toULong();
            return windowId_ != 0 || process_.state() == QProcess::NotRunning;
        },
        20000);
    // Let the first paint reach the screen.
    QThread::msleep(500);
}

RunningProgram::~RunningProgram() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // Whatever the program said goes on to the test's log.
    const QByteArray rest = said();
    if (!rest.isEmpty()) {
        std::fprintf(stderr, "%s", rest.constData());
    }
}

// Hands over the output since the last call and forgets it, so what a test has already taken is
// not printed again by the destructor.
QByteArray RunningProgram::said() {
    said_ += process_.readAll();
    const QByteArray all = said_;
    said_.clear();
    return all;
}

QString RunningProgram::title() const {
    return xdotool({"getwindowname", QString::number(windowId_)});
}

// xwininfo reads the absolute place from the X server; xdotool's report is off by the frame
// under a window manager that reparents the window.
QRect RunningProgram::geometry() const {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {"-id", QString::number(windowId_)});
    xwininfo.waitForFinished(20000);
    QRect rect;
    for (const QString& line : QString::fromUtf8(xwininfo.readAllStandardOutput()).split(u'\n')) {
        const QString name = line.section(u':', 0, 0).trimmed();
        const int value = line.section(u':', 1).trimmed().toInt();
        if (name == "Absolute upper-left X") {
            // moveLeft and moveTop keep the size, while setWidth and setHeight keep the corner, so
            // the order of the lines does not matter.
            rect.moveLeft(value);
        } else if (name == "Absolute upper-left Y") {
            rect.moveTop(value);
        } else if (name == "Width") {
            rect.setWidth(value);
        } else if (name == "Height") {
            rect.setHeight(value);
        }
    }
    return rect;
}

QRect RunningProgram::frameGeometry() const {
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", QString::number(windowId_), "_NET_FRAME_EXTENTS"});
    xprop.waitForFinished(20000);
    const QString said = QString::fromUtf8(xprop.readAllStandardOutput());
    const QStringList extents = said.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    const QRect client = geometry();
    // Without the property there is no equals sign and so no extents: an unframed window's frame
    // is its client area.
    if (extents.size() != 4) {
        return client;
    }
    // The property's order is left, right, top, bottom, but adjusted takes left, top, right,
    // bottom, hence the indexes 0, 2, 1, 3. Extents 5, 5, 25, 5 around 700 x 300 at (100, 100)
    // give 710 x 330 at (95, 75).
    return client.adjusted(-extents[0].trimmed().toInt(), -extents[2].trimmed().toInt(),
                           extents[1].trimmed().toInt(), extents[3].trimmed().toInt());
}

namespace {

QByteArray netWmState(unsigned long windowId) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", QString::number(windowId), "_NET_WM_STATE"});
    xprop.waitForFinished(20000);
    return xprop.readAllStandardOutput();
}

} // namespace

bool RunningProgram::fullScreenState() const {
    return netWmState(windowId_).contains("_NET_WM_STATE_FULLSCREEN");
}

bool RunningProgram::maximizedState() const {
    const QByteArray states = netWmState(windowId_);
    // Each direction is a state of its own; a window stretched in only one does not count as
    // maximised.
    return states.contains("_NET_WM_STATE_MAXIMIZED_VERT") &&
           states.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

void RunningProgram::askWindowManager(const QString& change) const {
    QProcess wmctrl;
    wmctrl.start(QStringLiteral("wmctrl"), {"-i", "-r", QString::number(windowId_), "-b", change});
    wmctrl.waitForFinished(20000);
}

void RunningProgram::resizeByHand(QSize size) const {
    xdotool({"windowsize", QString::number(windowId_), QString::number(size.width()),
             QString::number(size.height())});
}

// The check runs at least once, and the time is looked at only after it fails, so a slow check can
// overrun the limit.
bool eventually(const std::function<bool()>& check, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!check()) {
        if (waited.elapsed() > milliseconds) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

void RunningProgram::focus() const {
    xdotool({"windowfocus", "--sync", QString::number(windowId_)});
    QThread::msleep(300);
}

void RunningProgram::key(const QString& name) const {
    // Given a window, xdotool sends the key to it directly instead of to whichever window has the
    // focus.
    xdotool({"key", "--window", QString::number(windowId_), name});
    QThread::msleep(300);
}

// The position is in the X server's pixels from the client area's corner, so a caller multiplies
// panel positions by the zoom. The button press goes to whatever lies under the pointer there.
void RunningProgram::click(QPoint client) const {
    xdotool({"mousemove", "--window", QString::number(windowId_), QString::number(client.x()),
             QString::number(client.y()), "click", "1"});
    // The click's handler and its repaints run before the next event; give the server a moment
    // to show them.
    QThread::msleep(150);
}

QImage RunningProgram::screenshot() const {
    const QRect where = geometry();
    // Window 0 is the whole screen, so the picture shows what is visible in that area, including
    // anything that covers the window.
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
    // With an empty event mask the server delivers the event to the client that created the
    // window, which is the program itself.
    XSendEvent(display, windowId_, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    if (!process_.waitForFinished(milliseconds)) {
        return -1;
    }
    // A crash gives -1, as a timeout does, so 0 means that the program ended by itself and
    // reported success.
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

// Uses the same pixel format as screenshot(), so the two can be compared directly; a file that
// cannot be loaded gives a null image.
QImage pictureOf(const QString& path) {
    QImage image;
    image.load(path);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace e2e
