#pragma once

// ui::SecureField: a single-line field for passwords. It edits like a TextField but shows a
// bullet per character, never copies or cuts its text to the clipboard, takes no input-method
// composition, and speaks bullets instead of the text.
//
//   ui::SecureField("Password", password, ui::Text("At least 12 characters"))

#include <optional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

class SecureField : public View {
public:
    SecureField(std::string title, Binding<std::string> text, std::optional<Text> prompt = std::nullopt);
};

}  // namespace ui
