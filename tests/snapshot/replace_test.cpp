// mosfet-snapshot over a file that is already there: the file the user named keeps what they
// expect of it, and a name of another image type is refused.
#include "command_fixture.h"

#include <sys/stat.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

using snapshottest::CommandOutcome;
using snapshottest::SnapshotCommand;
using snapshottest::NoGroup;
using snapshottest::Nobody;
using snapshottest::slurp;
namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct stat statusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

struct ReplaceCase {
    const char* what;
    // Builds the scene in the scratch directory; the command writes "named.png".
    std::function<void(const fs::path&)> scene;
    // Where the picture must land, relative to the scratch directory.
    const char* lands;
    mode_t permissions; // of the file it lands in
    // The names the scratch directory must hold afterwards, in order.
    std::vector<fs::path> names;
};

// The picture lands in the file the name leads to, through links, with that file's permission
// bits; links stay links, nothing else appears.
TEST_F(SnapshotCommand, ReplacingKeepsWhatTheUserNamed) {
    const auto oldFile = [](const fs::path& path, mode_t permissions) {
        writeFile(path, "the old picture");
        ::chmod(path.c_str(), permissions);
    };
    const ReplaceCase cases[] = {
        {"a new file", [](const fs::path&) {}, "named.png", 0644, {"named.png"}},
        {"mode 640", [&](const fs::path& d) { oldFile(d / "named.png", 0640); }, "named.png",
         0640, {"named.png"}},
        {"mode 600", [&](const fs::path& d) { oldFile(d / "named.png", 0600); }, "named.png",
         0600, {"named.png"}},
        {"a link",
         [&](const fs::path& d) {
             oldFile(d / "target.png", 0660);
             fs::create_symlink("target.png", d / "named.png");
         },
         "target.png", 0660, {"named.png", "target.png"}},
        {"a chain of links into another directory",
         [&](const fs::path& d) {
             fs::create_directory(d / "sub");
             oldFile(d / "sub" / "target.png", 0604);
             fs::create_symlink("target.png", d / "sub" / "middle.png");
             fs::create_symlink(d / "sub" / "middle.png", d / "named.png");
         },
         "sub/target.png", 0604, {"named.png", "sub"}},
        {"a dangling link",
         [](const fs::path& d) { fs::create_symlink("created.png", d / "named.png"); },
         "created.png", 0644, {"created.png", "named.png"}},
    };
    for (const ReplaceCase& c : cases) {
        fs::remove_all(directory);
        fs::create_directories(directory);
        c.scene(directory);
        const std::vector<fs::path> linksBefore = [&] {
            std::vector<fs::path> links;
            for (const auto& entry : fs::recursive_directory_iterator(directory)) {
                if (entry.is_symlink()) {
                    links.push_back(fs::read_symlink(entry.path()));
                }
            }
            return links;
        }();
        const mode_t umaskWas = ::umask(022);
        const CommandOutcome outcome = run({"--drain", "4", "named.png"});
        ::umask(umaskWas);
        ASSERT_EQ(outcome.status, 0) << c.what << ": " << outcome.err;
        EXPECT_EQ(files(), c.names) << c.what;
        const struct stat landed = statusOf(directory / c.lands);
        EXPECT_TRUE(S_ISREG(landed.st_mode)) << c.what;
        EXPECT_EQ(landed.st_mode & 07777, c.permissions) << c.what;
        EXPECT_EQ(slurp(directory / c.lands).substr(1, 3), "PNG") << c.what;
        std::vector<fs::path> linksAfter;
        for (const auto& entry : fs::recursive_directory_iterator(directory)) {
            EXPECT_FALSE(entry.path().filename().string().starts_with("."))
                << c.what << ": left " << entry.path();
            if (entry.is_symlink()) {
                linksAfter.push_back(fs::read_symlink(entry.path()));
            }
        }
        EXPECT_EQ(linksAfter, linksBefore) << c.what << ": a link changed";
    }
}

// A new file gets what the umask leaves of 0666, as any new file does.
TEST_F(SnapshotCommand, NewFilesHonourTheUmask) {
    for (const auto& [umask, permissions] :
         std::initializer_list<std::pair<mode_t, mode_t>>{{002, 0664}, {022, 0644}, {077, 0600}}) {
        fs::remove(directory / "new.png");
        const mode_t umaskWas = ::umask(umask);
        const CommandOutcome outcome = run({"new.png"});
        ::umask(umaskWas);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(statusOf(directory / "new.png").st_mode & 07777, permissions)
            << "under umask 0" << std::oct << umask;
    }
}

// A file the user may not write is kept, as cp keeps it: a read-only mode says "keep this", even
// in a directory that would let the user replace it. One line with the reason, status 1, the
// file as it was, nothing left beside it; and at once, before the walk (the ticks and the zoom
// take more than the second of processor time the command is given).
TEST_F(SnapshotCommand, KeepsFilesTheUserMayNotWrite) {
    if (!canRunAsUser()) {
        GTEST_SKIP() << "runs as root without " << snapshottest::Setpriv
                     << " to run the command as a user who is not root";
    }
    ASSERT_EQ(::chown(directory.c_str(), user(), userGroup()), 0);
    const struct {
        const char* what;
        mode_t permissions;
        bool theUsers; // else root's, where the test runs as root
    } cases[] = {
        {"the user's own file, mode 444", 0444, true},
        {"the user's own file, mode 400", 0400, true},
        {"another user's file, mode 644", 0644, false},
    };
    for (const auto& c : cases) {
        if (!c.theUsers && ::geteuid() != 0) {
            continue; // only root can make another user's file
        }
        const fs::path named = directory / "named.png";
        fs::remove(named);
        writeFile(named, "the old picture");
        ASSERT_EQ(::chmod(named.c_str(), c.permissions), 0);
        if (c.theUsers) {
            ASSERT_EQ(::chown(named.c_str(), user(), userGroup()), 0);
        }
        const CommandOutcome outcome =
            run({.asUser = true, .cpuSeconds = 1},
                {"--drain", "3", "--ticks", "1000000", "--zoom", "8", "named.png"});
        EXPECT_EQ(outcome.status, 1) << c.what << (outcome.killed ? ": killed" : "");
        EXPECT_EQ(outcome.err, "mosfet-snapshot: cannot write named.png: Permission denied\n")
            << c.what;
        EXPECT_EQ(slurp(named), "the old picture") << c.what;
        EXPECT_EQ(statusOf(named).st_mode & 07777, c.permissions) << c.what;
        EXPECT_EQ(files(), std::vector<fs::path>{"named.png"}) << c.what;
    }
    // Root may write any file, and replaces it as cp does, keeping its mode.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chmod((directory / "named.png").c_str(), 0444), 0);
        const CommandOutcome outcome = run({"named.png"});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(slurp(directory / "named.png").substr(1, 3), "PNG");
        EXPECT_EQ(statusOf(directory / "named.png").st_mode & 07777, 0444U);
    }
}

// A rename refused at the very end (in a sticky directory, such as /tmp, over another user's
// file that the user may write but not replace) leaves the old file and no temporary file.
TEST_F(SnapshotCommand, FailedRenameLeavesNoTemporaryFile) {
    if (::geteuid() != 0 || !canRunAsUser()) {
        GTEST_SKIP() << "needs root, and " << snapshottest::Setpriv
                     << ", to put another user's file in a sticky directory";
    }
    ASSERT_EQ(::chmod(directory.c_str(), 01777), 0);
    writeFile(directory / "named.png", "root's picture");
    ASSERT_EQ(::chmod((directory / "named.png").c_str(), 0666), 0);
    const CommandOutcome outcome = run({.asUser = true}, {"named.png"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "mosfet-snapshot: cannot write named.png: Operation not permitted\n");
    EXPECT_EQ(slurp(directory / "named.png"), "root's picture");
    EXPECT_EQ(files(), std::vector<fs::path>{"named.png"});
}

// A replaced file keeps its owner and group. Only root may give a file to someone else, so the
// test needs root to have such a file in the first place.
TEST_F(SnapshotCommand, ReplacingKeepsTheOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file that belongs to someone else";
    }
    writeFile(directory / "named.png", "the old picture");
    ASSERT_EQ(::chown((directory / "named.png").c_str(), Nobody, NoGroup), 0);
    ASSERT_EQ(::chmod((directory / "named.png").c_str(), 0640), 0);
    const CommandOutcome outcome = run({"named.png"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const struct stat replaced = statusOf(directory / "named.png");
    EXPECT_EQ(replaced.st_uid, Nobody);
    EXPECT_EQ(replaced.st_gid, NoGroup);
    EXPECT_EQ(replaced.st_mode & 07777, 0640U);
    EXPECT_EQ(slurp(directory / "named.png").substr(1, 3), "PNG");
}

// A name that says another image type: one line, status 2, and the file as it was. Case does not
// matter; a name with no extension, or another one, is the user's choice and is written.
TEST_F(SnapshotCommand, RefusesNamesOfOtherImageTypes) {
    const char* const refused[] = {"a.jpg", "a.JPEG", "a.bmp", "a.webp", "a.tif",
                                   "a.tiff", "a.png.jpg", "dir.png/a.Bmp"};
    for (const char* name : refused) {
        fs::remove_all(directory);
        fs::create_directories(directory / "dir.png");
        writeFile(directory / name, "kept");
        const CommandOutcome outcome = run({name});
        EXPECT_EQ(outcome.status, 2) << name;
        EXPECT_EQ(outcome.err, std::string("mosfet-snapshot: ") + name +
                                   ": the picture is a PNG file and the animation a GIF file; give "
                                   "it a name that ends in .png or .gif\n")
            << name;
        EXPECT_EQ(slurp(directory / name), "kept") << name;
    }
    for (const char* name : {"picture", "picture.PNG", "picture.dat", "jpg"}) {
        const CommandOutcome outcome = run({name});
        EXPECT_EQ(outcome.status, 0) << name << ": " << outcome.err;
        EXPECT_EQ(slurp(directory / name).substr(1, 3), "PNG") << name;
    }
}

// What is no regular file is never replaced: a directory, a pipe.
TEST_F(SnapshotCommand, LeavesWhatIsNoRegularFile) {
    fs::create_directory(directory / "folder.png");
    ASSERT_EQ(::mkfifo((directory / "pipe.png").c_str(), 0644), 0);
    fs::create_symlink("pipe.png", directory / "link.png");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"folder.png", "Is a directory"},
        {"pipe.png", "Not a regular file"},
        {"link.png", "Not a regular file"},
    };
    for (const auto& c : cases) {
        const CommandOutcome outcome = run({c.name});
        EXPECT_EQ(outcome.status, 1) << c.name;
        EXPECT_EQ(outcome.err, std::string("mosfet-snapshot: cannot write ") + c.name + ": " +
                                   c.reason + "\n");
    }
    EXPECT_EQ(files(), (std::vector<fs::path>{"folder.png", "link.png", "pipe.png"}));
    EXPECT_TRUE(fs::is_fifo(directory / "pipe.png"));
}

} // namespace
