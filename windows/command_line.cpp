#include "command_line.h"

#include "cli/escaped.h"
#include "cli/language_option.h"
#include "cli/questions.h"
#include "cli/usage.h"
#include "desktop/command_line.h"

#include <array>
#include <charconv>
#include <optional>

namespace windows {

namespace {

// The zoom's limits are the desktop edition's.
constexpr int MaxZoom = desktop::MaxZoom;

CommandLine failure(std::string message) {
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.message = "mosfet: " + std::move(message) + "; see 'mosfet --help'";
    result.exitStatus = 2;
    return result;
}

bool readZoom(std::string_view text, int& zoom) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, zoom);
    return error == std::errc{} && stop == end && zoom >= 1 && zoom <= MaxZoom;
}

// The value of an option given as "--name value" or "--name=value"; false when it has none.
bool optionValue(std::span<const std::string_view> args, std::size_t& i, std::string_view name,
                 std::string_view& value) {
    const std::string_view arg = args[i];
    if (arg == name) {
        if (i + 1 == args.size()) {
            return false;
        }
        value = args[++i];
        return true;
    }
    value = arg.substr(name.size() + 1);
    return !value.empty();
}

bool isOption(std::string_view arg, std::string_view name) {
    return arg == name ||
           (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

} // namespace

std::string usage() {
    constexpr std::array<std::string_view, 2> Synopses{"[--zoom N] [--fullscreen] [--language L]",
                                                       "--help | --version"};
    constexpr std::array<cli::OptionHelp, 5> Options{{
        {"--zoom N", "show every pixel of the display as an N x N block of screen\n"
                     "pixels, N a whole number from 1 to 8 (default: the monitor's\n"
                     "scale factor, rounded down)"},
        {"--fullscreen", "open full screen, enlarged as far as the monitor allows\n"
                         "(F11 switches between full screen and the window,\n"
                         "Escape leaves full screen)"},
        cli::LanguageHelp,
        {"--help, -h", "show this help and exit"},
        {"--version", "show the version and exit"},
    }};
    return cli::formatUsage({"mosfet",
                             Synopses,
                             "An interactive teaching display of a depletion-type N-channel "
                             "MOSFET.",
                             Options,
                             {}});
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
        std::string_view value;
        if (arg == "--fullscreen") {
            result.fullscreen = true;
        } else if (isOption(arg, "--zoom")) {
            if (!optionValue(args, i, "--zoom", value)) {
                return failure("--zoom needs a value, a whole number from 1 to 8");
            }
            if (!readZoom(value, result.zoom)) {
                return failure("--zoom " + cli::escaped(value) +
                               ": not a whole number from 1 to 8");
            }
        } else if (isOption(arg, cli::LanguageOption)) {
            if (!optionValue(args, i, cli::LanguageOption, value)) {
                return failure("--language needs a value, cs or en");
            }
            const std::optional<pictures::Language> language = pictures::languageOfCode(value);
            if (!language) {
                return failure(cli::languageRefused("--language " + cli::escaped(value)));
            }
            result.language = *language;
        } else if (arg.size() > 1 && arg.front() == '-') {
            return failure("unknown option '" + cli::escaped(arg) + "'");
        } else {
            return failure("unexpected argument '" + cli::escaped(arg) + "'");
        }
    }
    return result;
}

} // namespace windows
