#pragma once

#include <QApplication>
#include <QString>

namespace toolkit {

class Form;

// The application object: owns the event loop, runs the one window until it is closed, and shows
// every error that escapes an event handler in an error box.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

    // The application's title: the program file's name without its extension.
    static QString title();

    // Shows the main window at its stored place and size and runs the loop until it is closed.
    int run(Form& mainForm);

private:
    QApplication app_;
};

// Sends every error that escapes an event handler to the error box from now on.
void installErrorBox();

// The error box: critical icon, the application's title as caption, the error's text with the
// full-stop rule, modal until the user closes it.
void showErrorBox(const QString& errorText);

} // namespace toolkit
