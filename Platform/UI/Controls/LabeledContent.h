#pragma once

// ui::LabeledContent: a label and the value or control it names, the label leading and the
// content trailing (in the secondary style when it is text), on one baseline.
//
//   ui::LabeledContent("Components", std::to_string(count))
//   ui::LabeledContent("Spacing", ui::HStack({slider, valueText}))
//
// With two texts it is one accessibility element labelled with the label and valued with
// the text; with a view it contains the view's elements.

#include <string>

#include "Platform/UI/View.h"

namespace ui {

class LabeledContent : public View {
public:
    LabeledContent(std::string title, std::string value);
    LabeledContent(std::string title, View content);
    LabeledContent(View label, View content);
};

}  // namespace ui
