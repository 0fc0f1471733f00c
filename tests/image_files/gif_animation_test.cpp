#include "image_files/gif_animation.h"
#include "image_files/gif_writer.h"
#include "support/decode_gif.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using drawing::Color;
using drawing::Image;
using image_files::GifAnimation;
using image_files::GifError;
using testsupport::decodeGif;

constexpr Color Red{255, 0, 0};
constexpr Color Green{192, 220, 192};
constexpr Color Yellow{255, 255, 0};

// A small picture from rows of letters: w white, k black, r red, g green, y yellow.
Image picture(std::initializer_list<std::string> rows) {
    const int width = static_cast<int>(rows.begin()->size());
    Image image(width, static_cast<int>(rows.size()));
    int y = 0;
    for (const std::string& row : rows) {
        for (int x = 0; x < width; ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            image.set(x, y,
                      c == 'k'   ? drawing::Black
                      : c == 'r' ? Red
                      : c == 'g' ? Green
                      : c == 'y' ? Yellow
                                 : drawing::White);
        }
        ++y;
    }
    return image;
}

// A red dot that moves one step right per frame over a green band: the drift in miniature.
std::vector<Image> movingDot(int frames) {
    std::vector<Image> pictures;
    for (int i = 0; i < frames; ++i) {
        Image image(12, 5, drawing::White);
        image.fillRect(0, 1, 11, 3, Green);
        image.set(i % 12, 2, Red);
        pictures.push_back(image);
    }
    return pictures;
}

// Every decoded frame is the frame put in, each later one stored as the rectangle that changed,
// and the animation loops for ever.
TEST(GifAnimation, FramesComeBackExactlyFromTheirChangedRectangles) {
    const std::vector<Image> frames = movingDot(5);
    GifAnimation animation(12, 5);
    for (const Image& frame : frames) {
        animation.addFrame(frame, 80);
    }
    const testsupport::DecodedGif gif = decodeGif(animation.finish());
    ASSERT_EQ(gif.frames.size(), frames.size());
    EXPECT_EQ(gif.loopCount, 0);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(gif.frames[i].picture, frames[i]) << "frame " << i;
        EXPECT_FALSE(gif.frames[i].ownPalette) << "frame " << i;
    }
    EXPECT_EQ(gif.frames[0].width * gif.frames[0].height, 12 * 5);
    // The dot steps from column i - 1 to column i on row 2: two pixels wide, one high.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const auto& f = gif.frames[i];
        EXPECT_EQ((std::vector<int>{f.left, f.top, f.width, f.height}),
                  (std::vector<int>{static_cast<int>(i) - 1, 2, 2, 1}))
            << "frame " << i;
    }
}

// GIF counts hundredths of a second: the delays carry the rounding, so that the animation's clock
// never strays more than 5 ms from the frames' true times, however many frames pass.
TEST(GifAnimation, DelaysCarryTheRoundingFromFrameToFrame) {
    for (const int period : {40, 45, 47, 73, 80, 99, 112}) {
        const std::vector<Image> frames = movingDot(40);
        GifAnimation animation(12, 5);
        for (const Image& frame : frames) {
            animation.addFrame(frame, period);
        }
        const testsupport::DecodedGif gif = decodeGif(animation.finish());
        ASSERT_EQ(gif.frames.size(), frames.size()) << period << " ms";
        long hundredths = 0;
        for (std::size_t i = 0; i < gif.frames.size(); ++i) {
            hundredths += gif.frames[i].delayHundredths;
            const long trueMilliseconds = static_cast<long>(i + 1) * period;
            EXPECT_LE(std::labs(hundredths * 10 - trueMilliseconds), 5)
                << period << " ms, after frame " << i;
        }
    }
}

// A frame equal to the one before is not stored again: the earlier one stays for both times.
// A single frame is a still picture, with no request to loop.
TEST(GifAnimation, RepeatedFramesLengthenTheOneBefore) {
    const Image still = picture({"wkw", "krk"});
    const Image other = picture({"wkw", "kgk"});
    GifAnimation animation(3, 2);
    animation.addFrame(still, 40);
    animation.addFrame(still, 40);
    animation.addFrame(other, 40);
    const testsupport::DecodedGif gif = decodeGif(animation.finish());
    ASSERT_EQ(gif.frames.size(), 2U);
    EXPECT_EQ(gif.frames[0].delayHundredths, 8);
    EXPECT_EQ(gif.frames[1].picture, other);

    GifAnimation single(3, 2);
    single.addFrame(still, 40);
    single.addFrame(still, 40);
    const testsupport::DecodedGif one = decodeGif(single.finish());
    ASSERT_EQ(one.frames.size(), 1U);
    EXPECT_EQ(one.frames[0].picture, still);
    EXPECT_EQ(one.loopCount, -1);
}

// A colour that the first frame lacks comes in a palette of the changed rectangle's own.
TEST(GifAnimation, ANewColourGetsAPaletteOfItsOwn) {
    const Image first = picture({"wwww", "wkkw"});
    const Image second = picture({"wwww", "wkyw"});
    GifAnimation animation(4, 2);
    animation.addFrame(first, 50);
    animation.addFrame(second, 50);
    const testsupport::DecodedGif gif = decodeGif(animation.finish());
    ASSERT_EQ(gif.frames.size(), 2U);
    EXPECT_TRUE(gif.frames[1].ownPalette);
    EXPECT_EQ(gif.frames[1].picture, second);
}

// Runs of a few colours in noise of many, and later frames that change only some pixels of
// their rectangles.
std::vector<Image> noisyFrames() {
    std::uint32_t seed = 12345;
    const auto random = [&seed](std::uint32_t below) {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16) % below;
    };
    std::vector<Image> frames;
    Image frame(160, 120);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Runs of a few colours in noise of many: both short and long strings.
            const std::uint32_t c = x < 80 ? random(60) : random(3) * 80;
            frame.set(x, y,
                      Color{static_cast<std::uint8_t>(c * 4), static_cast<std::uint8_t>(c), 9});
        }
    }
    frames.push_back(frame);
    for (int i = 1; i < 6; ++i) {
        const int left = static_cast<int>(random(100));
        const int top = static_cast<int>(random(80));
        for (int y = top; y < top + 40; ++y) {
            for (int x = left; x < left + 60; ++x) {
                if (random(5) < 2) {
                    frame.set(x, y,
                              frames[static_cast<std::size_t>(random(frames.size()))].at(
                                  (x + 7) % 160, y));
                }
            }
        }
        frames.push_back(frame);
    }
    return frames;
}

// Frames that tax the coding: many colours in noise that fills the string table again and again,
// and later frames that change only some pixels of their rectangles, so that the pixels between
// may be transparent; at zoom 1 and as 3 x 3 blocks. Every frame decodes to the picture put in.
TEST(GifAnimation, NoisyFramesComeBackExactly) {
    const std::vector<Image> frames = noisyFrames();
    for (const int zoom : {1, 3}) {
        GifAnimation animation(160, 120, zoom);
        for (const Image& f : frames) {
            animation.addFrame(f, 60);
        }
        const testsupport::DecodedGif gif = decodeGif(animation.finish());
        ASSERT_EQ(gif.frames.size(), frames.size()) << "zoom " << zoom;
        bool transparent = false;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            Image large(160 * zoom, 120 * zoom);
            for (int y = 0; y < large.height(); ++y) {
                for (int x = 0; x < large.width(); ++x) {
                    large.set(x, y, frames[i].at(x / zoom, y / zoom));
                }
            }
            EXPECT_EQ(gif.frames[i].picture, large) << "zoom " << zoom << ", frame " << i;
            transparent = transparent || gif.frames[i].transparentIndex >= 0;
        }
        EXPECT_EQ(gif.frames[0].transparentIndex, -1) << "zoom " << zoom;
        EXPECT_TRUE(transparent) << "zoom " << zoom;
    }
}

// Framed without giflib, the same frames make the same file to the byte: a moving dot, a still
// picture, a new colour's own palette, noise at zoom 1 and 3, a changed rectangle given.
TEST(GifWriter, WritesTheFileThatGiflibWrites) {
    struct Case {
        const char* what;
        std::vector<Image> frames;
        int zoom;
    };
    const Case cases[] = {
        {"moving dot", movingDot(14), 1},
        {"still", {picture({"wkw", "krk"}), picture({"wkw", "krk"})}, 2},
        {"new colour", {picture({"wwww", "wkkw"}), picture({"wwww", "wkyw"})}, 1},
        {"noise", noisyFrames(), 1},
        {"noise, 3 x 3", noisyFrames(), 3},
    };
    for (const Case& c : cases) {
        const int w = c.frames[0].width();
        const int h = c.frames[0].height();
        GifAnimation withGiflib(w, h, c.zoom);
        image_files::GifWriter own(w, h, c.zoom);
        int milliseconds = 37;
        for (const Image& frame : c.frames) {
            withGiflib.addFrame(frame, milliseconds);
            own.addFrame(frame, milliseconds);
            milliseconds += 11;
        }
        EXPECT_EQ(own.finish(), withGiflib.finish()) << c.what;
    }
    GifAnimation withGiflib(12, 5);
    image_files::GifWriter own(12, 5);
    for (const Image& frame : movingDot(3)) {
        withGiflib.addFrame(frame, 50, {0, 2, 12, 1});
        own.addFrame(frame, 50, {0, 2, 12, 1});
    }
    EXPECT_EQ(own.finish(), withGiflib.finish()) << "within a rectangle";
    EXPECT_THROW(image_files::GifWriter(0, 5), GifError) << "no pixels";
    image_files::GifWriter sized(4, 2);
    EXPECT_THROW(sized.addFrame(Image(3, 2), 40), GifError) << "another size";
}

// What cannot be an exact GIF is refused, not approximated.
TEST(GifAnimation, RefusesWhatItCannotStoreExactly) {
    Image manyColours(17, 16);
    for (int i = 0; i < 17 * 16; ++i) {
        manyColours.set(
            i % 17, i / 17,
            Color{static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i / 256), 0});
    }
    GifAnimation animation(17, 16);
    animation.addFrame(manyColours, 40);
    EXPECT_THROW(animation.finish(), GifError) << "272 colours";

    GifAnimation sized(4, 2);
    EXPECT_THROW(sized.addFrame(Image(3, 2), 40), GifError) << "another size";
    EXPECT_THROW(sized.finish(), GifError) << "no frame";
    EXPECT_THROW(GifAnimation(0, 5), GifError) << "no pixels";
    EXPECT_THROW(decodeGif({'G', 'I', 'F', '8', '9', 'a', 1}), GifError) << "cut short";
}

} // namespace
