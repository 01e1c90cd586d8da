#pragma once

// The styles of the controls and the functions behind their modifiers (`.toggleStyle(...)`,
// `.pickerStyle(...)`, `.labelsHidden()`...; see Extension/ControlModifiers.inc). Each control's
// header includes this one, so its modifiers are at hand where the control is.

#include <concepts>
#include <cstdint>
#include <memory>

#include "Platform/UI/Label.h"
#include "Platform/UI/View.h"

namespace ui {

enum class ToggleStyle : std::uint8_t { automatic, switch_, checkbox, button };

// Pickers: a pop-up menu (automatic on the desktop), segments, the options laid out in place
// (inline: a radio group outside menus, a section of check items inside one), radio buttons,
// a row of icon choices (palette), and a scrolling column (wheel; a pop-up menu here).
enum class PickerStyle : std::uint8_t { automatic, menu, segmented, inline_, radioGroup, palette, wheel };

// Menus: a bordered pop-up button (button, the default) or the label alone (borderlessButton).
enum class MenuStyle : std::uint8_t { automatic, button, borderlessButton };

// Text fields: a bordered field (automatic and roundedBorder) or the text alone (plain).
enum class TextFieldStyle : std::uint8_t { automatic, plain, roundedBorder };

View applyLabelStyle(const View& content, LabelStyle style);
View applyLabelsHidden(const View& content);
View applyToggleStyle(const View& content, ToggleStyle style);
View applyPickerStyle(const View& content, PickerStyle style);
View applyMenuStyle(const View& content, MenuStyle style);
View applyMenuIndicator(const View& content, Visibility visibility);
View applyTextFieldStyle(const View& content, TextFieldStyle style);
View applyScrollContentBackground(const View& content, Visibility visibility);

}  // namespace ui
