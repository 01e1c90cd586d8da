#pragma once

// ui::TextField: one line of editable text bound to a string (or, with a vertical axis, a
// field that grows line by line within the line limit of the environment).
//
//   ui::TextField("Name", name)
//   ui::TextField("Search", query, ui::Text("Name, category or type"))
//   ui::TextField("Notes", notes, {.axis = ui::Axis::vertical}).lineLimit({1, 5})
//   ui::TextField("Title", title, {.selection = selection.binding()})
//
// The text is a controlled value: every edit is written to the binding and the field shows
// what the binding reads afterwards, so a binding that clamps or filters what is typed works,
// and the caret keeps its place among the characters that remain. A click places the caret,
// a double click selects a word, a drag selects; the arrow keys move by characters (with
// Option or Ctrl by words), Home and End to the line's ends, Ctrl with Home, End, up or down
// to the text's ends, Shift extends the selection; Backspace and Delete erase (by words with
// Option or Ctrl); Ctrl+A selects all, Ctrl+C, X, V use the window's clipboard, Ctrl+Z undoes
// and Ctrl+Shift+Z (or Ctrl+Y) redoes. Input-method composition is shown underlined at the
// caret and written only when committed. Return submits (`.onSubmit`); a vertical field
// takes a line break with Option+Return. Outside forms the title is the placeholder unless a
// prompt is given; in grouped forms the title is the label before the field. It is one
// accessibility element: role text field, labelled with the title, valued with the text.

#include <optional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/TextSelection.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

struct TextFieldOptions {
    std::optional<Text> prompt;
    Axis axis = Axis::horizontal;
    // The caller's view of the selection (written as it changes; a write selects).
    std::optional<Binding<TextSelection>> selection;
};

class TextField : public View {
public:
    TextField(std::string title, Binding<std::string> text);
    TextField(std::string title, Binding<std::string> text, Text prompt);
    TextField(std::string title, Binding<std::string> text, TextFieldOptions options);
};

}  // namespace ui
