// mosfet-snapshot: writes what the window's panel shows at a given setting as a PNG file, or the
// panel moving from there on as an animated GIF, to a file or standard output, without any
// display.
#include "animation.h"
#include "app/display.h"
#include "cli/escaped.h"
#include "cli/standard_output.h"
#include "image_files/png_file.h"
#include "image_files/signal_cleanup.h"
#include "options.h"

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

// The file's bytes: the still picture as PNG, or the animation as GIF.
std::vector<std::uint8_t> encode(const snapshot::Options& options) {
    const app::Setting setting{options.drain, options.gateStep, options.ticks, options.language};
    if (options.format == snapshot::Format::Gif) {
        return snapshot::animationGif(setting, options.seconds, options.zoom);
    }
    return image_files::encodePng(app::pictureAt(setting), options.zoom);
}

int write(const std::vector<std::uint8_t>& bytes, const std::string& output) {
    if (output == "-") {
        if (const int error = image_files::writeAll(STDOUT_FILENO, bytes); error != 0) {
            std::cerr << Program << ": cannot write to standard output: "
                      << std::generic_category().message(error) << '\n';
            return 1;
        }
        return 0;
    }
    const image_files::WriteResult written = image_files::replaceFile(output, bytes);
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
    // Before the walk and the ticks, which take a second at the largest --ticks: a name that cannot
    // take the picture fails at once. The write checks again.
    if (!options.toStandardOutput()) {
        if (const image_files::WriteResult ready = image_files::checkReplaceable(options.output);
            !ready.ok) {
            return cannotWrite(options.output, ready.reason);
        }
    }
    image_files::removeTemporaryFileOnSignals();
    std::vector<std::uint8_t> bytes;
    try {
        bytes = encode(options);
    } catch (const app::Unreachable& error) {
        std::cerr << Program << ": " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << Program << ": cannot encode the picture: " << error.what() << '\n';
        return 1;
    }
    return write(bytes, options.output);
}
