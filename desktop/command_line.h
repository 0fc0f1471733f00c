#pragma once

#include "pictures/language.h"

#include <span>
#include <string>
#include <string_view>

namespace desktop {

// What the program was asked to do on its command line. Qt's own standard options (-platform,
// -style, -reverse, ...) are let through for Qt, with their values. --help, -h and --version win
// over anything else before "--", as with mosfet-snapshot.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // Device pixels per panel pixel; 0 leaves it to the screen's pixel ratio.
    int zoom = 0;
    bool fullscreen = false;
    // The readings line under the panel, from the start.
    bool readings = false;
    pictures::Language language = pictures::Language::Czech;
    // Qt's -display option: the X display to open instead of DISPLAY's; empty when not given.
    std::string display;
    // Error: one line naming the argument. Help: the usage.
    std::string message;
    int exitStatus = 0;
};

// The arguments without the program's name.
CommandLine parseCommandLine(std::span<const std::string_view> args);

std::string usage();

} // namespace desktop
