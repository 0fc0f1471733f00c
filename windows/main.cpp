// mosfet.exe: the display in a window of its own on Windows.
#include "cli/standard_output.h"
#include "cli/usage.h"
#include "command_line.h"
#include "components/dispatch.h"
#include "main_window.h"

#include <ole2.h>
#include <shellapi.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A missing stream shows as null, a failed query as INVALID_HANDLE_VALUE, and a handle that leads
// nowhere only by its unknown file type.
bool connected(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A window program has no console of its own: an answer goes where its standard output and
// error were sent, else to the console that started it.
void answerInStartingConsole() {
    if (connected(STD_OUTPUT_HANDLE) && connected(STD_ERROR_HANDLE)) {
        return;
    }
    // This fails when the starting process has no console, and the streams then stay as they were.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    // Each stream is tested on its own, so that one sent to a file keeps its target while the
    // other goes to the console.
    if (!connected(STD_OUTPUT_HANDLE)) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!connected(STD_ERROR_HANDLE)) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

// Gives an empty list when Windows can't split the command line, the same as a start without
// arguments.
std::vector<std::string> arguments() {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) {
        return args;
    }
    for (int i = 1; i < count; ++i) {
        args.push_back(windows::utf8(words[i]));
    }
    // The words and their array are one block, freed by this single call.
    LocalFree(words);
    return args;
}

void showErrorBox(HWND owner, const std::string& errorText) {
    MessageBoxW(owner, windows::wide(components::errorBoxText(errorText)).c_str(),
                windows::applicationTitle().c_str(), MB_OK | MB_ICONERROR);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::vector<std::string> words = arguments();
    // These views point into the strings of `words`, which must outlive them unchanged.
    const std::vector<std::string_view> args(words.begin(), words.end());
    const windows::CommandLine commandLine = windows::parseCommandLine(args);
    switch (commandLine.action) {
    case windows::CommandLine::Action::Help:
        answerInStartingConsole();
        return cli::printAnswer("mosfet", commandLine.message);
    case windows::CommandLine::Action::Version:
        answerInStartingConsole();
        return cli::printAnswer("mosfet", cli::versionText("mosfet", MOSFET_VERSION));
    case windows::CommandLine::Action::Error:
        answerInStartingConsole();
        std::fprintf(stderr, "%s\n", commandLine.message.c_str());
        std::fflush(stderr);
        return commandLine.exitStatus;
    case windows::CommandLine::Action::Run:
        break;
    }

    HWND owner = nullptr;
    // The reporter holds `owner` by reference: errors before the window exists get a box without
    // an owner, later ones the window's.
    components::setErrorReporter([&owner](const std::string& text) { showErrorBox(owner, text); });
    // The clipboard, the file dialogue and the imaging component work in a single-threaded
    // apartment.
    const HRESULT ole = OleInitialize(nullptr);
    app::Display display(commandLine.language);
    Form1 = &display.form();
    int exitCode = 0;
    {
        windows::MainWindow window(display, commandLine.zoom);
        // Before show() there is no window, so this only sets the flag from which show() makes
        // room for the line.
        window.setReadingsShown(commandLine.readings);
        if (!window.show(commandLine.fullscreen)) {
            showErrorBox(nullptr, "The window could not be created");
            exitCode = 1;
        } else {
            owner = window.handle();
            MSG message;
            // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            exitCode = static_cast<int>(message.wParam);
        }
        // The handle is dead once WM_DESTROY has ended the loop, so an error reported while
        // MainWindow is destroyed must not use it.
        owner = nullptr;
    }
    Form1 = nullptr;
    components::setErrorReporter(nullptr);
    // S_FALSE, for an apartment already initialised, also counts as success and needs its matching
    // call.
    if (SUCCEEDED(ole)) {
        OleUninitialize();
    }
    return exitCode;
}
