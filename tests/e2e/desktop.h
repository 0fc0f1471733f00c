#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

namespace e2e {

// The program under test, started in the X server of the test's environment, and the ways a
// user reaches it there: the mouse, the window's close request, the screen.
class RunningProgram {
public:
    // Starts the program with the options given, in the test's environment changed by
    // `environment` ("NAME=value" sets, "NAME" alone removes).
    explicit RunningProgram(const QStringList& arguments = {},
                            const QStringList& environment = {});
    ~RunningProgram();

    bool started() const { return windowId_ != 0; }
    unsigned long windowId() const { return windowId_; }

    // The window's title as the window system has it.
    QString title() const;
    // Place and size of the client area as the window system reports them.
    QRect geometry() const;
    // Place and size of the window from edge to edge, its frame included, as the X server has
    // them: the client area grown by the frame the window manager announces.
    QRect frameGeometry() const;

    // Whether the window's _NET_WM_STATE holds the full-screen state.
    bool fullScreenState() const;

    // A key pressed and released in the window.
    void key(const QString& name) const;

    // A left click at a point of the window's client area.
    void click(QPoint client) const;

    // The window's client area on the screen, now.
    QImage screenshot() const;

    // Asks the window to close, as its close button does; returns the exit code, or -1 when the
    // program did not end within the time given.
    int closeAndWait(int milliseconds);

    // What the program has written on its standard output and error since it started, or since
    // this was last asked.
    QByteArray said();

private:
    QProcess process_;
    QByteArray said_;
    unsigned long windowId_ = 0;
};

// Runs xdotool with the arguments and returns what it printed.
QString xdotool(const QStringList& arguments);

} // namespace e2e
