#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct CommandOutcome {
    int status = -1;     // the exit status, -1 when the command did not end by exiting
    bool killed = false; // ended by a signal (an abort, say)
    std::string out;
    std::string err;
};

// Runs a program with the arguments, in the working directory given, with the environment of
// this process changed by `environment` ("NAME=value" sets, "NAME" alone removes), and with core
// files allowed when asked for; waits for it and collects what it printed.
CommandOutcome runCommand(const std::string& program, const std::vector<std::string>& args,
                          const std::vector<std::string>& environment = {},
                          const std::filesystem::path& workingDirectory = {},
                          bool allowCoreFiles = false);

} // namespace testsupport
