#include "replace_file.h"

#include "signal_cleanup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <system_error>

namespace image_files {

namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int MaxLinks = 40;
// Enough tries to step over temporary files left behind by a killed process of the same id.
constexpr int CreateAttempts = 100;
// Keeps the temporary file's name within the file system's name limit for any target name.
constexpr std::size_t NameStemLimit = 64;

// The directory is only searched and written in, never read: a directory that others may drop
// files into without listing it (mode 0733) works too.
#ifdef O_PATH
constexpr int DirectoryFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int DirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

const char* const NotARegularFile = "Not a regular file";
const char* const ChangedMeanwhile = "The path was changed by someone else while it was written";

WriteResult failure(int error) {
    return {false, std::generic_category().message(error)};
}

// The file a path leads to after its symbolic links, or where it would be created. 0, or errno.
int followLinks(const fs::path& path, fs::path& resolved) {
    fs::path current = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            resolved = current; // a new file; a missing directory shows when it is opened
            return 0;
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved = current;
            return 0;
        }
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        ::ssize_t length = 0;
        while ((length = ::readlink(current.c_str(), target.data(), target.size())) >= 0 &&
               static_cast<std::size_t>(length) == target.size()) {
            target.resize(target.size() * 2); // the link grew since lstat
        }
        if (length < 0) {
            return errno;
        }
        target.resize(static_cast<std::size_t>(length));
        const fs::path next(target);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return ELOOP;
}

// The directory holding the resolved file, and the file's name in it.
struct Place {
    fs::path directory;
    std::string name;
};

Place placeOf(const fs::path& resolved) {
    return {resolved.has_parent_path() ? resolved.parent_path() : fs::path("."),
            resolved.filename().string()};
}

// A hidden name beside the target that no other writer in this process (counter) or another
// (process id) picks at the same time; creation with O_EXCL settles the rest.
std::string temporaryName(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    std::string name(".");
    name.append(target, 0, NameStemLimit)
        .append(".")
        .append(std::to_string(::getpid()))
        .append("-")
        .append(std::to_string(counter.fetch_add(1)))
        .append(".tmp");
    return name;
}

class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() { reset(-1); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }
    void reset(int descriptor) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = descriptor;
    }

private:
    int descriptor_ = -1;
};

// What a replaced file keeps.
struct Keep {
    mode_t permissions;
    uid_t owner;
    gid_t group;
};

// Whether what is at `name` in the directory may be replaced: nothing there, or a regular file
// that the user may write, whose permissions and owner then go into `kept`. A file the user may
// not write is refused even where the directory would let it be replaced, as cp and the shell's
// ">" refuse it: a read-only mode is the user's way of saying "keep this". Root may write any
// file, and so replace it.
WriteResult inspect(int directory, const std::string& name, std::optional<Keep>& kept) {
    struct stat existing {};
    if (::fstatat(directory, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? WriteResult{true, {}} : failure(errno);
    }
    if (S_ISDIR(existing.st_mode)) {
        return failure(EISDIR);
    }
    if (S_ISLNK(existing.st_mode)) {
        return {false, ChangedMeanwhile};
    }
    if (!S_ISREG(existing.st_mode)) {
        return {false, NotARegularFile};
    }
    if (::faccessat(directory, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        return failure(errno);
    }
    kept = Keep{static_cast<mode_t>(existing.st_mode & 0777), existing.st_uid, existing.st_gid};
    return {true, {}};
}

// Where the file goes: the directory of the file that the path leads to, held open, the file's
// name in it, and what a replacement keeps of the file there now.
struct Target {
    Descriptor directory;
    std::string name;
    std::optional<Keep> kept;
};

// Fills `target` for the path, or says why nothing may be put there.
WriteResult openTarget(const fs::path& path, Target& target) {
    if (path.empty()) {
        return failure(ENOENT);
    }
    fs::path resolved;
    if (const int error = followLinks(path, resolved); error != 0) {
        return failure(error);
    }
    const Place place = placeOf(resolved);
    // "out/" names a directory whether or not it exists yet.
    if (!resolved.has_filename() || place.name == "." || place.name == "..") {
        return failure(EISDIR);
    }
    target.directory.reset(::open(place.directory.c_str(), DirectoryFlags));
    if (target.directory.get() < 0) {
        return failure(errno);
    }
    target.name = place.name;
    return inspect(target.directory.get(), target.name, target.kept);
}

// The new file until it has been renamed over the target: closed and removed on every other way
// out.
class TemporaryFile {
public:
    explicit TemporaryFile(int directory) : directory_(directory) {}
    ~TemporaryFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        if (!name_.empty()) {
            temporary_file::remove(directory_, name_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // 0, or the errno of the failed creation. A replacement starts private to the user and gets
    // the old file's permissions once it is theirs; a new file gets what the umask leaves of
    // 0666, as any new file does.
    int create(const std::string& target, bool replacing) {
        for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
            const std::string candidate = temporaryName(target);
            descriptor_ =
                temporary_file::create(directory_, candidate.c_str(), replacing ? 0600 : 0666);
            if (descriptor_ >= 0) {
                name_ = candidate;
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }

    int write(std::span<const std::uint8_t> bytes) { return writeAll(descriptor_, bytes); }

    // The owner first: changing it may clear permission bits, so they are set after it. Only
    // root may give a file away, and a user only to a group of their own; what cannot be kept
    // stays the user's.
    int keep(const Keep& kept) {
        if (::fchown(descriptor_, kept.owner, kept.group) != 0) {
            static_cast<void>(::fchown(descriptor_, static_cast<uid_t>(-1), kept.group));
        }
        return ::fchmod(descriptor_, kept.permissions) == 0 ? 0 : errno;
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

    int renameTo(const std::string& target) {
        const int error = temporary_file::renameTo(directory_, name_.c_str(), target.c_str());
        if (error == 0) {
            name_.clear();
        }
        return error;
    }

private:
    int directory_;
    int descriptor_ = -1;
    std::string name_;
};

// Whether the path still leads to the same name in the same directory as when the write began.
bool stillLeadsTo(const fs::path& path, int directory, const std::string& name) {
    fs::path resolved;
    if (followLinks(path, resolved) != 0) {
        return false;
    }
    const Place place = placeOf(resolved);
    struct stat now {};
    struct stat opened {};
    return place.name == name && ::stat(place.directory.c_str(), &now) == 0 &&
           ::fstat(directory, &opened) == 0 && now.st_dev == opened.st_dev &&
           now.st_ino == opened.st_ino;
}

} // namespace

int writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ::ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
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

WriteResult checkReplaceable(const fs::path& path) {
    Target target;
    if (const WriteResult found = openTarget(path, target); !found.ok) {
        return found;
    }
    // The temporary file is created in the directory, so it must let the user add a file.
    if (::faccessat(target.directory.get(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
        return failure(errno);
    }
    return {true, {}};
}

WriteResult replaceFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // The directory is held open from here on: the temporary file and the rename both happen in
    // it, whatever its path comes to mean meanwhile.
    Target target;
    if (const WriteResult found = openTarget(path, target); !found.ok) {
        return found;
    }

    TemporaryFile file(target.directory.get());
    if (const int error = file.create(target.name, target.kept.has_value()); error != 0) {
        return failure(error);
    }
    if (const int error = file.write(bytes); error != 0) {
        return failure(error);
    }
    if (target.kept) {
        if (const int error = file.keep(*target.kept); error != 0) {
            return failure(error);
        }
    }
    if (const int error = file.sync(); error != 0) {
        return failure(error);
    }
    if (const int error = file.close(); error != 0) {
        return failure(error);
    }
    if (!stillLeadsTo(path, target.directory.get(), target.name)) {
        return {false, ChangedMeanwhile};
    }
    if (const int error = file.renameTo(target.name); error != 0) {
        return failure(error);
    }
    return {true, {}};
}

} // namespace image_files
