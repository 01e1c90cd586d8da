#pragma once

// ui::ViewThatFits: shows the first of its candidates whose ideal size fits the space offered
// on the given axes, or the last one when none fits.

#include <vector>

#include "Platform/UI/View.h"

namespace ui {

class ViewThatFits : public View {
public:
    explicit ViewThatFits(std::vector<View> candidates);
    ViewThatFits(AxisSet axes, std::vector<View> candidates);
};

}  // namespace ui
