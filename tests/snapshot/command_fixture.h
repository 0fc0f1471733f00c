#pragma once

// The scratch directory and helpers that the tests of mosfet-snapshot as a command share.
#include "image_files/png_file.h"
#include "support/decode_png.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace snapshottest {

namespace fs = std::filesystem;

using testsupport::CommandOutcome;

inline constexpr const char* Setpriv = "/usr/bin/setpriv";
inline constexpr uid_t Nobody = 65534;
inline constexpr gid_t NoGroup = 65534;

inline std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline drawing::Image decoded(const std::string& bytes) {
    return testsupport::decodePng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

struct Start {
    std::vector<std::string> args;
    std::filesystem::path directory; // the working directory
    int out = -1;                    // the descriptor for standard output; /dev/null where -1
    int err = -1;                    // the same for standard error
    int ignored = 0; // a signal the command starts with ignored (SIGHUP under nohup), or 0
};

// Starts the command and returns at once, with SIGPIPE at its default action unless it is the
// ignored signal. The descriptors given should be close-on-exec, so that only the command's
// standard output and error are left open on them.
inline pid_t startCommand(const Start& how) {
    std::vector<std::string> command{MOSFET_SNAPSHOT};
    command.insert(command.end(), how.args.begin(), how.args.end());
    std::vector<char*> argv;
    for (std::string& arg : command) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null < 0 || ::dup2(how.out >= 0 ? how.out : null, STDOUT_FILENO) < 0 ||
            ::dup2(how.err >= 0 ? how.err : null, STDERR_FILENO) < 0 ||
            ::chdir(how.directory.c_str()) != 0) {
            _exit(126);
        }
        ::signal(SIGPIPE, SIG_DFL);
        if (how.ignored != 0) {
            ::signal(how.ignored, SIG_IGN);
        }
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

// A scratch directory of the test's own, removed with everything in it.
class SnapshotCommand : public testing::Test {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() /
                    ("snapshot-command-" + std::to_string(::getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    // Runs the command in the scratch directory.
    CommandOutcome run(const std::vector<std::string>& args) const {
        return testsupport::runCommand(MOSFET_SNAPSHOT, args, {}, directory);
    }

    // The names in the scratch directory, hidden ones included, in order.
    std::vector<fs::path> files() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(directory)) {
            found.push_back(entry.path().filename());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // Whether the command can be run as a user who is not root: the test's own user when it is
    // not root, else nobody through setpriv.
    static bool canRunAsUser() { return ::geteuid() != 0 || ::access(Setpriv, X_OK) == 0; }
    static uid_t user() { return ::geteuid() != 0 ? ::geteuid() : Nobody; }
    static gid_t userGroup() { return ::geteuid() != 0 ? ::getegid() : NoGroup; }

    struct How {
        bool asUser = false; // as the user of canRunAsUser, else as the test's own
        int cpuSeconds = 0;  // a limit on its processor time; 0 for none
    };

    // Runs the command in the scratch directory. A million ticks take several seconds of
    // processor time, so with a limit of two a run that fails only after its walk ends by
    // SIGXCPU instead.
    CommandOutcome run(const How& how, const std::vector<std::string>& args) const {
        std::vector<std::string> command{
            "-c", how.cpuSeconds > 0
                      ? "ulimit -t " + std::to_string(how.cpuSeconds) + " && exec \"$0\" \"$@\""
                      : "exec \"$0\" \"$@\""};
        if (how.asUser && ::geteuid() == 0) {
            command.insert(command.end(), {Setpriv, "--reuid=" + std::to_string(Nobody),
                                           "--regid=" + std::to_string(NoGroup), "--clear-groups"});
        }
        command.push_back(MOSFET_SNAPSHOT);
        command.insert(command.end(), args.begin(), args.end());
        return testsupport::runCommand("/bin/sh", command, {}, directory);
    }

    drawing::Image snapshot(const std::vector<std::string>& options, const std::string& name) {
        std::vector<std::string> args = options;
        args.push_back((directory / name).string());
        const CommandOutcome outcome = run(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return decoded(slurp(directory / name));
    }

    fs::path directory;
};

} // namespace snapshottest
