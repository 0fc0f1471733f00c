#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace e2e {

// Client-area points of the selectors' arrows at zoom 1, in the window of either edition.
inline constexpr QPoint DrainUp{80, 15};
inline constexpr QPoint DrainDown{80, 29};
inline constexpr QPoint GateUp{80, 85};
inline constexpr QPoint GateDown{80, 99};

// The program under test, started in the X server of the test's environment, and the ways a
// user reaches it there: the mouse, the window's close request, the screen.
class RunningProgram {
public:
    // Starts the program with the options given, in the test's environment changed by
    // `environment` ("NAME=value" sets, "NAME" alone removes).
    explicit RunningProgram(const QStringList& arguments = {}, const QStringList& environment = {});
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

    // Whether the window's _NET_WM_STATE holds the full-screen state, or both maximised ones.
    bool fullScreenState() const;
    bool maximizedState() const;

    // A change of the window's state asked of the window manager as any client asks it, not
    // through the program: "add,fullscreen", "remove,maximized_vert,maximized_horz".
    void askWindowManager(const QString& change) const;

    // The client area resized as the user resizes it by hand.
    void resizeByHand(QSize size) const;

    // The keyboard comes to the window, as when the user points at it or a window manager gives
    // it the focus; the window's keys then work as they do for the user.
    void focus() const;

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

// A picture read from a file of any format Qt reads (PNG, BMP), as the screen's RGB32 pixels.
QImage pictureOf(const QString& path);

// Runs xdotool with the arguments and returns what it printed.
QString xdotool(const QStringList& arguments);

// Asks `check` again and again until it holds or `milliseconds` have passed; returns its last
// answer. Window managers and the program take their time over a change of state.
bool eventually(const std::function<bool()>& check, int milliseconds = 5000);

} // namespace e2e
