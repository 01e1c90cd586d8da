#pragma once

// Lazy stacks: like VStack and HStack, but in a scroll view they build only the children
// (usually those of a ForEach) that are visible, plus a small margin, and estimate the size of
// the others from the ones built. Children scrolled out of sight are dropped with their state.
// Along their axis they take the size of all their content; across it, the largest child.

#include <optional>
#include <vector>

#include "Platform/UI/View.h"

namespace ui {

class LazyVStack : public View {
public:
    LazyVStack(std::vector<View> children);
    LazyVStack(HorizontalAlignment alignment, std::optional<double> spacing, std::vector<View> children);
};

class LazyHStack : public View {
public:
    LazyHStack(std::vector<View> children);
    LazyHStack(VerticalAlignment alignment, std::optional<double> spacing, std::vector<View> children);
};

}  // namespace ui
