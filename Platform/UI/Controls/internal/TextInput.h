#pragma once

// The one text input control behind TextField, SecureField and TextEditor: a controlled
// value (the binding holds the text; what it reads after a write is what is shown), a caret
// and selection kept as view state, keys for moving, selecting, deleting, undo and the
// clipboard, input-method composition, clicks and drags, and the accessibility element.

#include <optional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/TextSelection.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui::controls {

struct TextInputSpec {
    enum class Kind : std::uint8_t { field, secure, editor };
    Kind kind = Kind::field;
    std::string title;
    Binding<std::string> text;
    std::optional<Text> prompt;
    bool isVertical = false;  // a field that grows downward (TextField with a vertical axis)
    std::optional<Binding<TextSelection>> selection;
    bool revealsText = false;  // a secure field drawing its text (SecureTextRevealedKey), still a secret
};

View textInput(TextInputSpec spec);

}  // namespace ui::controls
