#pragma once

#include "pictures/language.h"

#include <span>
#include <string>
#include <string_view>

namespace snapshot {

// What the output holds: a still picture, or the panel moving for a while.
enum class Format { Png, Gif };

// What mosfet-snapshot is asked to draw, in the window's own terms.
struct Options {
    int drain = 0;    // the drain step, 0..8: the drain-source voltage in volts
    int gateStep = 0; // the gate step, -4..1: -4 V .. 0 V, and 1 for +2 V
    long ticks = 0;   // animation timer periods before the picture is taken
    int zoom = 1;     // screen pixels per pixel of the panel
    Format format = Format::Png;
    int seconds = 5;  // how long an animation runs
    // The language of the display's texts: the title and the chart's region names.
    pictures::Language language = pictures::Language::Czech;
    std::string output; // "-" for standard output

    bool toStandardOutput() const { return output == "-"; }

    friend bool operator==(const Options&, const Options&) = default;
};

struct ParseResult {
    enum class Kind { Run, Help, Version, Error };
    Kind kind = Kind::Error;
    Options options;
    // Help: the usage text. Version: empty. Error: one line, without a newline, that names the argument and
    // says what is allowed; what the user typed appears in it escaped (cli::escaped).
    std::string message;
    // What the program exits with when it does not run: 0 after help or the version (unless they
    // cannot be written), 2 for a bad command line.
    int exitStatus = 0;
};

// The command line without the program's name (argv[0]).
ParseResult parseOptions(std::span<const std::string_view> args);

// Several lines, ending in a newline.
std::string usage();

// The program's name and version, and a newline.
std::string version();

} // namespace snapshot
