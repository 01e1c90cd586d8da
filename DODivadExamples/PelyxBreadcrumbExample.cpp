/*
 * Shows how far along a fixed path the user has gone, with a single depth state as the source for
 * everything drawn. Depth is a number of levels, not an index: the breadcrumbs receive that many
 * crumbs from the start of the path. Choosing a crumb shortens it, the button lengthens it, and
 * both breadcrumbs follow together.
 */
#include "DODivadExamples/PelyxBreadcrumbExample.h"

#include <algorithm>
#include <vector>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadNavigation/PelyxBreadcrumb.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxBreadcrumbExample>);

namespace {

using Crumb = PelyxBreadcrumbItem<int>;

// Each id equals the crumb's position in the list. Going back relies on this, so a new level has
// to keep the numbering unbroken from 0.
const std::vector<Crumb>& fullPath() {
    static const std::vector<Crumb> path{
        Crumb(0, "Home", "house"),         Crumb(1, "Projects"), Crumb(2, "2026"),
        Crumb(3, "Client workshop — été"), Crumb(4, "Photos"),   Crumb(5, "Selected 📷"),
    };
    return path;
}

// Signed and 64 bits wide to match the depth, as std::min needs both arguments to be of one type.
std::int64_t pathLength() { return static_cast<std::int64_t>(fullPath().size()); }

}  // namespace

PelyxBreadcrumbExample::PelyxBreadcrumbExample() : depth_(pathLength()) {}

ui::View PelyxBreadcrumbExample::body(ui::Context& cx) const {
    const auto depth = cx.state("depth", depth_);
    // Keeps the end iterator below inside the path, whatever the state holds.
    const std::int64_t shownLevels = std::clamp<std::int64_t>(depth.get(), 0, pathLength());
    const std::vector<Crumb> shown(fullPath().begin(), fullPath().begin() + shownLevels);
    // Turns a position into a length: choosing "2026", id 2, sets the depth to 3 and leaves Home,
    // Projects and 2026.
    const auto goBack = [depth](const int& level) { depth.set(level + 1); };

    return ui::View(ui::VStack(ui::HorizontalAlignment::leading, 24,
                               {
                                   PelyxBreadcrumb<int>(shown, 4, goBack),
                                   PelyxBreadcrumb<int>(shown, 2, goBack),
                                   PelyxBreadcrumb<int>({fullPath().front()}, 4, [](const int&) {}),
                                   ui::View(ui::localizedFormat("Current: %@",
                                                                {shown.empty() ? std::string("—") : shown.back().title})
                                                .font(ui::Font::callout)
                                                .foregroundStyle(ui::ShapeStyle::secondary)),
                                   ui::View(ui::Button(ui::Text(ui::LocalizedStringKey{"Go deeper"}),
                                                       [depth] { depth.set(std::min(depth.get() + 1, pathLength())); }))
                                       .disabled(depth.get() >= pathLength()),
                               }))
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .padding();
}
