#include "png_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <span>
#include <system_error>
#include <vector>

namespace png_file {

namespace {

// Enough tries to step over temporary files left behind by a killed process of the same id.
constexpr int CreateAttempts = 100;
// Keeps the temporary file's name within the file system's name limit for any target name.
constexpr std::size_t NameStemLimit = 64;

WriteResult failure(int error) {
    return {false, std::generic_category().message(error)};
}

// A hidden name beside the target that no other writer in this process (counter) or another
// (process id) picks at the same time; creation with O_EXCL settles the rest.
std::filesystem::path temporaryPath(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const std::string stem = target.filename().string().substr(0, NameStemLimit);
    const std::string name = "." + stem + "." + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1)) + ".tmp";
    return target.parent_path() / name;
}

// The new file until it has been renamed over the target: closed and removed on every other way
// out.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }

    // 0, or the errno of the failed creation.
    int create(const std::filesystem::path& target) {
        for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
            const std::filesystem::path candidate = temporaryPath(target);
            // 0666 as for any new file: the umask takes off what the user keeps to themselves.
            descriptor_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ >= 0) {
                path_ = candidate;
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }

    int write(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const ::ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
        return 0;
    }

    // Before the rename, so that a crash right after it cannot leave the new name on a file
    // whose data never reached the disk.
    int sync() {
        while (::fsync(descriptor_) != 0) {
            if (errno != EINTR) {
                return errno;
            }
        }
        return 0;
    }

    // A close may report a write that failed late (on a network file system, say). Linux
    // releases the descriptor even then, so it is never closed twice.
    int close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0 ? 0 : errno;
    }

    int renameTo(const std::filesystem::path& target) {
        if (std::rename(path_.c_str(), target.c_str()) != 0) {
            return errno;
        }
        path_.clear();
        return 0;
    }

private:
    int descriptor_ = -1;
    std::filesystem::path path_;
};

} // namespace

WriteResult writePngFile(const pictures::Image& image, const std::filesystem::path& path) {
    if (path.empty()) {
        return failure(ENOENT);
    }
    std::error_code statusError;
    // "out/" names a directory whether or not it exists yet.
    if (!path.has_filename() || std::filesystem::is_directory(path, statusError)) {
        return failure(EISDIR);
    }

    std::vector<std::uint8_t> png;
    try {
        png = encodePng(image);
    } catch (const std::exception& error) {
        return {false, error.what()};
    }

    TemporaryFile file;
    if (const int error = file.create(path); error != 0) {
        return failure(error);
    }
    if (const int error = file.write(png); error != 0) {
        return failure(error);
    }
    if (const int error = file.sync(); error != 0) {
        return failure(error);
    }
    if (const int error = file.close(); error != 0) {
        return failure(error);
    }
    if (const int error = file.renameTo(path); error != 0) {
        return failure(error);
    }
    return {true, {}};
}

} // namespace png_file
