#pragma once

// ui::Section: a titled part of a list, a form or a menu: a header, rows, and a footer.
//
//   ui::Section("Structure", rows)
//   ui::Section(ui::Text("Simulate in this preview"), toggles)
//   ui::Section(ui::Text("Previews"), rows, ui::Text("Simulations change previews only."))
//
// In a list the header is a small title above the rows; in a grouped form the rows sit in a
// rounded box between the header and the footer; in a menu the header is a title row above
// the items. Elsewhere the parts stand one under another. Headers read as headers.

#include <optional>
#include <string>

#include "Platform/UI/SectionParts.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

class Section : public View {
public:
    explicit Section(View content);
    Section(std::string header, View content);
    Section(View header, View content, View footer = View());
};

}  // namespace ui
