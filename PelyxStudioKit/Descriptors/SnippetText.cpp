/*
 * Joins pieces of Swift source into calls and closure bodies. The other functions leave the
 * separating to joined and add names, parentheses and indentation. Texts go in as they are,
 * without escaping, so arguments must already be valid Swift.
 */
#include "PelyxStudioKit/Descriptors/SnippetText.h"

namespace SnippetText {

std::string joined(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Written before each item but the first, so a single item gets no separator and an empty
        // list gives an empty text.
        if (index > 0) text += separator;
        text += items[index];
    }
    return text;
}

std::string callText(std::string_view name, const std::vector<std::string>& arguments) {
    // Unlike controlCall, which writes empty parentheses when there are no arguments, this drops
    // them.
    if (arguments.empty()) return std::string(name);
    return std::string(name) + "(" + joined(arguments, ", ") + ")";
}

std::string multilineCallText(std::string_view name, const std::vector<std::string>& arguments) {
    std::vector<std::string> lines;
    lines.reserve(arguments.size());
    for (const std::string& argument : arguments) lines.push_back("    " + argument);
    return std::string(name) + "(\n" + joined(lines, ",\n") + "\n)";
}

std::string closureLines(const std::vector<std::string>& lines) {
    std::vector<std::string> indented;
    indented.reserve(lines.size());
    for (const std::string& line : lines) indented.push_back("    " + line);
    return joined(indented, "\n");
}

std::string controlCall(std::string_view name, const std::vector<std::optional<std::string>>& arguments,
                        std::string_view trailingClosure, bool disabled) {
    std::vector<std::string> present;
    for (const std::optional<std::string>& argument : arguments) {
        // Absent arguments are removed before joining, so they leave no stray comma: a, nothing, b
        // becomes (a, b).
        if (argument) present.push_back(*argument);
    }
    std::string call = std::string(name) + "(" + joined(present, ", ") + ")" + std::string(trailingClosure);
    if (disabled) call += "\n.disabled(true)";
    return call;
}

}  // namespace SnippetText
