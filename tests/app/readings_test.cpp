#include "app/readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using pictures::Language;
using readings::Channel;
using readings::Region;

// The expected currents, worked out from the chart alone. Its scale puts 0 mA on row 267 and
// gives 75 rows to a mA. Each operating-point row is the top row of its curve's line, which is
// two rows thick where the chart states its levels: 37..38 is 3.06 mA, 110..111 is 2.09 mA, so
// the line is read at its centre, row + 0.5, and the current is (267 - row - 0.5) / 75 mA. The
// rows of the table, one line per gate step, and what they give:
//   +2 V: 195, 129, 61, 37   -> 71.5/75 = 0.953, 137.5/75 = 1.833, 205.5/75 = 2.740, 229.5/75
//   = 3.06
//    0 V: 208, 153, 114, 110 -> 58.5/75 = 0.780, 113.5/75 = 1.513, 152.5/75 = 2.033, 156.5/75
//    = 2.087
//   -1 V: 225, 191, 186      -> 41.5/75 = 0.553, 75.5/75 = 1.007, 80.5/75 = 1.073
//   -2 V: 245                -> 21.5/75 = 0.287
//   -3 V: 263                -> 3.5/75 = 0.047
// Row 266, the top row of the voltage axis (every point at 0 V and the whole of -4 V), lies on
// the axis itself: no current, 0.00.
constexpr std::array<std::array<const char*, 9>, 6> CurrentsByGateStep{{
    {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, // -4 V
    {"0.00", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05"}, // -3 V
    {"0.00", "0.29", "0.29", "0.29", "0.29", "0.29", "0.29", "0.29", "0.29"}, // -2 V
    {"0.00", "0.55", "1.01", "1.07", "1.07", "1.07", "1.07", "1.07", "1.07"}, // -1 V
    {"0.00", "0.78", "1.51", "2.03", "2.09", "2.09", "2.09", "2.09", "2.09"}, //  0 V
    {"0.00", "0.95", "1.83", "2.74", "3.06", "3.06", "3.06", "3.06", "3.06"}, // +2 V
}};

// The channel as the channel view draws it: none at -3 and -4 V; otherwise 5 rows deep per volt
// above -3 V at the source end (+2 V draws like +1), pinched at the drain from that many volts
// on the drain: 1 V at -2 V, 2 V at -1 V, 3 V at 0 V, 4 V at +2 V.
Channel expectedChannel(int U, int P) {
    constexpr std::array<int, 6> PinchOffVolts{-1, -1, 1, 2, 3, 4};
    const int pinchOff = PinchOffVolts[P + 4];
    if (pinchOff < 0) {
        return Channel::Closed;
    }
    return U < pinchOff ? Channel::OpenToTheDrain : Channel::PinchedOffAtTheDrain;
}

std::string inCzech(std::string milliamps) {
    std::replace(milliamps.begin(), milliamps.end(), '.', ',');
    return milliamps;
}

// Every setting, both languages: the current as the chart reads it, the region and the channel,
// and the line and sentence that carry them.
TEST(Readings, EverySettingAgreesWithTheChart) {
    for (int P = -4; P <= 1; ++P) {
        for (int U = 0; U <= 8; ++U) {
            const std::string english = std::string(CurrentsByGateStep[P + 4][U]) + " mA";
            const Channel channel = expectedChannel(U, P);
            const Region region = english == "0.00 mA"                 ? Region::NoCurrent
                                  : channel == Channel::OpenToTheDrain ? Region::Ohmic
                                                                       : Region::Saturation;
            const std::string name = "U " + std::to_string(U) + ", P " + std::to_string(P);
            for (const Language language : {Language::English, Language::Czech}) {
                const readings::Readings r = readings::readingsAt(U, P, language);
                const std::string current =
                    language == Language::English ? english : inCzech(english);
                EXPECT_EQ(r.current, current) << name;
                EXPECT_EQ(r.region, region) << name;
                EXPECT_EQ(r.channel, channel) << name;
                EXPECT_NE(r.line.find(current), std::string::npos) << name << ": " << r.line;
                EXPECT_NE(r.sentence.find(current), std::string::npos)
                    << name << ": " << r.sentence;
            }
        }
    }
}

struct Said {
    int U;
    int P;
    Language language;
    const char* line;
    const char* sentence;
};

// The words as a class hears and reads them, at the settings a lesson turns on.
const Said Words[] = {
    {6, 0, Language::English,
     "Drain current 2.09 mA · saturation region · channel pinched off at the drain end",
     "Drain-source voltage 6 V, gate-source voltage 0 V: drain current 2.09 mA, saturation "
     "region, channel pinched off at the drain end."},
    {6, 0, Language::Czech, "Proud drainu 2,09 mA · oblast saturace · kanál zaškrcený u drainu",
     "Napětí drain–source 6 V, napětí gate–source 0 V: proud drainu 2,09 mA, oblast saturace, "
     "kanál zaškrcený u drainu."},
    {2, 1, Language::English, "Drain current 1.83 mA · ohmic region · channel open to the drain",
     "Drain-source voltage 2 V, gate-source voltage +2 V: drain current 1.83 mA, ohmic region, "
     "channel open to the drain."},
    {2, 1, Language::Czech, "Proud drainu 1,83 mA · odporová oblast · kanál otevřený až k drainu",
     "Napětí drain–source 2 V, napětí gate–source +2 V: proud drainu 1,83 mA, odporová oblast, "
     "kanál otevřený až k drainu."},
    {8, -4, Language::English, "Drain current 0.00 mA · no current · channel closed",
     "Drain-source voltage 8 V, gate-source voltage \u22124 V: drain current 0.00 mA, no current, "
     "channel closed."},
    {0, 0, Language::Czech, "Proud drainu 0,00 mA · žádný proud · kanál otevřený až k drainu",
     "Napětí drain–source 0 V, napětí gate–source 0 V: proud drainu 0,00 mA, žádný proud, kanál "
     "otevřený až k drainu."},
};

TEST(Readings, LineAndSentence) {
    for (const Said& said : Words) {
        const readings::Readings r = readings::readingsAt(said.U, said.P, said.language);
        EXPECT_EQ(r.line, said.line);
        EXPECT_EQ(r.sentence, said.sentence);
    }
}

// A step where the electrons stand still says why, after the setting's cause.
TEST(Readings, StepRefusalNamesTheCause) {
    EXPECT_NE(
        readings::stepRefusal(0, 0, Language::English).find("at 0 V on the drain no current flows"),
        std::string::npos);
    EXPECT_NE(readings::stepRefusal(5, -3, Language::English).find("channel is closed"),
              std::string::npos);
    EXPECT_NE(readings::stepRefusal(0, 1, Language::Czech).find("neteče proud"), std::string::npos);
    EXPECT_NE(readings::stepRefusal(3, -4, Language::Czech).find("kanál je uzavřený"),
              std::string::npos);
}

} // namespace
