#pragma once

// ui::Toggle: an on/off control bound to a Boolean. Clicking it (label included), Space while
// it has focus, or its accessibility action flips the binding; it then shows what the binding
// reads.
//
//   ui::Toggle("Favourites only", filter.member(&CatalogFilter::favoritesOnly))
//   ui::Toggle(ui::Label("Wi-Fi", "wifi"), wifi).toggleStyle(ui::ToggleStyle::switch_)
//
// Styles (`.toggleStyle(...)`): a checkbox before the label (automatic in windows), a switch
// after it (automatic in grouped forms, where the label is leading and the switch trailing),
// or a button that stays pressed while on. In a menu a toggle is an item with a check mark.
// It is one accessibility element: role toggle, labelled with its label's text, value "on"
// or "off".

#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

class Toggle : public View {
public:
    Toggle(std::string title, Binding<bool> isOn);
    Toggle(const char* title, Binding<bool> isOn) : Toggle(std::string(title), std::move(isOn)) {}
    Toggle(const Text& title, Binding<bool> isOn);
    Toggle(View label, Binding<bool> isOn);
};

}  // namespace ui
