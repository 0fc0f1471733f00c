#pragma once

#include <span>
#include <string_view>

namespace cli {

// What a command is asked about itself instead of being asked to run.
enum class Question { None, Help, Version };

// --help or -h anywhere before "--" asks for the usage, else --version for the version: either
// wins over anything else on the line, a mistake included, so that a user who asks gets the
// answer. After "--" they are plain arguments. The arguments are without the program's name.
Question askedQuestion(std::span<const std::string_view> args);

} // namespace cli
