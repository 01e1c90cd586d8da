#pragma once

// ui::SecureField: a single-line field for passwords. It edits like a TextField but shows a
// bullet per character, never copies or cuts its text to the clipboard, takes no input-method
// composition, speaks bullets instead of the text, and tells input methods its text is
// sensitive. A field that reveals its text draws it plainly and is otherwise the same secret:
// still never copied, cut, composed or spoken.
//
//   ui::SecureField("Password", password, ui::Text("At least 12 characters"))
//   ui::SecureField("Password", password, ui::Text(""), {.revealsText = isRevealed})

#include <optional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

struct SecureFieldOptions {
    bool revealsText = false;
};

class SecureField : public View {
public:
    SecureField(std::string title, Binding<std::string> text, std::optional<Text> prompt = std::nullopt,
                SecureFieldOptions options = {});
};

}  // namespace ui
