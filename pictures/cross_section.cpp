/*
 * Paints the left backdrop on a white image from constant tables: transistor areas first, then
 * wires, batteries, the meter and the letters. Small helpers turn each table entry into fills,
 * lines or stamps. Coordinates live in the tables, so a part is moved there and not in the code
 * here.
 */
#include "cross_section.h"

#include "cross_section_geometry.h"
#include "cross_section_glyphs.h"
#include "milliammeter.h"

#include <vector>

namespace pictures {

namespace {

using namespace cross_section;

void fill(drawing::Image& image, const Box& box, drawing::Color colour) {
    image.fillRect(box.x0, box.y0, box.x1, box.y1, colour);
}

// The cap rows lie outside the body: a plate with body rows 40 to 54 covers rows 39 to 55.
void drawPlate(drawing::Image& image, const Plate& plate) {
    fill(image, plate.body, drawing::Black);
    image.fillRect(plate.capX0, plate.body.y0 - 1, plate.capX1, plate.body.y0 - 1, drawing::Black);
    image.fillRect(plate.capX0, plate.body.y1 + 1, plate.capX1, plate.body.y1 + 1, drawing::Black);
}

void drawArrow(drawing::Image& image, const Arrow& arrow) {
    // The second pixel of the stroke lies right of the first; it starts on the tail's row and
    // stops one row short of the point, so the point stays the arrow's single tip pixel.
    drawLine(image, arrow.tail, arrow.point, drawing::Black);
    drawLine(image, {arrow.tail.x + 1, arrow.tail.y}, {arrow.point.x, arrow.point.y + 1},
             drawing::Black);
    for (const Pixel& barb : arrow.barbs) {
        drawStaircase(image, arrow.point, barb, drawing::Black);
    }
}

void drawBattery(drawing::Image& image, const Battery& battery) {
    drawPlate(image, battery.negative);
    drawPlate(image, battery.positive);
    drawArrow(image, battery.arrow);
    fill(image, battery.plus.across, drawing::Black);
    fill(image, battery.plus.upright, drawing::Black);
}

void drawLetter(drawing::Image& image, const Lettering& letter) {
    image.stamp(letter.topLeft.x, letter.topLeft.y,
                std::vector<std::string_view>(letter.glyph.begin(), letter.glyph.end()));
}

} // namespace

drawing::Image crossSection() {
    drawing::Image image(CrossSectionWidth, CrossSectionHeight, drawing::White);
    // Table order matters: green on columns 15 to 215 over black on 12 to 218 leaves the 3-px
    // frame.
    for (const Area& area : Transistor) {
        fill(image, area.box, area.colour);
    }
    for (const Box& wire : Wires) {
        fill(image, wire, drawing::Black);
    }
    for (const Battery& battery : Batteries) {
        drawBattery(image, battery);
    }
    drawMilliammeter(image);
    // After the areas, whose fills would otherwise cover the N and P; the stamps' '.' pixels keep
    // the colour beneath.
    for (const Lettering& letter : Letters) {
        drawLetter(image, letter);
    }
    return image;
}

} // namespace pictures
