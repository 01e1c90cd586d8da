#pragma once

// ui::Label: a title with an icon, shown as the label style of the environment says: both
// (icon first), title only or icon only. An icon-only label still speaks its title.

#include <string>

#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

enum class LabelStyle : std::uint8_t { automatic, titleAndIcon, titleOnly, iconOnly };

struct LabelStyleKey {
    using Value = LabelStyle;
    static Value defaultValue() { return LabelStyle::automatic; }
};

class Label : public View {
public:
    // A verbatim title and a system symbol.
    Label(std::string title, std::string systemImage);
    Label(const Text& title, const Image& icon);
    Label(View title, View icon, std::string accessibilityTitle);
};

}  // namespace ui
