#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace render {

// The face design of a font: the families it maps to are listed in FontLibrary.h.
enum class FontDesign { standard, monospaced, rounded, serif };

// A font as the text engine shapes it: size in points, CSS-like weight (100 thin to 900
// black), tracking in points added after every character.
struct FontSpec {
    double size = 13;
    int weight = 400;
    FontDesign design = FontDesign::standard;
    bool isItalic = false;
    bool hasMonospacedDigits = false;
    double tracking = 0;
    bool isUnderlined = false;
    bool isStruckThrough = false;

    bool operator==(const FontSpec&) const = default;
};

// A stretch of UTF-8 text in one font.
struct StyledRun {
    std::string text;
    FontSpec font;

    bool operator==(const StyledRun&) const = default;
};

enum class Truncation { head, middle, tail };
enum class TextAlignment { leading, center, trailing };
enum class TextDirection { leftToRight, rightToLeft };

// What to shape: the runs, the width to break lines in (none = one line per paragraph, as wide
// as it needs), a line limit (0 = none), how to truncate what does not fit, the smallest scale
// the font may shrink to before truncating, alignment of lines and the paragraph direction.
struct TextRequest {
    std::vector<StyledRun> runs;
    std::optional<double> width;
    int lineLimit = 0;
    Truncation truncation = Truncation::tail;
    double minimumScaleFactor = 1;
    TextAlignment alignment = TextAlignment::leading;
    TextDirection direction = TextDirection::leftToRight;
    double lineSpacing = 0;

    bool operator==(const TextRequest&) const = default;
};

struct TextRequestHash {
    std::size_t operator()(const TextRequest& request) const;
};

}  // namespace render
