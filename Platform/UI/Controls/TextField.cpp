/*
 * Defines the constructors of the three text controls, which differ only in the description they
 * hand to one shared text input builder. The kind field selects the behaviour, and the other
 * fields carry the bindings, title and prompt. Nothing is edited or stored here beyond that
 * description.
 */
#include "Platform/UI/Controls/TextField.h"

#include "Platform/UI/Controls/SecureField.h"
#include "Platform/UI/Controls/TextEditor.h"
#include "Platform/UI/Controls/internal/TextInput.h"

namespace ui {

using controls::TextInputSpec;

// Both shorter forms delegate to the options form, so defaults such as the horizontal axis come
// from `TextFieldOptions` alone.
TextField::TextField(std::string title, Binding<std::string> text)
    : TextField(std::move(title), std::move(text), TextFieldOptions{}) {}

TextField::TextField(std::string title, Binding<std::string> text, Text prompt)
    : TextField(std::move(title), std::move(text), TextFieldOptions{.prompt = std::move(prompt)}) {}

// The options are taken by value, so their prompt and selection can be moved out without touching
// the caller's copy.
TextField::TextField(std::string title, Binding<std::string> text, TextFieldOptions options)
    : View(controls::textInput(TextInputSpec{.kind = TextInputSpec::Kind::field,
                                             .title = std::move(title),
                                             .text = std::move(text),
                                             .prompt = std::move(options.prompt),
                                             .isVertical = options.axis == Axis::vertical,
                                             .selection = std::move(options.selection)})) {}

// Offers the caller no selection binding and is always a single line.
SecureField::SecureField(std::string title, Binding<std::string> text, std::optional<Text> prompt)
    : View(controls::textInput(TextInputSpec{.kind = TextInputSpec::Kind::secure,
                                             .title = std::move(title),
                                             .text = std::move(text),
                                             .prompt = std::move(prompt),
                                             .isVertical = false,
                                             .selection = std::nullopt})) {}

// An editor has no title or prompt to pass. Its kind marks it as multi-line, so `isVertical` stays
// false.
TextEditor::TextEditor(Binding<std::string> text, std::optional<Binding<TextSelection>> selection)
    : View(controls::textInput(TextInputSpec{.kind = TextInputSpec::Kind::editor,
                                             .title = {},
                                             .text = std::move(text),
                                             .prompt = std::nullopt,
                                             .isVertical = false,
                                             .selection = std::move(selection)})) {}

}  // namespace ui
