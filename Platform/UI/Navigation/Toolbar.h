#pragma once

// Toolbars: items a screen puts in the bar of the navigation container it is shown in (a
// navigation stack's screen, a split view's column, a sheet's navigation stack), by placement.
//
//   content.toolbar(ui::Group({
//       ui::ToolbarItem(ui::ToolbarItemPlacement::navigation, ui::Button(ui::Label("All components", "square.grid.2x2"), showGallery)),
//       ui::ToolbarItemGroup(ui::ToolbarItemPlacement::primaryAction, ui::Group({favoriteButton, optionsMenu})),
//   }))
//
// In the bar, navigation items sit at the leading end after the back button, then the title
// and subtitle; principal items in the middle; the other placements at the trailing end in
// declaration order. In a sheet, cancellation, destructive and confirmation items go to a bar
// at the bottom of the sheet (in that order, trailing). Buttons in bars draw as borderless
// icons (a Label shows its icon, spoken by its title). A view given without a ToolbarItem is
// an automatic item.

#include <cstdint>
#include <vector>

#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

enum class ToolbarItemPlacement : std::uint8_t {
    automatic,
    principal,
    navigation,
    primaryAction,
    secondaryAction,
    status,
    confirmationAction,
    cancellationAction,
    destructiveAction,
    bottomBar,
};

class ToolbarItem : public View {
public:
    ToolbarItem(ToolbarItemPlacement placement, View content);
    explicit ToolbarItem(View content) : ToolbarItem(ToolbarItemPlacement::automatic, std::move(content)) {}
};

// Several items at one placement (a Group of views).
class ToolbarItemGroup : public View {
public:
    ToolbarItemGroup(ToolbarItemPlacement placement, View content);
};

View applyToolbar(const View& content, View items);
View applyNavigationTitle(const View& content, const Text& title);
View applyNavigationSubtitle(const View& content, const Text& subtitle);

}  // namespace ui
