#include "polygon_outline.h"

#include "digital_line.h"

namespace render::raster {

void strokePolygon(const Target& target, std::span<const Vertex> vertices, std::int64_t width,
                   drawing::Color color) {
    const std::int64_t back = width / 2;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex from = vertices[i];
        const Vertex to = vertices[(i + 1) % vertices.size()];
        if (from.x == to.x && from.y == to.y) {
            continue;
        }
        // A line and its reverse differ only in their end pixels, which the squares cover: the
        // edge's pixels do not depend on which way it is drawn.
        drawLine(target, from, to, width, color);
        for (const Vertex end : {from, to}) {
            target.block(end.x - back, end.y - back, end.x - back + width, end.y - back + width,
                         color);
        }
    }
}

} // namespace render::raster
