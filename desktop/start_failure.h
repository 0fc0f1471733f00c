#pragma once

#include <string>
#include <vector>

namespace desktop {

// What was known when Qt gave up opening the window: its messages until then, in order (the
// platform layer's warnings and the fatal message last), and the environment that chose the
// display.
struct StartFailure {
    std::vector<std::string> messages;
    std::string display; // DISPLAY, empty when unset
    // Qt's -display option, which wins over DISPLAY; empty when not given.
    std::string displayOption;
    std::string waylandDisplay; // WAYLAND_DISPLAY, empty when unset
    bool runtimeDirSet = false; // XDG_RUNTIME_DIR, where Wayland's socket lives
};

// The one line that says why the window could not be opened and what to do about it, with its
// newline. The remedy fits the cause: a platform name that Qt does not have is not cured by a
// desktop session.
std::string startFailureLine(const StartFailure& failure);

} // namespace desktop
