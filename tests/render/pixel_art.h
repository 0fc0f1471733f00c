#pragma once

#include "drawing/image.h"

#include <initializer_list>
#include <string>

// Pictures as text for the tests that draw their cases out by hand: a character per pixel, a line
// per row.
namespace pixelart {

// `symbol` names each pixel's colour.
template <class Symbol> std::string art(const drawing::Image& image, Symbol symbol) {
    std::string text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            text += symbol(image.at(x, y));
        }
        text += '\n';
    }
    return text;
}

// A picture drawn out by hand, a string per row.
inline std::string art(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) {
        text += row;
        text += '\n';
    }
    return text;
}

} // namespace pixelart
