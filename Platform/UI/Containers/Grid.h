#pragma once

// ui::Grid and ui::GridRow: views in rows and columns, each column as wide as its widest
// cell, each row as high as its highest cell, cells placed in their space by the grid's
// alignment (or the row's vertical alignment). A view in a grid that is not a GridRow spans
// all the columns. Columns run from the leading edge (mirrored in right-to-left layouts).
//
//   ui::Grid(ui::Alignment::leading, 12, 6, {
//       ui::GridRow({ui::Text("Name"), ui::Text(name)}),
//       ui::GridRow({ui::Text("Module"), ui::Text(module)}),
//       ui::Divider(),
//   })

#include <optional>
#include <vector>

#include "Platform/UI/Alignment.h"
#include "Platform/UI/View.h"

namespace ui {

class Grid : public View {
public:
    explicit Grid(std::vector<View> rows);
    Grid(Alignment alignment, std::optional<double> horizontalSpacing, std::optional<double> verticalSpacing,
         std::vector<View> rows);
};

class GridRow : public View {
public:
    explicit GridRow(std::vector<View> cells);
    GridRow(VerticalAlignment alignment, std::vector<View> cells);
};

}  // namespace ui
