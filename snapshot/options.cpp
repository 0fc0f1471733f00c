/*
 * Turns the command line into a ParseResult and writes the help text. A request for help or the
 * version is answered first; otherwise one pass over the arguments stores option values and
 * collects output names. The functions that take a value report trouble as a message, empty on
 * success, and the first message ends the parse. Checks that depend on several arguments wait
 * until the pass is over: the number of outputs, the format against the name's ending, and
 * --seconds against the format.
 */
#include "options.h"

#include "cli/escaped.h"
#include "cli/language_option.h"
#include "cli/options.h"
#include "cli/questions.h"
#include "cli/usage.h"
#include "render/zoom.h"
#include "simulation/selector_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace snapshot {

namespace {

constexpr std::string_view Program = "mosfet-snapshot";
constexpr int BadCommandLine = 2;

// The options that take a whole number within a range.
struct NumberOption {
    std::string_view name;
    long low;
    long high;
    // Called after the range check, so the narrowing casts to int in the table below cannot lose
    // anything. The lambdas capture nothing, which lets them convert to this plain function
    // pointer.
    void (*store)(Options&, long);
};
// A new entry is parsed without further code, but the help text is separate: usage() writes the
// limits of --ticks and --seconds out as literals, so a change here has to be repeated there.
constexpr std::array NumberOptions{
    NumberOption{"--drain", simulation::DrainStepMin, simulation::DrainStepMax,
                 [](Options& options, long value) { options.drain = static_cast<int>(value); }},
    NumberOption{"--ticks", 0, 1000000,
                 [](Options& options, long value) { options.ticks = value; }},
    NumberOption{"--zoom", render::MinZoom, render::MaxZoom,
                 [](Options& options, long value) { options.zoom = static_cast<int>(value); }},
    NumberOption{"--seconds", 1, 60,
                 [](Options& options, long value) { options.seconds = static_cast<int>(value); }},
};
// Must match the spelling in NumberOptions, since parseOptions compares the name with it to notice
// that a time was given.
constexpr std::string_view SecondsOption = "--seconds";
constexpr std::string_view GateOption = "--gate";
constexpr std::string_view FormatOption = "--format";
constexpr std::array<std::string_view, 2> QuestionOptions{"--help", "--version"};
constexpr std::string_view EndOfOptions = "--";

// The endings of other image types' files. A PNG or GIF file under such a name would not be what
// its name says: viewers that go by the name refuse it, and a worksheet tool may convert it
// wrongly.
constexpr std::array<std::string_view, 25> OtherImageEndings{
    ".jpg",  ".jpeg", ".jpe", ".jfif", ".jif", ".bmp", ".dib", ".webp",
    ".tif",  ".tiff", ".ico", ".svg",  ".svgz", ".avif", ".heic", ".heif", ".jxl",
    ".jp2",  ".tga",  ".ppm", ".pgm",  ".pbm", ".pnm",  ".xpm",  ".pcx"};

ParseResult error(std::string_view message) {
    ParseResult result;
    result.kind = ParseResult::Kind::Error;
    result.message = std::string(Program) + ": " + std::string(message);
    result.exitStatus = BadCommandLine;
    return result;
}

// An empty message when the value was taken.
std::string setNumber(const NumberOption& option, const cli::GivenOption& given, Options& options) {
    long number = 0;
    // The option is stored on an empty message alone, so a refused value leaves the earlier
    // setting untouched.
    std::string problem = cli::readWholeNumber(given, option.low, option.high, number);
    if (problem.empty()) {
        option.store(options, number);
    }
    return problem;
}

std::string setFormat(const cli::GivenOption& given, Options& options) {
    // The match is case-sensitive: "GIF" is refused here, although a file name may end in ".GIF".
    if (given.value == "png" || given.value == "gif") {
        options.format = given.value == "gif" ? Format::Gif : Format::Png;
        return {};
    }
    return given.given() + ": not a format; png or gif";
}

// The user types volts but the step is stored: 2 finds the top setting and stores step 1, while 1
// is a whole number without a setting and is refused.
std::string setGate(const cli::GivenOption& given, Options& options) {
    long volts = 0;
    const cli::NumberError parsed = cli::parseWholeNumber(given.value, volts);
    if (parsed == cli::NumberError::Malformed) {
        return given.given() + ": not a whole number; the gate settings are " +
               simulation::gateSpellings(" and ");
    }
    const simulation::GateSetting* setting = simulation::gateSettingOfVolts(volts);
    // Looking at the pointer alone would not do: volts starts at 0, which is itself a setting, so
    // an out-of-range number could pass for 0 V.
    if (parsed == cli::NumberError::OutOfRange || setting == nullptr) {
        return given.given() + ": not a setting; the gate settings are " +
               simulation::gateSpellings(" and ");
    }
    options.gateStep = setting->step;
    return {};
}

// The name's last extension, in lower case: ".JPG" and ".jpg" are the same type to a viewer. A
// name that is nothing but an extension (".gif") counts as one: whoever types it names the type,
// not a hidden file.
std::string lowerCaseExtension(std::string_view name) {
    // Cutting off the directories first keeps a dot in one of them from counting: "shots.v2/out"
    // has no extension. The result includes its dot, so "a.b.PNG" gives ".png".
    const std::size_t slash = name.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    std::string extension(base.substr(dot));
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII bytes; hence the unsigned char parameter.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool namesAnotherImageType(std::string_view name) {
    const std::string extension = lowerCaseExtension(name);
    return std::find(OtherImageEndings.begin(), OtherImageEndings.end(), extension) !=
           OtherImageEndings.end();
}

// The names the user gave, escaped, for a message.
std::string joined(const std::vector<std::string_view>& items) {
    std::string text;
    for (const std::string_view item : items) {
        text += (text.empty() ? "" : ", ") + cli::escaped(item);
    }
    return text;
}

} // namespace

ParseResult parseOptions(std::span<const std::string_view> args) {
    switch (cli::askedQuestion(args)) {
    case cli::Question::Help: {
        ParseResult help;
        help.kind = ParseResult::Kind::Help;
        help.message = usage();
        return help;
    }
    // The message stays empty; the caller prints version() itself.
    case cli::Question::Version: {
        ParseResult version;
        version.kind = ParseResult::Kind::Version;
        return version;
    }
    case cli::Question::None:
        break;
    }

    Options options;
    // Every name is kept instead of stopping at the second, so that the message can list them all.
    std::vector<std::string_view> outputs;
    bool optionsOver = false;
    bool secondsGiven = false;
    std::string formatGiven; // as typed, for a message

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" stands for standard output, as with most programs.
        if (optionsOver || arg.size() < 2 || arg.front() != '-') {
            outputs.push_back(arg);
            continue;
        }
        // Tested after optionsOver, so a second "--" is taken as a file name.
        if (arg == EndOfOptions) {
            optionsOver = true;
            continue;
        }
        const std::string_view name = cli::optionName(arg);
        if (std::find(QuestionOptions.begin(), QuestionOptions.end(), name) !=
            QuestionOptions.end()) {
            return error(cli::escaped(arg) + ": " + std::string(name) + " takes no value");
        }
        const auto number =
            std::find_if(NumberOptions.begin(), NumberOptions.end(),
                         [name](const NumberOption& option) { return option.name == name; });
        // Comes before the value is fetched, so a misspelt option is reported as unknown, not as
        // lacking a value.
        if (number == NumberOptions.end() && name != GateOption && name != FormatOption &&
            name != cli::LanguageOption) {
            return error(cli::unknownOption(name));
        }
        // In the form "--drain 5" the value is the next argument, and i has to move past it here,
        // or the loop would take the 5 for an output name.
        const cli::GivenOption given = cli::takeOption(args, i);
        if (given.value.empty()) {
            return error(cli::missingValue(name));
        }
        // The check for unknown names leaves the language as the last case. A number, gate or
        // format option given twice overwrites its earlier value, so the later one counts.
        const std::string problem =
            number != NumberOptions.end() ? setNumber(*number, given, options)
            : name == GateOption          ? setGate(given, options)
            : name == FormatOption        ? setFormat(given, options)
                                          : cli::readLanguage(given, options.language);
        if (!problem.empty()) {
            return error(problem);
        }
        // Recorded separately because options.seconds cannot show it: 5 may be the default or
        // typed.
        secondsGiven = secondsGiven || name == SecondsOption;
        if (name == FormatOption) {
            // Being non-empty also marks that --format was given, which options.format cannot
            // tell, as Png is its default.
            formatGiven = given.given();
        }
    }

    if (outputs.empty()) {
        return error("no output file given");
    }
    if (outputs.size() > 1) {
        return error("more than one output file: " + joined(outputs));
    }
    const std::string_view output = outputs.front();
    if (namesAnotherImageType(output)) {
        return error(cli::escaped(output) + ": the picture is a PNG file and the animation a GIF "
                                            "file; give it a name that ends in .png or .gif");
    }
    // The name's extension decides the format; --format speaks for standard output and for names
    // that say nothing, and must agree with a name that does.
    const std::string extension = output == "-" ? std::string() : lowerCaseExtension(output);
    if (extension == ".png" || extension == ".gif") {
        const Format named = extension == ".gif" ? Format::Gif : Format::Png;
        // With "--format png out.gif" the two disagree and the parse fails. With "out.gif" alone
        // the format is still the default Png, so the comparison has to be skipped.
        if (!formatGiven.empty() && options.format != named) {
            return error(formatGiven + ": " + cli::escaped(output) + " names a " +
                         (named == Format::Gif ? "GIF" : "PNG") + " file");
        }
        options.format = named;
    }
    // Has to follow the choice by name: "--seconds 10 out.gif" becomes Gif just above and passes,
    // whereas "--seconds 10 -" stays Png and fails unless --format gif is added.
    if (secondsGiven && options.format != Format::Gif) {
        return error(std::string(SecondsOption) +
                     ": only an animation runs for a time; give a name that ends in .gif");
    }
    ParseResult run;
    run.kind = ParseResult::Kind::Run;
    run.options = options;
    // A copy, so the result does not depend on the argument views.
    run.options.output = std::string(output);
    run.exitStatus = 0;
    return run;
}

std::string usage() {
    constexpr std::array<std::string_view, 3> Synopses{
        "[--drain VOLTS] [--gate VOLTS] [--ticks N] [--zoom N] [--language L] OUT.png",
        "[--drain VOLTS] [--gate VOLTS] [--ticks N] [--zoom N] [--language L]\n"
        "                       [--seconds S] OUT.gif",
        "--help | --version"};
    const std::string drain = "drain-source voltage, a whole number from " +
                              std::to_string(simulation::DrainStepMin) + " to " +
                              std::to_string(simulation::DrainStepMax) + " (default 0)";
    const std::string gate =
        "gate-source voltage: " + simulation::gateSpellings(" or ") + " (default 0)";
    const std::string zoom = "screen pixels per pixel of the window, " +
                             std::to_string(render::MinZoom) + " to " +
                             std::to_string(render::MaxZoom) + " (default 1)";
    // Inside this function the name hides the struct Options. The defaults quoted in the texts
    // repeat that struct's member initialisers and must be changed along with them.
    const std::array<cli::OptionHelp, 10> Options{{
        {"--drain VOLTS", drain},
        {"--gate VOLTS", gate},
        {"--ticks N", "animation timer periods to let pass first, 0 to 1000000\n(default 0)"},
        {"--zoom N", zoom},
        {"--seconds S", "how long the animation runs, 1 to 60 (default 5)"},
        {"--format F", "png or gif, for standard output ('-') or a name that does\nnot end in .png "
                       "or .gif (default png)"},
        cli::LanguageHelp,
        {"--help, -h", "show this help and exit"},
        {"--version", "show the version and exit"},
        {"--", "end of the options, for a file name that starts with '-'"},
    }};
    return cli::formatUsage(
        {Program, Synopses,
         "Writes what the window shows, selectors and all, as a PNG file; or, as an\n"
         "animated GIF, the display moving from there on, one frame per period of its\n"
         "animation timer.",
         Options,
         "Either form works: --drain 5 or --drain=5. OUT may be '-' for standard output\n"
         "(./- is a file named '-'). An existing file is replaced whole and keeps its\n"
         "permissions, unless you may not write it (a read-only file is kept); through\n"
         "a symbolic link, the file it leads to is replaced.\n"
         "\n"
         "Example: mosfet-snapshot --drain 6 --gate 0 --seconds 10 pinch-off.gif"});
}

std::string version() {
    // MOSFET_VERSION is a name this file does not define itself; it has to come from the build or
    // a header.
    return cli::versionText(Program, MOSFET_VERSION);
}

} // namespace snapshot
