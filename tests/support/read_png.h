#pragma once

#include "drawing/image.h"

#include <QString>

// A PNG file read back through the library that wrote it; throws when it cannot be read.
drawing::Image readPng(const QString& path);
