#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace toolkit {

class Form;

// The application object: owns the event loop, runs the one window until it is closed, and is
// the single place where an error that escapes an event handler is caught and shown.
class Application {
public:
    Application(int& argc, char** argv);

    // The application's title: the program file's name without its extension.
    static QString title();

    // Shows the main window at its stored place and size and runs the loop until it is closed.
    int run(Form& mainForm);

private:
    QApplication app_;
};

// Runs one event handler. An exception that escapes it ends the handler there and is shown in
// an error box; the caller, and with it the event loop, goes on.
void dispatch(const std::function<void()>& handler);

// The error box's message: the error's text, with a full stop added when its last character's
// code lies above that of ".".
QString errorBoxText(const QString& errorText);

} // namespace toolkit
