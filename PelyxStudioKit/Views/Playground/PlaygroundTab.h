#pragma once

// The tabs of the playground where its parts share one column: the structure (only where the
// outline has no place of its own), the canvas and the generated code.

#include <string>

enum class PlaygroundTab { outline, canvas, code };

// "Structure", "Canvas" or "Code" in the interface language.
std::string title(PlaygroundTab tab);
