#include "app/display.h"
#include "cli/standard_output.h"
#include "cli/usage.h"
#include "command_line.h"
#include "main_window.h"
#include "no_display.h"
#include "toolkit/application.h"

#include <QtGlobal>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// For --version: the program runs with the Qt that the system has, linked at run time, under the
// LGPL; the line names the version that this run loaded.
std::string usesQt() {
    return std::string("Uses Qt ") + qVersion() +
           " under the GNU LGPLv3 <https://gnu.org/licenses/lgpl-3.0.html>.\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const desktop::CommandLine commandLine = desktop::parseCommandLine(args);
    switch (commandLine.action) {
    case desktop::CommandLine::Action::Help:
        return cli::printAnswer("mosfet", commandLine.message);
    case desktop::CommandLine::Action::Version:
        return cli::printAnswer("mosfet", cli::versionText("mosfet", MOSFET_VERSION, usesQt()));
    case desktop::CommandLine::Action::Error:
        std::cerr << commandLine.message << '\n';
        return commandLine.exitStatus;
    case desktop::CommandLine::Action::Run:
        break;
    }

    desktop::reportMissingDisplayInsteadOfAborting(commandLine.display);
    toolkit::Application application(argc, argv);
    desktop::displayFound();
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.mosfet_display.Mosfet"));

    app::Display display(commandLine.language);
    Form1 = &display.form();
    const int exitCode = [&] {
        desktop::MainWindow window(display, commandLine.zoom);
        window.setReadingsShown(commandLine.readings);
        if (commandLine.fullscreen) {
            window.showFullScreenEnlarged();
            return QApplication::exec();
        }
        return application.run(window);
    }();
    Form1 = nullptr;
    return exitCode;
}
