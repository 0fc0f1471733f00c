/*
 * Reads a whole file into memory through Qt and passes the bytes to decodePng.
 */
#include "read_png.h"
#include "support/decode_png.h"

#include "image_files/png_file.h"

#include <QFile>

#include <stdexcept>

drawing::Image readPng(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    // The span below only borrows these bytes, so they must live until decodePng returns.
    const QByteArray bytes = file.readAll();
    return testsupport::decodePng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size())));
}
