#pragma once

// Lazy grids: children in columns (LazyVGrid, growing downwards) or rows (LazyHGrid,
// growing sideways), built only where visible in a scroll view.
//
//   ui::LazyVGrid({ui::GridItem::adaptive(220)}, ui::HorizontalAlignment::center, 16,
//                 {ui::ForEach(components, [](const auto& c) { return Card{c}; })})
//
// Columns: fixed width; flexible between a minimum and a maximum (sharing what the fixed
// ones leave); adaptive, as many columns of at least `minimum` as fit. A row is as tall as
// its tallest cell.

#include <optional>
#include <vector>

#include "Platform/UI/View.h"

namespace ui {

struct GridItem {
    enum class Kind : std::uint8_t { fixed, flexible, adaptive };
    Kind kind = Kind::flexible;
    double minimum = 10;
    double maximum = infinity;
    std::optional<double> spacing;  // after this column; default 8
    std::optional<Alignment> alignment;

    static GridItem fixed(double size, std::optional<double> spacing = std::nullopt) {
        return {Kind::fixed, size, size, spacing, std::nullopt};
    }
    static GridItem flexible(double minimum = 10, double maximum = infinity,
                             std::optional<double> spacing = std::nullopt) {
        return {Kind::flexible, minimum, maximum, spacing, std::nullopt};
    }
    static GridItem adaptive(double minimum, double maximum = infinity, std::optional<double> spacing = std::nullopt) {
        return {Kind::adaptive, minimum, maximum, spacing, std::nullopt};
    }
    friend bool operator==(const GridItem&, const GridItem&) = default;
};

class LazyVGrid : public View {
public:
    LazyVGrid(std::vector<GridItem> columns, std::vector<View> children);
    LazyVGrid(std::vector<GridItem> columns, HorizontalAlignment alignment, std::optional<double> spacing,
              std::vector<View> children);
};

class LazyHGrid : public View {
public:
    LazyHGrid(std::vector<GridItem> rows, std::vector<View> children);
    LazyHGrid(std::vector<GridItem> rows, VerticalAlignment alignment, std::optional<double> spacing,
              std::vector<View> children);
};

}  // namespace ui
