// The block zoom that the snapshot, the window and the page's exports share.
#include "pixel_art.h"
#include "render/zoom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string rows(const drawing::Image& image) {
    return pixelart::art(image, [](drawing::Color c) { return c == drawing::Black ? '#' : '.'; });
}

// Every pixel becomes an exact factor x factor block, in place; 1 leaves the picture as it is.
TEST(Zoom, EveryPixelBecomesABlock) {
    drawing::Image image(3, 2);
    image.set(0, 0, drawing::Black);
    image.set(2, 1, drawing::Black);
    EXPECT_EQ(rows(render::enlarged(image, 1)), "#..\n"
                                                "..#\n");
    EXPECT_EQ(rows(render::enlarged(image, 2)), "##....\n"
                                                "##....\n"
                                                "....##\n"
                                                "....##\n");
    EXPECT_EQ(rows(render::enlarged(image, 3)), "###......\n"
                                                "###......\n"
                                                "###......\n"
                                                "......###\n"
                                                "......###\n"
                                                "......###\n");
}

} // namespace
