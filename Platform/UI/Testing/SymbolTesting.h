#pragma once

// Reads for tests of symbols as they are drawn, so a test can tell a symbol effect that moves
// from a symbol that stands still.
//
//   EXPECT_TRUE(ui::symbolMoves(host, "ellipsis"));    // lit band by band
//   EXPECT_FALSE(ui::symbolMoves(still, "ellipsis"));  // under Reduce Motion

#include <chrono>
#include <string>
#include <vector>

#include "Platform/UI/Testing/TestHost.h"

namespace ui {

// Each drawing of the system symbol `name` in the host's current frame, after the operation
// just before it (the clip, layer or transform an effect draws it in), as display-list dump
// lines; empty when the symbol is not drawn.
std::string drawnSymbol(TestHost& host, const std::string& name);

// Where each drawing of the system symbol `name` in the host's current frame stands in the cycle
// of the effect that moves it (0 up to 1), wherever it is laid out; empty when it is not drawn
// or drawn still.
std::vector<double> symbolEffectPhases(TestHost& host, const std::string& name);

// Whether the symbol `name` is drawn, and drawn otherwise `later` (advancing the host's clock).
bool symbolMoves(TestHost& host, const std::string& name,
                 std::chrono::duration<double> later = std::chrono::milliseconds(450));

}  // namespace ui
