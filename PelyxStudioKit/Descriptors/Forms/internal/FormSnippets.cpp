/*
 * Writes pieces of Swift source for the form snippets and maps each input kind to a leading symbol
 * and a kit preset. Optional pieces are std::optional values, so a snippet can hand formsCall a
 * fixed list of arguments with nullopt where one is absent.
 */
#include "PelyxStudioKit/Descriptors/Forms/internal/FormSnippets.h"

#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"

std::optional<std::string> FormSnippets::labelledArgument(const std::string& label, const std::string& value) {
    if (value.empty()) return std::nullopt;
    return label + ": " + SwiftLiteral::string(value);
}

std::string FormSnippets::formsCall(const std::string& name, const std::vector<std::optional<std::string>>& arguments,
                                    bool disabled) {
    return SnippetText::controlCall(name, arguments, "", disabled);
}

// An empty value is still written, as an empty Swift string, where labelledArgument would drop the
// argument.
std::string FormSnippets::constantText(const std::string& parameter, const std::string& value) {
    return parameter + ": .constant(" + SwiftLiteral::string(value) + ")";
}

std::string formInputSymbol(FormInput input) {
    switch (input) {
        case FormInput::email: return "envelope";
        case FormInput::username: return "at";
        case FormInput::url: return "link";
        case FormInput::number: return "number";
        // Both kinds leave the switch and share the person symbol; the return below also covers a
        // value outside the enumerators.
        case FormInput::standard:
        case FormInput::name: break;
    }
    return "person";
}

PelyxTextInputConfiguration formInputConfiguration(FormInput input) {
    switch (input) {
        case FormInput::email: return PelyxTextInputConfiguration::email();
        case FormInput::username: return PelyxTextInputConfiguration::username();
        case FormInput::url: return PelyxTextInputConfiguration::url();
        case FormInput::number: return PelyxTextInputConfiguration::number();
        case FormInput::name: return PelyxTextInputConfiguration::name();
        // Leaving the switch here makes the standard preset the fallback for a value outside the
        // enumerators too.
        case FormInput::standard: break;
    }
    return PelyxTextInputConfiguration::standard();
}

std::optional<std::string> nonEmptyText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}
