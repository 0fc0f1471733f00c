#pragma once

#include "cli/window_options.h"

#include <span>
#include <string>
#include <string_view>

namespace windows {

// What mosfet.exe was asked to do on its command line, the arguments in UTF-8, read as every
// shell reads it (cli::readWindowOptions); the zoom left to the monitor is its scale factor.
using CommandLine = cli::WindowOptions;

// The arguments without the program's name.
CommandLine parseCommandLine(std::span<const std::string_view> args);

std::string usage();

} // namespace windows
