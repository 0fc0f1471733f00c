// mosfet-snapshot over a file that is already there: the file the user named keeps what they
// expect of it, and a name of another image type is refused.
#include "command_fixture.h"

#include <sys/stat.h>

#include <functional>

namespace {

using snapshottest::CommandOutcome;
using snapshottest::SnapshotCommand;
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
        {"read-only, in a writable directory",
         [&](const fs::path& d) { oldFile(d / "named.png", 0444); }, "named.png", 0444,
         {"named.png"}},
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

// A replaced file keeps its owner and group. Only root may give a file to someone else, so the
// test needs root to have such a file in the first place.
TEST_F(SnapshotCommand, ReplacingKeepsTheOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file that belongs to someone else";
    }
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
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
    const char* const refused[] = {"a.jpg", "a.JPEG", "a.gif", "a.bmp", "a.webp", "a.tif",
                                   "a.tiff", "a.png.jpg", "dir.png/a.Gif"};
    for (const char* name : refused) {
        fs::remove_all(directory);
        fs::create_directories(directory / "dir.png");
        writeFile(directory / name, "kept");
        const CommandOutcome outcome = run({name});
        EXPECT_EQ(outcome.status, 2) << name;
        EXPECT_EQ(outcome.err, std::string("mosfet-snapshot: ") + name +
                                   ": the picture is a PNG file; give it a name that ends in .png\n")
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
