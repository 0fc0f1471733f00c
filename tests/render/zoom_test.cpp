// The block zoom that the snapshot, the window and the page's exports share.
#include "pixel_art.h"
#include "render/zoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A changed rectangle goes into its place among wider rows, each pixel through the shell's own
// conversion: the blocks of (1, 0)..(2, 1) at 2 x 2 land at x 2..5, y 0..3 of rows 8 wide, and
// nothing else is written.
TEST(Zoom, AnAreaGoesIntoItsPlaceAmongWiderRows) {
    drawing::Image image(4, 3);
    image.set(1, 0, drawing::Black);
    image.set(2, 1, drawing::Black);
    image.set(3, 0, drawing::Black); // outside the area
    std::vector<char> out(8 * 6, ' ');
    render::enlargeArea(image, {1, 0, 2, 2}, 2, out.data() + 2, 8,
                        [](const drawing::Color* in, int count, char* row) {
                            render::widenPixels(in, count, 2, row, [](drawing::Color c) {
                                return c == drawing::Black ? '#' : '.';
                            });
                        });
    EXPECT_EQ(std::string(out.begin(), out.end()), "  ##..  "
                                                   "  ##..  "
                                                   "  ..##  "
                                                   "  ..##  "
                                                   "        "
                                                   "        ");
}

} // namespace
