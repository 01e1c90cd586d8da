#pragma once

// ui::Form: settings and inspectors as a scrolling column of grouped sections: each section's
// rows sit in a rounded box, separated by hairlines, with the section's header above and its
// footer below; rows outside sections get a box each. In a form, controls put their label at
// the leading edge and the control at the trailing edge (toggles become switches, text fields
// show their title as the label).
//
//   ui::Form(ui::Group({
//       ui::Section("Language", languagePicker),
//       ui::Section(ui::Text("Previews"), ui::Group({appearancePicker, reduceMotion}), ui::Text("Simulations change previews only.")),
//   })).formStyle(ui::FormStyle::grouped)
//
// A row's `.listRowInsets(...)` replaces the box's 12/7-point room around it (zero insets let a
// canvas reach the box's edges; the box clips to its rounded corners). Every form style draws
// grouped sections on this desktop.

#include <cstdint>

#include "Platform/UI/View.h"

namespace ui {

enum class FormStyle : std::uint8_t { automatic, grouped, columns };

class Form : public View {
public:
    explicit Form(View content);
};

View applyFormStyle(const View& content, FormStyle style);

}  // namespace ui
