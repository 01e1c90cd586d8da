#pragma once

// A strip that scrolls sideways when its content is wider than the space offered, and is
// always exactly as tall as its content (a scroll view would otherwise take all the height
// offered). Code blocks, chip rows and fact rows use it.

#include "Platform/UI/View.h"

ui::View sidewaysScroll(ui::View content, bool showsIndicators);
