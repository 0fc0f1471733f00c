#include "readings.h"

#include "pictures/chart_geometry.h"
#include "simulation/operating_points.h"
#include "simulation/selector_rules.h"

namespace readings {

namespace {

// The table's zero-current row: the top row of the voltage axis.
constexpr int ZeroCurrentRow = 266;

// A table row is the top row of the curve that the point lies on, whose line is two rows thick
// where the chart prints its figures; the scale is read at the line's centre, half a row lower.
// So the level parts read 3.06, 2.09, 1.07, 0.29 and 0.05 mA, as the chart states them. In
// halves of a row: (2 x 267 - (2 x row + 1)) / (2 x 75) mA, rounded to hundredths (a third
// never lies halfway).
int currentHundredthsAtRow(int row) {
    if (row >= ZeroCurrentRow) {
        return 0;
    }
    const int halfRows = 2 * pictures::chart::ZeroMilliampRow - (2 * row + 1);
    const int denominator = 2 * pictures::chart::RowsPerMilliamp;
    return (200 * halfRows + denominator) / (2 * denominator);
}

// The channel view's own rule: with the gate level G the channel is G + 3 volts wide, in 5-row
// steps; it reaches the drain while U is less than that and pinches off from there on.
Channel channelAt(int U, int P) {
    const int G = simulation::gateLevelFor(P);
    if (G == -4) {
        return Channel::Closed;
    }
    return U < G + 3 ? Channel::OpenToTheDrain : Channel::PinchedOffAtTheDrain;
}

// Saturation begins where the channel pinches off at the drain; at -3 V, where the channel view
// shows none, the chart's curve still carries its small level current.
Region regionAt(int currentHundredths, Channel channel) {
    if (currentHundredths == 0) {
        return Region::NoCurrent;
    }
    return channel == Channel::OpenToTheDrain ? Region::Ohmic : Region::Saturation;
}

struct Words {
    char decimalPoint;
    const char* current;
    const char* currentInSentence;
    const char* drainVoltage;
    const char* gateVoltage;
    const char* regions[3];
    const char* channels[3];
    const char* noDrainVoltage;
    const char* closedChannel;
};

const Words English{
    '.',
    "Drain current",
    "drain current",
    "Drain-source voltage",
    "gate-source voltage",
    {"no current", "ohmic region", "saturation region"},
    {"channel open to the drain", "channel pinched off at the drain end", "channel closed"},
    "Nothing to step: at 0 V on the drain no current flows.",
    "Nothing to step: the channel is closed.",
};

const Words Czech{
    ',',
    "Proud drainu",
    "proud drainu",
    "Napětí drain–source",
    "napětí gate–source",
    {"žádný proud", "odporová oblast", "oblast saturace"},
    {"kanál otevřený až k drainu", "kanál zaškrcený u drainu", "kanál uzavřený"},
    "Není co krokovat: při 0 V na drainu neteče proud.",
    "Není co krokovat: kanál je uzavřený.",
};

const Words& wordsIn(pictures::Language language) {
    return language == pictures::Language::English ? English : Czech;
}

// The chart reads at most 3.06 mA: one digit before the point.
std::string milliamps(int hundredths, const Words& words) {
    const char text[] = {static_cast<char>('0' + hundredths / 100), words.decimalPoint,
                         static_cast<char>('0' + hundredths / 10 % 10),
                         static_cast<char>('0' + hundredths % 10), '\0'};
    return std::string(text) + " mA";
}

// A voltage as a screen reader should say it: the label's hyphen as a minus sign, which every
// reader speaks as "minus".
std::string spokenVoltage(std::string caption) {
    if (!caption.empty() && caption[0] == '-') {
        caption.replace(0, 1, "\u2212");
    }
    return caption;
}

} // namespace

Readings readingsAt(int U, int P, pictures::Language language) {
    const Words& words = wordsIn(language);
    Readings r;
    r.currentHundredths = currentHundredthsAtRow(simulation::operatingPointRow(P, U));
    r.channel = channelAt(U, P);
    r.region = regionAt(r.currentHundredths, r.channel);
    r.current = milliamps(r.currentHundredths, words);
    const char* region = words.regions[static_cast<int>(r.region)];
    const char* channel = words.channels[static_cast<int>(r.channel)];
    r.line.append(words.current).append(" ").append(r.current).append(" · ").append(region);
    r.line.append(" · ").append(channel);
    r.sentence.append(words.drainVoltage).append(" ").append(simulation::drainCaption(U));
    r.sentence.append(", ").append(words.gateVoltage).append(" ");
    r.sentence.append(spokenVoltage(simulation::gateCaption(P))).append(": ");
    r.sentence.append(words.currentInSentence).append(" ").append(r.current).append(", ");
    r.sentence.append(region).append(", ").append(channel).append(".");
    return r;
}

std::string stepRefusal(int U, int P, pictures::Language language) {
    const Words& words = wordsIn(language);
    return simulation::gateLevelFor(P) == -4 || U > 0 ? words.closedChannel : words.noDrainVoltage;
}

} // namespace readings
