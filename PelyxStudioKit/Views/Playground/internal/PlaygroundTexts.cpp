/*
 * Maps stack axes and alignments to their localized titles and symbol names, and writes numbers
 * into looked-up texts. The functions keep no state, so callers may use them in any order.
 */
#include "PelyxStudioKit/Views/Playground/internal/PlaygroundTexts.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"

std::string PlaygroundTexts::stackTitle(PlaygroundAxis axis) {
    switch (axis) {
        case PlaygroundAxis::vertical: return StudioL10n::text("Vertical stack");
        case PlaygroundAxis::horizontal: return StudioL10n::text("Horizontal stack");
        case PlaygroundAxis::depth: return StudioL10n::text("Layered stack");
    }
    // Reached only by a value outside the listed cases, which gets an empty title.
    return {};
}

std::string_view PlaygroundTexts::stackSymbol(PlaygroundAxis axis) {
    switch (axis) {
        case PlaygroundAxis::vertical: return "rectangle.split.1x2";
        case PlaygroundAxis::horizontal: return "rectangle.split.2x1";
        case PlaygroundAxis::depth: return "square.stack";
    }
    return {};
}

std::string PlaygroundTexts::alignmentTitle(PlaygroundAlignment alignment) {
    switch (alignment) {
        case PlaygroundAlignment::leading: return StudioL10n::text("Leading");
        case PlaygroundAlignment::center: return StudioL10n::text("Centre");
        case PlaygroundAlignment::trailing: return StudioL10n::text("Trailing");
    }
    return {};
}

std::string PlaygroundTexts::withNumber(std::string text, std::string_view placeholder, std::uint64_t number) {
    const std::string digits = std::to_string(number);
    // The search resumes behind the digits just written, so they are not scanned again. For "Level
    // %lld" and 12, the match at 6 is replaced and the search goes on at 8. The placeholder must
    // not be empty: it would match at every position and the loop would not end.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + digits.size()))
        text.replace(at, placeholder.size(), digits);
    return text;
}
