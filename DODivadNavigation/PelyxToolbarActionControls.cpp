#include "DODivadNavigation/PelyxToolbarActionControls.h"

#include <algorithm>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadNavigation/PelyxToolbarActionButton.h"
#include "DODivadNavigation/PelyxToolbarLayout.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/ViewThatFits.h"

namespace {

// The bar's own spacing between its items.
constexpr double controlSpacing = 8;

ui::View overflowMenu(const std::vector<PelyxToolbarAction>& actions) {
    return ui::Menu(ui::Label(PelyxL10n::string(PelyxL10n::Key::moreActions), "ellipsis"),
                    ui::ForEach(actions, &PelyxToolbarAction::id,
                                [](const PelyxToolbarAction& action) { return PelyxToolbarActionButton(action); }));
}

// A closed menu builds no items, so the keyboard shortcuts of the actions in it would do
// nothing; hidden copies of their buttons behind the row keep them working. While the menu is
// open it takes the keys itself.
ui::View overflowShortcuts(const std::vector<PelyxToolbarAction>& overflow) {
    std::vector<ui::View> carriers;
    for (const PelyxToolbarAction& action : overflow)
        if (action.shortcut) carriers.push_back(ui::View(PelyxToolbarActionButton(action)).hidden());
    return ui::ZStack(std::move(carriers)).accessibilityHidden(true).allowsHitTesting(false);
}

ui::View row(const std::vector<PelyxToolbarAction>& actions, int capacity) {
    PelyxToolbarLayout::ActionSplit split = PelyxToolbarLayout::split(actions, capacity);
    ui::View buttons = ui::ForEach(split.visible, &PelyxToolbarAction::id, [](const PelyxToolbarAction& action) {
        return ui::View(PelyxToolbarActionButton(action)).help(action.title.plainText());
    });
    return ui::HStack(ui::VerticalAlignment::center, controlSpacing,
                      {buttons, ui::when(!split.overflow.empty(), [&] { return overflowMenu(split.overflow); })})
        .background(overflowShortcuts(split.overflow));
}

}  // namespace

ui::View PelyxToolbarActionControls::body(ui::Context&) const {
    if (actions.empty()) return ui::EmptyView();
    const int count = static_cast<int>(actions.size());
    const int widest = std::min(capacity, count);
    if (widest <= 1) return row(actions, capacity);
    std::vector<ui::View> candidates;
    for (int fitting = widest; fitting >= 1; --fitting) candidates.push_back(row(actions, fitting));
    return ui::ViewThatFits(ui::AxisSet::only(ui::Axis::horizontal), std::move(candidates));
}
