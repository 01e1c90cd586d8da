#pragma once

// What every form snippet is written with, and what the text field's "Input" choice stands for.

#include <optional>
#include <string>
#include <vector>

#include "DODivadForms/PelyxTextInputConfiguration.h"

namespace FormSnippets {

// `label: "value"`, nothing for an empty value.
std::optional<std::string> labelledArgument(const std::string& label, const std::string& value);

// name(present arguments joined by ", "), then a line ".disabled(true)" when disabled.
std::string formsCall(const std::string& name, const std::vector<std::optional<std::string>>& arguments,
                      bool disabled = false);

// `text: .constant("…")`.
std::string constantText(const std::string& parameter, const std::string& value);

}  // namespace FormSnippets

// The kinds of input the text field's inspector offers; the option ids are the kit's preset names.
enum class FormInput { standard, email, username, url, number, name };

// The leading symbol of the field for an input kind.
std::string formInputSymbol(FormInput input);
// The kit's input preset of that name.
PelyxTextInputConfiguration formInputConfiguration(FormInput input);

// The text when it is not empty.
std::optional<std::string> nonEmptyText(const std::string& text);
