#pragma once

// The scratch directory and helpers that the tests of mosfet-snapshot as a command share.
#include "pictures/png_file.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

inline std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline pictures::Image decoded(const std::string& bytes) {
    return png_file::decodePng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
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

    pictures::Image snapshot(const std::vector<std::string>& options, const std::string& name) {
        std::vector<std::string> args = options;
        args.push_back((directory / name).string());
        const CommandOutcome outcome = run(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return decoded(slurp(directory / name));
    }

    fs::path directory;
};

} // namespace snapshottest
