#pragma once

// The pieces the button descriptors share: the variant, symbol, size and role fields, and the
// way their snippets write the style arguments every kit button takes alike.

#include <optional>
#include <string>
#include <vector>

#include "DODivadComponents/PelyxButtonVariant.h"
#include "DODivadCore/PelyxControlSize.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "Platform/UI/Button.h"

namespace ButtonDescriptors {

// The variant choice (regular or prominent), starting at `default_`.
ChoiceKey<PelyxButtonVariant> variantKey(PelyxButtonVariant default_);
// A symbol name of at most 40 characters, starting at `default_`.
TextKey symbolKey(std::string default_);
// The control size, and the destructive role, as every family member that has them names them.
SizeKey sizeKey();
ToggleKey destructiveKey();

// The text, or none when it is empty.
std::optional<std::string> nonEmpty(std::string text);
// The symbol, or a placeholder where the component needs one.
std::string symbolOr(const std::string& symbol, const std::string& placeholder);
// The destructive role when asked for, else none.
std::optional<ui::ButtonRole> role(bool isDestructive);

// The look a button family snippet gives its kit button.
struct ButtonStyle {
    PelyxButtonVariant variant{};
    bool isDestructive = false;
    PelyxControlSize size{};
};

// The arguments every button family snippet writes the same way, in the kit's parameter order:
// variant, role and size, the variant and size only where they differ from the kit's defaults.
void appendStyleArguments(std::vector<std::string>& arguments, const ButtonStyle& chosen, PelyxButtonVariant kitVariant,
                          PelyxControlSize kitSize);

// The same, the defaults read from what holds them for that button (its options, or a button
// made with none), so that a change of the kit's default changes the snippet with it.
template <class KitDefaults>
void appendStyleArguments(std::vector<std::string>& arguments, const ButtonStyle& chosen,
                          const KitDefaults& kitDefaults) {
    appendStyleArguments(arguments, chosen, kitDefaults.variant, kitDefaults.size);
}

}  // namespace ButtonDescriptors
