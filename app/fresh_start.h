#pragma once

#include "unit1.h"

#include <memory>

// The program started afresh inside a process that may have run it before (the snapshot command,
// tests, benchmarks): the unit's words and the runtime's generator as a new process has them,
// then the window created into Form1. The caller owns the window and clears Form1 when it goes.
std::unique_ptr<TForm1> createFreshForm1(pictures::Language language = pictures::Language::Czech);
