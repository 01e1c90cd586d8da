#pragma once

// Content laid out always but drawn, hit, focused and read only while shown: the screens under
// the top of a navigation stack and the tabs not chosen, which keep their state (the view
// keeps one identity whether shown or not, unlike `.hidden()` toggled on and off).

#include "Platform/UI/View.h"

namespace ui::navigation {

View shownWhen(const View& content, bool isShown);

}  // namespace ui::navigation
