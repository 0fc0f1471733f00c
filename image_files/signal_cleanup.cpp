#include "signal_cleanup.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace image_files {

namespace {

constexpr int CleanedUpSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler reads. It runs on this thread between two instructions of anything else, so
// it only reads the record while `recorded` says that it is whole, and only calls unlinkat,
// signal and raise, which are async-signal-safe.
std::atomic<bool> recorded{false};
int recordedDirectory = -1;
char recordedName[NAME_MAX + 1];
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void removeAndEnd(int signalNumber) {
    const int savedErrno = errno;
    if (recorded.load()) {
        ::unlinkat(recordedDirectory, recordedName, 0);
        recorded.store(false);
    }
    // The signal stays blocked until the handler returns; then, with its default action back,
    // it ends the process.
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
    errno = savedErrno;
}

// The three signals held back for the life of the object.
class BlockedSignals {
public:
    BlockedSignals() {
        sigset_t blocked;
        ::sigemptyset(&blocked);
        for (const int signalNumber : CleanedUpSignals) {
            ::sigaddset(&blocked, signalNumber);
        }
        ::pthread_sigmask(SIG_BLOCK, &blocked, &saved_);
    }
    ~BlockedSignals() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

private:
    sigset_t saved_{};
};

} // namespace

void removeTemporaryFileOnSignals() {
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    ::sigemptyset(&action.sa_mask);
    for (const int signalNumber : CleanedUpSignals) {
        ::sigaddset(&action.sa_mask, signalNumber);
    }
    for (const int signalNumber : CleanedUpSignals) {
        struct sigaction current {};
        if (::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(signalNumber, &action, nullptr);
    }
}

namespace temporary_file {

int create(int directory, const char* name, mode_t mode) {
    if (std::strlen(name) > NAME_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    int descriptor = -1;
    int error = 0;
    {
        const BlockedSignals blocked;
        descriptor =
            ::openat(directory, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        error = errno;
        if (descriptor >= 0) {
            recordedDirectory = directory;
            std::strcpy(recordedName, name);
            recorded.store(true);
        }
    }
    // Unblocking may touch errno; the caller reads the open's.
    errno = error;
    return descriptor;
}

int renameTo(int directory, const char* name, const char* target) {
    const BlockedSignals blocked;
    if (::renameat(directory, name, directory, target) != 0) {
        return errno;
    }
    recorded.store(false);
    return 0;
}

void remove(int directory, const char* name) {
    const BlockedSignals blocked;
    ::unlinkat(directory, name, 0);
    recorded.store(false);
}

} // namespace temporary_file

} // namespace image_files
