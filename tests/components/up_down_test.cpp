#include "components/dispatch.h"
#include "components/up_down.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using components::UpDown;
using components::UpDownButton;

constexpr UpDownButton Up = UpDownButton::btNext;
constexpr UpDownButton Down = UpDownButton::btPrev;

using Click = std::pair<int, UpDownButton>; // the position the handler reads, the arrow

struct PressCase {
    const char* what;
    int min;
    int max;
    int start;
    std::vector<UpDownButton> presses;
    std::vector<Click> clicks;
    int end;
};

const PressCase PressCases[] = {
    {"one step each way", -4, 1, 0, {Up, Down, Down}, {{1, Up}, {0, Down}, {-1, Down}}, -1},
    {"no click at Max", 0, 8, 8, {Up, Up}, {}, 8},
    {"no click at Min", -4, 1, -4, {Down}, {}, -4},
    {"up to Max, no wrap", -4, 1, 0, {Up, Up, Up}, {{1, Up}}, 1},
    {"down to Min, no wrap", -4, 1, -2, {Down, Down, Down}, {{-3, Down}, {-4, Down}}, -4},
    {"back from a limit", 0, 8, 8, {Up, Down, Up, Up}, {{7, Down}, {8, Up}}, 8},
    {"a range of one position", 3, 3, 3, {Up, Down}, {}, 3},
};

// Each press moves by one and raises one click with the new position already in place; a press
// at a limit changes nothing and raises none.
TEST(UpDown, PressesStepOnceWithOneClickAndStopAtTheLimits) {
    for (const PressCase& c : PressCases) {
        UpDown selector;
        selector.setRange(c.min, c.max);
        selector.setPosition(c.start);
        std::vector<Click> clicks;
        selector.onClick = [&](UpDownButton button) {
            clicks.emplace_back(selector.Position(), button);
        };
        for (const UpDownButton button : c.presses) {
            selector.press(button);
        }
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(selector.Position(), c.end) << c.what;
    }
}

// Collects what the dispatch point reports while a test runs.
class ReportedErrors {
public:
    ReportedErrors() {
        components::setErrorReporter([this](const std::string& text) { texts.push_back(text); });
    }
    ~ReportedErrors() { components::setErrorReporter(nullptr); }

    std::vector<std::string> texts;
};

// An error in the click handler goes to the error reporter, not to the arrow that was pressed;
// the step stands and the next press works as usual.
TEST(UpDown, ErrorInTheClickHandlerIsReportedAndTheNextPressWorks) {
    ReportedErrors reported;
    UpDown selector;
    selector.setRange(0, 8);
    std::vector<int> positions;
    selector.onClick = [&](UpDownButton) {
        positions.push_back(selector.Position());
        if (positions.size() == 1) {
            throw std::runtime_error("Division by zero");
        }
    };

    EXPECT_NO_THROW(selector.press(Up));
    EXPECT_EQ(reported.texts, std::vector<std::string>{"Division by zero"});
    EXPECT_EQ(selector.Position(), 1);
    selector.press(Up);
    EXPECT_EQ(positions, (std::vector<int>{1, 2}));
    EXPECT_EQ(reported.texts.size(), 1u) << "the second press reported an error";
}

} // namespace
