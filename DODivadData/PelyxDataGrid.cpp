/*
 * Draws the parts of a data grid that need no element type, leaving the header's template to
 * supply the cells. grid chooses between the empty state and a scrolling lazy grid, and
 * selectableCell wraps one cell in a button with its selected look. The selection itself stays
 * with the caller and changes only through the toggle passed in.
 */
#include "DODivadData/PelyxDataGrid.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"

namespace {

struct Grid : ui::Component<Grid> {
    PelyxDataGridParts::Look look;
    ui::View cells;

    ui::View body(ui::Context& cx) const {
        // The step becomes a length only here, where the context gives the theme. The one figure
        // spaces tracks and cells and pads the outside, so edges and gaps match.
        const double spacing = PelyxThemed::resolve(cx).spacing().value(look.spacing);
        const std::vector<ui::GridItem> items = look.layout.gridItems(spacing);
        // The same items act as rows when the grid scrolls sideways and as columns when it scrolls
        // down.
        if (look.axis == ui::Axis::horizontal)
            return ui::ScrollView(
                {.axes = ui::AxisSet::only(ui::Axis::horizontal)},
                ui::LazyHGrid(items, ui::VerticalAlignment::center, spacing, {cells}).padding(spacing));
        return ui::ScrollView(ui::LazyVGrid(items, ui::HorizontalAlignment::center, spacing, {cells}).padding(spacing));
    }
};

struct CheckMark : ui::Component<CheckMark> {
    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // The palette's first style colours the tick and the second the disc. It is hidden from
        // accessibility because selectableCell already reports the selected trait.
        return ui::Image::system("checkmark.circle.fill")
            .symbolRenderingMode(ui::SymbolRenderingMode::palette)
            .foregroundStyle(theme.labelColor(PelyxColorToken::accent), theme.color(PelyxColorToken::accent))
            .font(theme.font(PelyxTextRole::headline))
            .padding(theme.spacing().xxs)
            .accessibilityHidden(true);
    }
};

}  // namespace

namespace PelyxDataGridParts {

ui::View grid(const Look& look, bool isEmpty, const std::optional<ui::LocalizedStringKey>& emptyTitle, ui::View cells) {
    if (isEmpty) {
        const std::string title =
            emptyTitle ? fnd::localized(emptyTitle->key) : PelyxL10n::string(PelyxL10n::Key::noData);
        return ui::ContentUnavailableView(title, "square.grid.2x2");
    }
    return Grid{.look = look, .cells = std::move(cells)};
}

ui::View selectableCell(ui::View cell, bool isSelected, std::function<void()> toggle) {
    // An overlay does not change the cell's size, so selecting shifts no neighbours. The content
    // shape makes transparent areas of the cell clickable too.
    ui::View label =
        cell.overlay(ui::when(isSelected, [] { return ui::View(CheckMark{}); }), ui::Alignment::topTrailing)
            .contentShape(ui::Rectangle());
    ui::View button = ui::Button(std::move(label), std::move(toggle)).buttonStyle(ui::PlainButtonStyle{});
    return isSelected ? button.accessibilityAddTraits(ui::AccessibilityTraits::isSelected) : button;
}

}  // namespace PelyxDataGridParts
