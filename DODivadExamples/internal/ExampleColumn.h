#pragma once

#include <vector>

#include "Platform/UI/View.h"

// The page most form example screens are laid out on: their controls one under another at
// the leading edge, `spacing` points apart, inside the default padding, scrolling vertically
// with visible indicators once they outgrow the window.
ui::View exampleColumn(double spacing, std::vector<ui::View> controls);

// The same page, its column stretched to the whole width offered so that controls which adapt
// to the width they get (segments that fall back to a menu) see all of it.
ui::View exampleFullWidthColumn(double spacing, std::vector<ui::View> controls);
