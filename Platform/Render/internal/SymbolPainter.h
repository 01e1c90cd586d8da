#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <string_view>

#include "Platform/Render/SymbolTable.h"
#include "Platform/Render/internal/TextStyle.h"

namespace render {

// Draws system symbols with the symbol font. A symbol sits in a square box as tall as its
// font's point size (the layer measures it so), and the icon drawn fills five sixths of the
// box, a little taller than the capitals beside it. The symbol font has one weight; weights
// above regular are emulated by outlining the glyph with a thin stroke of its own colour
// (about 6 % of the box at black), lighter weights draw as regular. The symbol font's glyphs
// are single shapes with no layers: hierarchical and palette renderings draw the whole glyph
// in the primary colour (the secondary colour has no part to go to), save enclosed filled
// symbols in palette rendering (paintEnclosed), and a variable value draws the glyph whole.
class SymbolPainter {
public:
    // The side of a symbol's square box in points for `font`.
    static double boxSide(const FontSpec& font);

    // Draws `name` centred in `box` (painter coordinates) with `brush`, flipped horizontally
    // when `isMirrored` (the view layer decides which symbols follow a right-to-left reading
    // order). Returns false, drawing nothing, for a name without an entry.
    static bool paint(QPainter& painter, std::string_view name, const QRectF& box, int weight, const QBrush& brush,
                      bool isMirrored);

    // Palette rendering of a symbol filled inside a circle ("checkmark.circle.fill"): the
    // mark cut out of the disc in `inner` (a disc of it shows through the cut), the disc in
    // `enclosure`. Returns false, drawing nothing, for other symbols.
    static bool paintEnclosed(QPainter& painter, std::string_view name, const QRectF& box, int weight,
                              const QBrush& inner, const QBrush& enclosure, bool isMirrored);

    // The symbol's outline in a unit box (0...1 on both axes), flipped when `isMirrored`.
    static QPainterPath outline(const SymbolGlyph& glyph, bool isMirrored);
};

}  // namespace render
