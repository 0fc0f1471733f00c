/*
 * Runs a program in a forked child whose output goes to two temporary files, waits for it, then
 * reads the files into the outcome and deletes them. With files instead of pipes, the child cannot
 * block on a full pipe while the parent waits. Directory, environment and core limit are changed
 * only in the child, so the calling process keeps its own.
 */
#include "run_command.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testsupport {

namespace {

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

CommandOutcome runCommand(const std::string& program, const std::vector<std::string>& args,
                          const std::vector<std::string>& environment,
                          const std::filesystem::path& workingDirectory, bool allowCoreFiles) {
    // Named after this process, so calls in one process share the file names and must not overlap.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("run-command-" + std::to_string(::getpid()));
    const std::filesystem::path outFile = scratch.string() + ".out";
    const std::filesystem::path errFile = scratch.string() + ".err";
    std::vector<std::string> command{program};
    command.insert(command.end(), args.begin(), args.end());

    const pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe work from here on would be the rule in a threaded parent; the
        // tests that call this run no other threads while it forks.
        if (!freopen(outFile.c_str(), "w", stdout) || !freopen(errFile.c_str(), "w", stderr)) {
            // _exit skips the exit handlers and stdio buffers copied from the parent, which would
            // otherwise run or be written twice.
            _exit(126);
        }
        // Comes before execv, so a relative program path is looked up from the new directory.
        if (!workingDirectory.empty() && ::chdir(workingDirectory.c_str()) != 0) {
            _exit(126);
        }
        for (const std::string& change : environment) {
            // Splits at the first equals sign: "A=b=c" sets A to "b=c".
            const auto equals = change.find('=');
            if (equals == std::string::npos) {
                ::unsetenv(change.c_str());
            } else {
                ::setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
            }
        }
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = allowCoreFiles ? RLIM_INFINITY : 0;
        ::setrlimit(RLIMIT_CORE, &limit);
        std::vector<char*> argv;
        for (std::string& arg : command) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        // Reached only when execv fails.
        _exit(127);
    }
    CommandOutcome outcome;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child) {
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.killed = WIFSIGNALED(status);
    }
    outcome.out = slurp(outFile);
    outcome.err = slurp(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return outcome;
}

} // namespace testsupport
