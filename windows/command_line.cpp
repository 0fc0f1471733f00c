#include "command_line.h"

namespace windows {

namespace {

// Windows has no standard options of its own for a window program: every other "-" argument is
// an unknown option.
const cli::WindowShell Shell{"monitor", "the monitor's\nscale factor", {}, {}};

} // namespace

std::string usage() {
    return cli::windowUsage(Shell);
}

CommandLine parseCommandLine(std::span<const std::string_view> args) {
    return cli::readWindowOptions(args, Shell);
}

} // namespace windows
