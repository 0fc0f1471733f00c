#include "render/label.h"
#include "render/label_font.h"
#include "render/panel.h"
#include "render/picture.h"
#include "simulation/model_state.h"
#include "simulation/selector_rules.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using drawing::Color;
using drawing::Image;
using render::Rect;
namespace label_font = render::label_font;

constexpr Color White = drawing::White;
constexpr Color Black = drawing::Black;
constexpr Color Blue{0, 0, 200};

// Every caption the window shows beside its two selectors.
std::vector<std::string> programCaptions() {
    std::vector<std::string> captions;
    for (int U = simulation::DrainStepMin; U <= simulation::DrainStepMax; ++U) {
        captions.push_back(simulation::drainCaption(U));
    }
    for (int P = simulation::GateStepMin; P <= simulation::GateStepMax; ++P) {
        captions.push_back(simulation::gateCaption(P));
    }
    return captions;
}

// The part of a frame inside a rectangle, row by row.
std::vector<Color> pixelsIn(const Image& frame, const Rect& area) {
    std::vector<Color> pixels;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            pixels.push_back(frame.at(x, y));
        }
    }
    return pixels;
}

// A label at (10, 5) over a blue picture that fills the panel.
class LabelTest : public testing::Test {
protected:
    void SetUp() override {
        picture.setBitmap(Image(120, 40, Blue));
        panel.onChanged = [this](const Rect& area) { changes.push_back(area); };
        panel.show();
        changes.clear();
    }

    render::Panel panel{120, 40};
    render::Picture picture{panel, {0, 0, 120, 40}};
    render::Label label{panel, 10, 5};
    std::vector<Rect> changes;
};

// The label takes its text's extent in its face, one line high, and keeps its left and top.
TEST_F(LabelTest, SizeFollowsTheText) {
    label.setCaption("0 V");
    EXPECT_EQ(label.bounds(), (Rect{10, 5, 28, 20})) << "the window's stored size for \"0 V\"";
    for (const std::string& caption : programCaptions()) {
        label.setCaption(caption);
        EXPECT_EQ(label.bounds(), (Rect{10, 5, label_font::textWidth(caption), 20})) << caption;
    }
}

// Opaque white with black ink: the label's rectangle shows exactly its text drawn on white, and
// the picture beneath shows all around it.
TEST_F(LabelTest, OpaqueWhiteWithBlackInk) {
    for (const std::string& caption : programCaptions()) {
        label.setCaption(caption);
        const int width = label_font::textWidth(caption);
        Image expected(width, label_font::LineHeight, White);
        label_font::drawText(expected, 0, 0, caption, Black, {0, 0, width, 20});
        EXPECT_EQ(pixelsIn(panel.frame(), label.bounds()), expected.pixels()) << caption;

        EXPECT_EQ(panel.frame().at(9, 5), Blue) << caption << ": left of the label";
        EXPECT_EQ(panel.frame().at(10 + width, 5), Blue) << caption << ": right of the label";
        EXPECT_EQ(panel.frame().at(10, 4), Blue) << caption << ": above the label";
        EXPECT_EQ(panel.frame().at(10, 25), Blue) << caption << ": below the label";
    }
}

// A shorter text uncovers the picture beneath again: the old, wider rectangle is redrawn.
TEST_F(LabelTest, ShorterCaptionUncoversThePictureBeneath) {
    label.setCaption("-4 V");
    const int wide = label.width();
    label.setCaption("0 V");
    ASSERT_LT(label.width(), wide);
    EXPECT_EQ(changes.back(), (Rect{10, 5, wide, 20}));
    const Rect uncovered{10 + label.width(), 5, wide - label.width(), 20};
    EXPECT_EQ(
        pixelsIn(panel.frame(), uncovered),
        std::vector<Color>(static_cast<std::size_t>(uncovered.width * uncovered.height), Blue))
        << "the uncovered strip still shows the old label";
}

// Setting the caption it already has redraws nothing.
TEST_F(LabelTest, SameCaptionRedrawsNothing) {
    label.setCaption("+2 V");
    changes.clear();
    label.setCaption("+2 V");
    EXPECT_TRUE(changes.empty());
}

// The captions fit their places in the window: the drain label's stored width of 28 holds "8 V"
// and every other drain caption; a gate caption may reach no further than the white that the
// cross-section leaves right of the gate label, up to panel column 156 (61 pixels from 96).
TEST(LabelFont, CaptionsFitTheirPlaces) {
    EXPECT_EQ(label_font::textWidth("8 V"), 28);
    for (int U = simulation::DrainStepMin; U <= simulation::DrainStepMax; ++U) {
        EXPECT_LE(label_font::textWidth(simulation::drainCaption(U)), 28) << "U " << U;
    }
    for (int P = simulation::GateStepMin; P <= simulation::GateStepMax; ++P) {
        EXPECT_LE(label_font::textWidth(simulation::gateCaption(P)), 61) << "P " << P;
    }
}

struct InkCount {
    int inside = 0;
    int outside = 0; // beyond the advance or the line, or in another colour
};

// Counts the ink of a text drawn at (x, y) on white, against the box it must keep to.
InkCount inkOf(const Image& image, Color ink, const Rect& box) {
    InkCount count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color pixel = image.at(x, y);
            if (pixel == White) {
                continue;
            }
            if (pixel == ink && box.contains(x, y)) {
                ++count.inside;
            } else {
                ++count.outside;
            }
        }
    }
    return count;
}

// Every character's ink lies inside its advance and the line, in the colour asked for; a
// character the face lacks advances like a space and draws nothing.
TEST(LabelFont, GlyphInkStaysInsideItsAdvanceAndLine) {
    constexpr Color Ink{12, 34, 56};
    for (const char character : std::string("0123456789+-V x")) {
        const std::string text(1, character);
        const int advance = label_font::textWidth(text);
        Image image(advance + 20, label_font::LineHeight + 20, White);
        label_font::drawText(image, 10, 10, text, Ink, {0, 0, image.width(), image.height()});
        const InkCount ink = inkOf(image, Ink, {10, 10, advance, label_font::LineHeight});
        EXPECT_EQ(ink.outside, 0) << '\'' << character << '\'';
        const bool blank = character == ' ' || character == 'x';
        EXPECT_EQ(ink.inside > 0, !blank) << '\'' << character << '\'';
        if (blank) {
            EXPECT_EQ(advance, label_font::textWidth(" ")) << '\'' << character << '\'';
        } else {
            EXPECT_GT(advance, 0) << '\'' << character << '\'';
        }
    }
}

// A text is its characters side by side, each at the sum of the advances before it.
TEST(LabelFont, TextIsItsGlyphsSideBySide) {
    for (const std::string& caption : programCaptions()) {
        const int width = label_font::textWidth(caption);
        const Rect all{0, 0, width, label_font::LineHeight};
        Image whole(width, label_font::LineHeight, White);
        label_font::drawText(whole, 0, 0, caption, Black, all);
        Image pieces(width, label_font::LineHeight, White);
        int x = 0;
        for (const char character : caption) {
            const std::string glyph(1, character);
            label_font::drawText(pieces, x, 0, glyph, Black, all);
            x += label_font::textWidth(glyph);
        }
        EXPECT_EQ(x, width) << caption;
        EXPECT_EQ(whole.pixels(), pieces.pixels()) << caption;
    }
}

// Ink falls only inside the clip, and there it is the ink of the unclipped text: a label redrawn
// in part draws its part only.
TEST(LabelFont, DrawingKeepsToTheClip) {
    const Rect clip{7, 6, 12, 8};
    for (const std::string& caption : programCaptions()) {
        const int width = label_font::textWidth(caption);
        Image whole(width, label_font::LineHeight, White);
        label_font::drawText(whole, 0, 0, caption, Black, {0, 0, width, 20});
        Image clipped(width, label_font::LineHeight, White);
        label_font::drawText(clipped, 0, 0, caption, Black, clip);
        for (int y = 0; y < clipped.height(); ++y) {
            for (int x = 0; x < clipped.width(); ++x) {
                const Color expected = clip.contains(x, y) ? whole.at(x, y) : White;
                ASSERT_EQ(clipped.at(x, y), expected) << caption << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
