/*
 * Copies a picture into a QImage of equal size, one row at a time.
 */
#include "bitmaps.h"

QImage toBitmap(const pictures::Image& image) {
    QImage bitmap(image.width(), image.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 keeps one 32-bit QRgb per pixel, so the row's bytes can be written as QRgb.
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const pictures::Rgb pixel = image.at(x, y);
            line[x] = qRgb(pixel.r, pixel.g, pixel.b);
        }
    }
    return bitmap;
}
