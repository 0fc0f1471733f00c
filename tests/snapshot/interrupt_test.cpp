// mosfet-snapshot stopped by SIGINT, SIGTERM or SIGHUP at random moments: it leaves no temporary
// file behind, the file it replaces is either the old one or the whole new picture, and it ends
// by the signal, as the shell expects; a signal it was started with ignored stays ignored.
#include "command_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace {

using snapshottest::SnapshotCommand;
using snapshottest::slurp;
namespace fs = std::filesystem;

// Waits until a hidden file appears in the watched directory, at most a second.
void awaitTemporaryFile(int watch) {
    std::array<char, 4096> events{};
    pollfd waiting{watch, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < deadline && ::poll(&waiting, 1, 1000) > 0) {
        const ::ssize_t length = ::read(watch, events.data(), events.size());
        for (::ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            if (event->len > 0 && event->name[0] == '.') {
                return;
            }
            at += static_cast<::ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

// A signal that the command was started with ignored (SIGHUP under nohup) stays ignored: the
// run is not ended by it, and writes its whole picture. The picture goes into a pipe that holds
// less than it, and the signal is sent once the first bytes are there: by then the handlers for
// the other two signals are in place, and the command, blocked on the full pipe, is still running.
TEST_F(SnapshotCommand, IgnoredSignalsStayIgnored) {
    for (const int ignored : {SIGINT, SIGTERM, SIGHUP}) {
        int out[2];
        ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
        const int capacity = ::fcntl(out[0], F_SETPIPE_SZ, 4096);
        ASSERT_GT(capacity, 0);
        const pid_t child = snapshottest::startCommand(
            {{"--drain", "4", "--zoom", "2", "-"}, directory, out[1], -1, ignored});
        ASSERT_GT(child, 0);
        ::close(out[1]);
        pollfd firstBytes{out[0], POLLIN, 0};
        EXPECT_EQ(::poll(&firstBytes, 1, 60000), 1) << "signal " << ignored << ": no output";
        ::kill(child, ignored);
        std::string picture;
        std::array<char, 4096> buffer{};
        for (::ssize_t length = 0; (length = ::read(out[0], buffer.data(), buffer.size())) > 0;) {
            picture.append(buffer.data(), static_cast<std::size_t>(length));
        }
        ::close(out[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "signal " << ignored << ": status " << status;
        EXPECT_TRUE(picture.starts_with("\x89PNG")) << "signal " << ignored;
        // Larger than the pipe: the command cannot have ended before the signal came.
        EXPECT_GT(picture.size(), static_cast<std::size_t>(capacity)) << "signal " << ignored;
    }
}

// Half the runs are stopped at any moment of the run, half just after the temporary file was
// created, while it is written and flushed: the moments that once left it behind.
TEST_F(SnapshotCommand, SignalsLeaveNoTemporaryFile) {
    // In the build tree rather than a temporary folder, which may be in memory: on a disk the
    // flush before the rename keeps the temporary file there long enough to be caught.
    fs::remove_all(directory);
    directory = fs::path(MOSFET_SCRATCH) / ("interrupt-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);

    constexpr int Runs = 60;
    constexpr std::array Signals{SIGINT, SIGTERM, SIGHUP};
    const std::vector<std::string> args{"--drain", "5", "--gate", "-1", "out.png"};
    ASSERT_EQ(run(args).status, 0);
    const std::string picture = slurp(directory / "out.png");
    const std::string old = "the old picture";

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, directory.c_str(), IN_CREATE), 0);
    int caughtWriting = 0;
    for (int runIndex = 0; runIndex < Runs; ++runIndex) {
        std::ofstream(directory / "out.png", std::ios::binary | std::ios::trunc) << old;
        const int signal = Signals[runIndex % Signals.size()];
        const bool atTemporaryFile = runIndex % 2 == 1;
        const std::string what = "run " + std::to_string(runIndex) + " (seed " +
                                 std::to_string(seed) + ", signal " + std::to_string(signal) +
                                 (atTemporaryFile ? ", at the temporary file)" : ")");

        const pid_t child = snapshottest::startCommand({args, directory});
        ASSERT_GT(child, 0);
        if (atTemporaryFile) {
            awaitTemporaryFile(watch);
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution(0, 1000)(random)));
        } else {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution(0, 250000)(random)));
        }
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child) << what;
        std::array<char, 4096> drained{};
        while (::read(watch, drained.data(), drained.size()) > 0) {
        }

        EXPECT_TRUE((WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
                    (WIFSIGNALED(status) && WTERMSIG(status) == signal))
            << what << ": status " << status;
        EXPECT_EQ(files(), std::vector<fs::path>{"out.png"}) << what;
        const std::string left = slurp(directory / "out.png");
        EXPECT_TRUE(left == old || left == picture) << what << ": a partial file";
        caughtWriting += atTemporaryFile && WIFSIGNALED(status) && left == old ? 1 : 0;
    }
    ::close(watch);
    RecordProperty("runs_stopped_while_writing", caughtWriting);
    // Without a run stopped between the temporary file's creation and its rename, the test
    // would show nothing.
    EXPECT_GT(caughtWriting, 0) << "no run was stopped while the picture was being written";
}

} // namespace
