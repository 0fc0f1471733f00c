// mosfet-snapshot: writes what the window's panel shows at a given setting as a PNG file, or to
// standard output, without any display.
#include "cli/escaped.h"
#include "cli/standard_output.h"
#include "options.h"
#include "pictures/png_file.h"
#include "pictures/signal_cleanup.h"
#include "render/zoom.h"
#include "snapshot.h"

#include <unistd.h>

#include <exception>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr std::string_view Program = "mosfet-snapshot";

int cannotWrite(const std::string& output, std::string_view reason) {
    std::cerr << Program << ": cannot write " << cli::escaped(output) << ": " << reason << '\n';
    return 1;
}

int writePicture(const pictures::Image& picture, const std::string& output) {
    if (output == "-") {
        std::vector<std::uint8_t> png;
        try {
            png = png_file::encodePng(picture);
        } catch (const std::exception& error) {
            std::cerr << Program << ": cannot encode the picture: " << error.what() << '\n';
            return 1;
        }
        if (const int error = png_file::writeAll(STDOUT_FILENO, png); error != 0) {
            std::cerr << Program << ": cannot write to standard output: "
                      << std::generic_category().message(error) << '\n';
            return 1;
        }
        return 0;
    }
    const png_file::WriteResult written = png_file::writePngFile(picture, output);
    return written.ok ? 0 : cannotWrite(output, written.reason);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const snapshot::ParseResult parsed = snapshot::parseOptions(args);
    switch (parsed.kind) {
    case snapshot::ParseResult::Kind::Help:
        return cli::printAnswer(Program, parsed.message);
    case snapshot::ParseResult::Kind::Version:
        return cli::printAnswer(Program, snapshot::version());
    case snapshot::ParseResult::Kind::Error:
        std::cerr << parsed.message << '\n';
        return parsed.exitStatus;
    case snapshot::ParseResult::Kind::Run:
        break;
    }
    const snapshot::Options& options = parsed.options;
    // Before the walk and the ticks, which take seconds at a large --ticks: a name that cannot
    // take the picture fails at once. The write checks again.
    if (!options.toStandardOutput()) {
        if (const png_file::WriteResult ready = png_file::checkReplaceable(options.output);
            !ready.ok) {
            return cannotWrite(options.output, ready.reason);
        }
    }
    png_file::removeTemporaryFileOnSignals();
    try {
        const pictures::Image panel =
            snapshot::takeSnapshot({options.drain, options.gateStep, options.ticks, options.language});
        return writePicture(render::enlarged(panel, options.zoom), options.output);
    } catch (const snapshot::Unreachable& error) {
        std::cerr << Program << ": " << error.what() << '\n';
        return 1;
    }
}
