/*
 * Makes the inspector fields and the snippet arguments that the button descriptors have in common.
 * The keys are returned by value, so each descriptor owns its copies while ids and titles stay the
 * same.
 */
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptorPieces.h"

#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace ButtonDescriptors {

ChoiceKey<PelyxButtonVariant> variantKey(PelyxButtonVariant default_) {
    return {"variant",
            StudioKey("Variant"),
            {{PelyxButtonVariant::regular, "regular", StudioKey("Regular")},
             {PelyxButtonVariant::prominent, "prominent", StudioKey("Prominent")}},
            default_};
}

TextKey symbolKey(std::string default_) {
    return {"symbol", StudioKey("Symbol"), {.default_ = std::move(default_), .maxLength = 40}};
}

SizeKey sizeKey() { return SizeKey{"size", StudioKey("Size")}; }

ToggleKey destructiveKey() { return ToggleKey{"destructive", StudioKey("Destructive")}; }

// Only a text of length zero counts as empty; a single space is kept.
std::optional<std::string> nonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

std::string symbolOr(const std::string& symbol, const std::string& placeholder) {
    return symbol.empty() ? placeholder : symbol;
}

std::optional<ui::ButtonRole> role(bool isDestructive) {
    if (isDestructive) return ui::ButtonRole::destructive;
    return std::nullopt;
}

void appendStyleArguments(std::vector<std::string>& arguments, const ButtonStyle& chosen, PelyxButtonVariant kitVariant,
                          PelyxControlSize kitSize) {
    // Swift expects arguments in parameter order, so these three steps must not be swapped. They
    // append after whatever the caller has already added. With a regular default, a prominent
    // destructive button adds variant: .prominent, then role: .destructive.
    if (auto variant = SnippetText::caseArgument("variant", chosen.variant, kitVariant)) arguments.push_back(*variant);
    if (chosen.isDestructive) arguments.push_back("role: .destructive");
    if (auto size = SnippetText::caseArgument("size", chosen.size, kitSize)) arguments.push_back(*size);
}

}  // namespace ButtonDescriptors
