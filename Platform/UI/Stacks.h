#pragma once

// Stacks: children side by side (HStack), one above another (VStack) or layered (ZStack).
//
//   ui::HStack({icon, title, ui::Spacer(), closeButton})
//   ui::VStack(ui::HorizontalAlignment::leading, 4, {title, message})
//   ui::ZStack(ui::Alignment::bottomTrailing, {backdrop, badge})
//
// A stack offers its space to the least flexible children first (higher layout priorities
// before lower), puts `spacing` points (default 8) only between children that are present
// (empty views take no space and get no spacing), and aligns children across its axis.
// HStacks run from the trailing edge in right-to-left layouts. A ZStack is as large as its
// largest child; later children draw on top.

#include <optional>
#include <vector>

#include "Platform/UI/View.h"

namespace ui {

// Spacing between stack children when none is given.
inline constexpr double defaultStackSpacing = 8;

class HStack : public View {
public:
    HStack(std::vector<View> children);
    HStack(std::optional<double> spacing, std::vector<View> children);
    HStack(VerticalAlignment alignment, std::vector<View> children);
    HStack(VerticalAlignment alignment, std::optional<double> spacing, std::vector<View> children);
};

class VStack : public View {
public:
    VStack(std::vector<View> children);
    VStack(std::optional<double> spacing, std::vector<View> children);
    VStack(HorizontalAlignment alignment, std::vector<View> children);
    VStack(HorizontalAlignment alignment, std::optional<double> spacing, std::vector<View> children);
};

class ZStack : public View {
public:
    ZStack(std::vector<View> children);
    ZStack(Alignment alignment, std::vector<View> children);
};

}  // namespace ui
