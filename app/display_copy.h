#pragma once

#include "unit1.h"

#include <memory>

// A second window, without a screen, that shows what `live` shows now and goes on from there
// tick by tick as `live` would: the same setting, reached by the arrows, and the same electrons.
// The live window and its timer are left as they are: the copy's walk ends with the unit's words
// (GateLevel, ChannelOpen) at the values that the live window's setting gives them, and the
// runtime's generator as it was. Form1 keeps pointing at the live window.
std::unique_ptr<TForm1> copyOfDisplay(const TForm1& live);
