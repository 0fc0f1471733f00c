#pragma once

#include "cli/window_options.h"

#include <span>
#include <string>
#include <string_view>

namespace desktop {

// What the program was asked to do on its command line, read as every shell reads it
// (cli::readWindowOptions). Qt's own standard options (-platform, -style, -reverse, ...) are let
// through for Qt, with their values; the zoom left to the screen is its pixel ratio.
struct CommandLine : cli::WindowOptions {
    // Qt's -display option: the X display to open instead of DISPLAY's; empty when not given.
    std::string display;
};

// The arguments without the program's name.
CommandLine parseCommandLine(std::span<const std::string_view> args);

std::string usage();

} // namespace desktop
