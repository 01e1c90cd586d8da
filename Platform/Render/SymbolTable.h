#pragma once

#include <span>
#include <string_view>

namespace render {

// One system symbol name and the glyph of the symbol font that draws it.
//
// `codepoint` is the glyph in the Material Icons font. A symbol whose direction follows the
// reading order (chevrons, horizontal arrows, text alignment, speech-bubble tails) has
// `mirrorsInRightToLeft` set: a right-to-left layout should draw it flipped horizontally
// (the renderer flips exactly the symbols the display list marks mirrored).
// `isDrawnFlipped` marks a glyph that the font only has facing the other way (a "forward"
// arrow drawn from the "back" glyph). `digits`, when not empty, is a number drawn small in
// the middle of the glyph (skip intervals the font has no glyph for).
struct SymbolGlyph {
    std::string_view name;
    std::string_view iconName;
    char32_t codepoint = 0;
    bool mirrorsInRightToLeft = false;
    bool isDrawnFlipped = false;
    std::string_view digits;
};

// The one table from the system symbol names the application uses to glyphs of the symbol
// font. Read-only, sorted by name, safe from any thread.
class SymbolTable {
public:
    // The entry for `name`, or null when the name is unknown (the caller draws nothing).
    static const SymbolGlyph* find(std::string_view name);

    // Every entry, sorted by name.
    static std::span<const SymbolGlyph> all();
};

}  // namespace render
