#pragma once

#include <QFont>
#include <QRawFont>
#include <array>
#include <vector>

#include "Platform/Render/internal/TextStyle.h"

namespace render {

// Turns font requests into Qt fonts that measure identically at every backing scale:
// sizes are in points (one point is one layout pixel), hinting is off and design metrics are
// used, so a layout made once is drawn at 1x and 2x alike.
class FontResolver {
public:
    // The Qt font for `spec` shrunk by `scale` (minimum scale factor), with the fallback
    // family for scripts the design's family lacks.
    static QFont font(const FontSpec& spec, double scale = 1);

    // Per UTF-16 unit of `text`, whether it belongs to an emoji shown as a picture: a character
    // whose default presentation is a picture (unless U+FE0E asks for text), one that U+FE0F
    // asks to show as a picture, and the joiners, skin tones, keycaps and tags that continue it.
    static std::vector<bool> emojiPresentation(const QString& text);

    // `font` with the colour emoji face ahead of its own families, for emoji that the text
    // faces also draw, in monochrome.
    static QFont emojiFirst(const QFont& font);

    // Whether `face` draws its glyphs in their own colours (emoji) rather than in the pen's.
    static bool hasColourGlyphs(const QRawFont& face);

    // Extra spacing after each decimal digit that makes every digit as wide as the widest
    // one (tabular figures), indexed by digit.
    static const std::array<double, 10>& digitPadding(const QFont& font);
};

}  // namespace render
