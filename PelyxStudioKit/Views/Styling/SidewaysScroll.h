#pragma once

// A strip that scrolls sideways when its content is wider than the space offered, and is
// always exactly as tall as its content (a scroll view would otherwise take all the height
// offered). Code blocks, chip rows and fact rows use it.

#include "Platform/UI/View.h"

// Whether the strip shows its scroll indicator.
enum class ScrollIndicators { shown, hidden };

ui::View sidewaysScroll(ui::View content, ScrollIndicators indicators);
