#pragma once

#include "pictures/image.h"

#include <QString>

// A PNG file read back through the library that wrote it; throws when it cannot be read.
pictures::Image readPng(const QString& path);
