#pragma once

#include "pictures/language.h"

#include <span>
#include <string>
#include <string_view>

namespace windows {

// What mosfet.exe was asked to do on its command line, the arguments in UTF-8. --help, -h and
// --version win over anything else before "--", as with the other commands.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // Screen pixels per panel pixel; 0 leaves it to the monitor's scale factor.
    int zoom = 0;
    bool fullscreen = false;
    // The readings line under the panel.
    bool readings = false;
    pictures::Language language = pictures::Language::Czech;
    // Error: one line naming the argument. Help: the usage.
    std::string message;
    int exitStatus = 0;
};

// The arguments without the program's name.
CommandLine parseCommandLine(std::span<const std::string_view> args);

std::string usage();

} // namespace windows
