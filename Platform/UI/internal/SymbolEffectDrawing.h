#pragma once

// How a running symbol effect draws its symbol at a moment of its cycle. The symbol font's
// glyphs are single shapes with no layers, so the effects work on the whole glyph: a pulse
// fades it out and back in, a variable colour lights it in three bands one after another (the
// bands fall between the dots of an ellipsis), a bounce lifts it and lets it drop back. An
// effect's cycles follow the clock, not the symbol: every symbol running one effect stands at the
// same point of its cycle, and a symbol made or evaluated again goes on from where it stood.
//
// The drawing is in the operations (a fainter colour, clips, a lifting transform); each symbol
// drawn also records the effect and where it stands in its cycle. An effect asks for no more
// frames than it changes in: a pulse thirty a second, a variable colour one per band, a bounce
// only while it is in the air.

#include "Platform/UI/DisplayList.h"

namespace ui {
enum class SymbolEffect : std::uint8_t;
}

namespace ui::detail {

class RenderContext;

struct SymbolEffectTiming {
    static constexpr double pulsePeriod = 1.5;  // seconds from full through faint back to full
    static constexpr double pulseFaintest = 0.3;
    static constexpr double variableColorPeriod = 1.2;  // seconds for all three bands
    static constexpr double variableColorDim = 0.3;     // the opacity of the bands not lit
    static constexpr double bouncePeriod = 1.5;         // one hop, then a rest
    static constexpr double bounceAirTime = 0.45;
};

// Draws `symbol` under `effect` at `clockSeconds` (the clock's date, in seconds since the
// reference date), mirroring the order of the variable colour's bands in right-to-left
// layouts; returns the seconds until the drawing next changes.
double drawSymbolEffect(RenderContext& context, display::DrawSymbol symbol, SymbolEffect effect, double clockSeconds,
                        bool isRightToLeft);

}  // namespace ui::detail
