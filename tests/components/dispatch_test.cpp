#include "components/dispatch.h"
#include "components/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using components::dispatch;

struct TextCase {
    const char* error;
    const char* shown;
};

const TextCase TextCases[] = {
    {"Not enough timers available", "Not enough timers available."},
    {"Done.", "Done."},
    {"Really?", "Really?."},
    {"Stop!", "Stop!"},
    {"Range 1-2", "Range 1-2."},
    {"ends with a comma,", "ends with a comma,"},
    {"slash/", "slash/."},
    {"trailing space ", "trailing space "},
    {"Chyba: neplatná hodnota č", "Chyba: neplatná hodnota č."},
    {"", ""},
};

// A full stop is added when the last character's code lies above that of ".".
TEST(ErrorBoxText, FullStopRule) {
    for (const TextCase& c : TextCases) {
        EXPECT_EQ(components::errorBoxText(c.error), c.shown) << '"' << c.error << '"';
    }
}

// Stands in for the shell's error box while a test runs.
class Dispatch : public testing::Test {
protected:
    void SetUp() override {
        components::setErrorReporter([this](const std::string& text) { reported.push_back(text); });
    }
    void TearDown() override { components::setErrorReporter(nullptr); }

    std::vector<std::string> reported;
};

struct NotAStandardError {};

struct EscapeCase {
    const char* what;
    std::function<void()> fail;
    const char* reported;
};

const EscapeCase EscapeCases[] = {
    {"runtime error", [] { throw std::runtime_error("Division by zero"); }, "Division by zero"},
    {"out of resources", [] { throw components::OutOfResources("Not enough timers available"); },
     "Not enough timers available"},
    {"logic error", [] { throw std::out_of_range("List index out of bounds (9)"); },
     "List index out of bounds (9)"},
    {"an int", [] { throw 42; }, "Unknown error"},
    {"not a standard error", [] { throw NotAStandardError{}; }, "Unknown error"},
};

// An escaped error ends its handler there and reaches the reporter with its own text; the caller
// goes on and the next handler runs as usual.
TEST_F(Dispatch, EscapedErrorSkipsTheRestAndIsReported) {
    for (const EscapeCase& c : EscapeCases) {
        reported.clear();
        bool restOfHandlerRan = false;
        EXPECT_NO_THROW(dispatch([&] {
            c.fail();
            restOfHandlerRan = true;
        })) << c.what;
        EXPECT_FALSE(restOfHandlerRan) << c.what;
        EXPECT_EQ(reported, std::vector<std::string>{c.reported}) << c.what;

        int handled = 0;
        dispatch([&] { ++handled; });
        EXPECT_EQ(handled, 1) << c.what << ": the next dispatch did not run";
        EXPECT_EQ(reported.size(), 1u) << c.what << ": a handler without an error was reported";
    }
}

// Without an error box the text goes to the standard error stream, one line each.
TEST(DispatchWithoutReporter, WritesToStandardError) {
    components::setErrorReporter(nullptr);
    testing::internal::CaptureStderr();
    dispatch([] { throw std::runtime_error("Not enough timers available"); });
    dispatch([] { throw 42; });
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Not enough timers available.\nUnknown error.\n");
}

} // namespace
