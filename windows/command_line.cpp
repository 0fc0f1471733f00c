#include "command_line.h"

#include "app/commands.h"
#include "cli/escaped.h"
#include "cli/language_option.h"
#include "cli/options.h"
#include "cli/questions.h"
#include "cli/usage.h"
#include "render/zoom.h"

#include <array>

namespace windows {

namespace {

constexpr std::string_view ZoomOption = "--zoom";

CommandLine failure(std::string message) {
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.message = "mosfet: " + std::move(message) + "; see 'mosfet --help'";
    result.exitStatus = 2;
    return result;
}

} // namespace

std::string usage() {
    static const std::string keys = commands::keysHelp();
    constexpr std::array<std::string_view, 2> Synopses{
        "[--zoom N] [--fullscreen] [--language L] [--readings]", "--help | --version"};
    const std::string zoom = "show every pixel of the display as an N x N block of screen\n"
                             "pixels, N a whole number from " +
                             std::to_string(render::MinZoom) + " to " +
                             std::to_string(render::MaxZoom) +
                             " (default: the monitor's\nscale factor, rounded down)";
    const std::array<cli::OptionHelp, 6> Options{{
        {"--zoom N", zoom},
        {"--fullscreen", "open full screen, enlarged as far as the monitor allows\n"
                         "(F11 switches between full screen and the window,\n"
                         "Escape leaves full screen, Z switches between sharp\n"
                         "pixels and filling the screen)"},
        cli::LanguageHelp,
        {"--readings", "show the drain current, the region and the channel in a\n"
                       "line under the display (R switches it)"},
        {"--help, -h", "show this help and exit"},
        {"--version", "show the version and exit"},
    }};
    return cli::formatUsage({"mosfet", Synopses,
                             "An interactive teaching display of a depletion-type N-channel "
                             "MOSFET.",
                             Options, keys});
}

CommandLine parseCommandLine(std::span<const std::string_view> args) {
    CommandLine result;
    switch (cli::askedQuestion(args)) {
    case cli::Question::Help:
        result.action = CommandLine::Action::Help;
        result.message = usage();
        return result;
    case cli::Question::Version:
        result.action = CommandLine::Action::Version;
        return result;
    case cli::Question::None:
        break;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--fullscreen") {
            result.fullscreen = true;
            continue;
        }
        if (arg == "--readings") {
            result.readings = true;
            continue;
        }
        const std::string_view name = cli::optionName(arg);
        if (name == ZoomOption || name == cli::LanguageOption) {
            const cli::GivenOption given = cli::takeOption(args, i);
            if (given.value.empty()) {
                return failure(cli::missingValue(name));
            }
            long zoom = 0;
            const std::string problem =
                name == ZoomOption
                    ? cli::readWholeNumber(given, render::MinZoom, render::MaxZoom, zoom)
                    : cli::readLanguage(given, result.language);
            if (!problem.empty()) {
                return failure(problem);
            }
            if (name == ZoomOption) {
                result.zoom = static_cast<int>(zoom);
            }
            continue;
        }
        if (arg.size() > 1 && arg.front() == '-') {
            return failure(cli::unknownOption(name));
        }
        return failure("unexpected argument '" + cli::escaped(arg) + "'");
    }
    return result;
}

} // namespace windows
