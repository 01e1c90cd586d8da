/*
 * Draws the breadcrumb's sample file browser in two independent parts: an interactive bar and a
 * folder card that takes a finished bar as a view. The bar never changes its items; it remembers
 * how many crumbs to keep and cuts a copy of the path each time its body runs. Choosing a crumb
 * writes that number, and the next body call shows the shorter path.
 */
#include "PelyxStudioKit/Descriptors/Navigation/internal/BreadcrumbScene.h"

#include <algorithm>
#include <optional>

#include "DODivadNavigation/PelyxBreadcrumb.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewArtwork.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

ui::View BreadcrumbPreview::body(ui::Context& cx) const {
    const auto depth = cx.state<std::optional<int>>("depth", std::nullopt);
    std::vector<PelyxBreadcrumbItem<int>> shown = items;
    // No value means the whole path. The stored depth is checked on each run because the items may
    // have changed since it was set; a depth that reaches or exceeds the path's length cuts
    // nothing.
    if (const std::optional<int> kept = depth.get();
        kept && *kept >= 0 && static_cast<std::size_t>(*kept) < shown.size())
        shown.erase(shown.begin() + *kept, shown.end());
    // The level is used as a zero-based position, so item ids must equal their places in the path.
    // With five items, choosing level 1 stores 2 and leaves items 0 and 1; choosing the last,
    // level 4, stores 5 and leaves the path whole.
    return PelyxBreadcrumb<int>(std::move(shown), maxVisibleItems, [depth](const int& level) { depth.set(level + 1); });
}

ui::View BreadcrumbScene::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const auto thumbnail = [](int seed) {
        return ui::View(PreviewArtwork{.seed = seed})
            .aspectRatio(1, ui::ContentMode::fit)
            .clipShape(ui::RoundedRectangle(12, ui::RoundedCornerStyle::continuous));
    };
    // One shape serves both the clip and the border, so the outline follows the cut corners. The
    // border is laid over after clipping, which keeps the content from covering it.
    const ui::RoundedRectangle card(26, ui::RoundedCornerStyle::continuous);
    return ui::VStack(ui::HorizontalAlignment::leading, 0,
                      {
                          ui::View(PreviewArtwork{.seed = 4})
                              .frame(std::nullopt, 168)
                              .overlay(bar.padding(ui::EdgeSet::top, 12).padding(ui::EdgeSet::horizontal, 10),
                                       ui::Alignment::top),
                          ui::VStack(ui::HorizontalAlignment::leading, 12,
                                     {ui::HStack(ui::VerticalAlignment::firstTextBaseline,
                                                 {ui::Text(folder)
                                                      .font(theme.font(PelyxTextRole::title))
                                                      .foregroundColor(theme.color(PelyxColorToken::textPrimary))
                                                      .lineLimit(1),
                                                  ui::Spacer(8),
                                                  ui::Text(StudioL10n::text("6 items"))
                                                      .font(theme.font(PelyxTextRole::callout))
                                                      .foregroundColor(theme.color(PelyxColorToken::textSecondary))}),
                                      ui::HStack(ui::VerticalAlignment::center, 8,
                                                 {thumbnail(1), thumbnail(2), thumbnail(3)})})
                              .padding(16),
                      })
        .frame({.maxWidth = 440})
        .background(theme.color(PelyxColorToken::background))
        .clipShape(card)
        .overlay(card.strokeBorder(theme.color(PelyxColorToken::separator), 1));
}
