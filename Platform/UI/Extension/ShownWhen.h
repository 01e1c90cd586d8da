#pragma once

// Content laid out always but drawn, hit, focused and read only while shown: the screens under
// the top of a navigation stack, the tabs not chosen, a list row's swipe actions until swiped,
// which keep their state (the view keeps one identity whether shown or not, unlike `.hidden()`
// toggled on and off).

#include "Platform/UI/View.h"

namespace ui::detail {

View shownWhen(const View& content, bool isShown);

}  // namespace ui::detail
