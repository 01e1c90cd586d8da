#pragma once

// The playground's names for its stacks and alignments, in the interface language, and the
// one way it writes a number into a looked-up text (by replacing a placeholder such as "%lld"
// or "%1$lld", never by formatting, so a translation cannot break it).

#include <cstdint>
#include <string>
#include <string_view>

#include "PelyxStudioKit/Playground/PlaygroundNode.h"

namespace PlaygroundTexts {

// "Vertical stack", "Horizontal stack", "Layered stack".
std::string stackTitle(PlaygroundAxis axis);
// "rectangle.split.1x2", "rectangle.split.2x1", "square.stack".
std::string_view stackSymbol(PlaygroundAxis axis);
// "Leading", "Centre", "Trailing".
std::string alignmentTitle(PlaygroundAlignment alignment);
// Every occurrence of `placeholder` replaced by the number in decimal digits.
std::string withNumber(std::string text, std::string_view placeholder, std::uint64_t number);

}  // namespace PlaygroundTexts
