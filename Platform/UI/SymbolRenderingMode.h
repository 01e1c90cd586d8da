#pragma once

// How a symbol image paints its layers: all in the foreground style (monochrome), the
// secondary layers in fainter levels of it (hierarchical), the secondary layers in the second
// foreground style (palette), or in the symbol's own colours (multicolor). Set on a subtree
// with `.symbolRenderingMode(...)`; the display list carries it to the renderer.

#include <cstdint>

namespace ui {

enum class SymbolRenderingMode : std::uint8_t { monochrome, hierarchical, palette, multicolor };

}  // namespace ui
