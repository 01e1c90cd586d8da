#pragma once

// ui::TextEditor: multi-line editable text that fills the space it is given, on the text
// background (`.scrollContentBackground(ui::Visibility::hidden)` removes it). It edits like a
// TextField; Return starts a new line and the up and down keys move between lines; it scrolls
// to keep the caret in view.
//
//   ui::TextEditor(notes).frame({.minHeight = 96})

#include <optional>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/TextSelection.h"
#include "Platform/UI/View.h"

namespace ui {

class TextEditor : public View {
public:
    explicit TextEditor(Binding<std::string> text, std::optional<Binding<TextSelection>> selection = std::nullopt);
};

}  // namespace ui
