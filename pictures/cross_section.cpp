#include "cross_section.h"

#include "cross_section_geometry.h"
#include "cross_section_glyphs.h"
#include "milliammeter.h"

#include <vector>

namespace pictures {

namespace {

using namespace cross_section;

void fill(Image& image, const Box& box, Rgb colour) {
    image.fillRect(box.x0, box.y0, box.x1, box.y1, colour);
}

void drawPlate(Image& image, const Plate& plate) {
    fill(image, plate.body, Black);
    image.fillRect(plate.capX0, plate.body.y0 - 1, plate.capX1, plate.body.y0 - 1, Black);
    image.fillRect(plate.capX0, plate.body.y1 + 1, plate.capX1, plate.body.y1 + 1, Black);
}

void drawArrow(Image& image, const Arrow& arrow) {
    // The second pixel of the stroke lies right of the first; it starts on the tail's row and
    // stops one row short of the point, so the point stays the arrow's single tip pixel.
    drawLine(image, arrow.tail, arrow.point, Black);
    drawLine(image, {arrow.tail.x + 1, arrow.tail.y}, {arrow.point.x, arrow.point.y + 1}, Black);
    for (const Pixel& barb : arrow.barbs) {
        drawStaircase(image, arrow.point, barb, Black);
    }
}

void drawBattery(Image& image, const Battery& battery) {
    drawPlate(image, battery.negative);
    drawPlate(image, battery.positive);
    drawArrow(image, battery.arrow);
    fill(image, battery.plus.across, Black);
    fill(image, battery.plus.upright, Black);
}

void drawLetter(Image& image, const Lettering& letter) {
    image.stamp(letter.topLeft.x, letter.topLeft.y,
                std::vector<std::string_view>(letter.glyph.begin(), letter.glyph.end()));
}

} // namespace

Image crossSection() {
    Image image(CrossSectionWidth, CrossSectionHeight, White);
    for (const Area& area : Transistor) {
        fill(image, area.box, area.colour);
    }
    for (const Box& wire : Wires) {
        fill(image, wire, Black);
    }
    for (const Battery& battery : Batteries) {
        drawBattery(image, battery);
    }
    drawMilliammeter(image);
    for (const Lettering& letter : Letters) {
        drawLetter(image, letter);
    }
    return image;
}

} // namespace pictures
