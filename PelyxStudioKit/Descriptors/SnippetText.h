#pragma once

// The small pieces every descriptor's snippet is written with, so the generated Swift reads the
// same in every category. Quoted texts and numbers come from SwiftLiteral; these join them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DODivadCore/PelyxRawEnum.h"

namespace SnippetText {

// The closing of a call whose trailing closure is the caller's action.
inline constexpr std::string_view actionClosure = ") {\n    // action\n}";

std::string joined(const std::vector<std::string>& items, std::string_view separator);

// The name alone when there are no arguments, else "name(a, b, c)".
std::string callText(std::string_view name, const std::vector<std::string>& arguments);

// "name(\n", each argument on its own line indented by four spaces, the lines joined by ",\n",
// then "\n)": the form of calls whose arguments are too long for one line.
std::string multilineCallText(std::string_view name, const std::vector<std::string>& arguments);

// Lines inside a closure: each prefixed by four spaces, joined by line feeds (an empty list
// gives the empty text, so the closure keeps one blank line).
std::string closureLines(const std::vector<std::string>& lines);

// name + "(" + the present arguments joined by ", " + ")" + the trailing closure, then the line
// ".disabled(true)" when disabled: one use of a control, as the form and selection snippets write it.
std::string controlCall(std::string_view name, const std::vector<std::optional<std::string>>& arguments,
                        std::string_view trailingClosure, bool disabled);

// "label: .case" (the case's raw text), or nothing when `chosen` is the kit's own default, which a
// person writing the call leaves out. Callers pass the default as the kit states it, so that a
// change of the kit's default changes the generated code with it.
template <PelyxRawEnum Choice>
std::optional<std::string> caseArgument(std::string_view label, Choice chosen, Choice kitDefault) {
    if (chosen == kitDefault) return std::nullopt;
    return std::string(label) + ": ." + std::string(rawValue(chosen));
}

}  // namespace SnippetText
