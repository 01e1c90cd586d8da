/*
 * Builds the tile heading as one row, with the icon tile first and the two texts stacked beside
 * it.
 */
#include "PelyxStudioKit/Descriptors/Feedback/internal/TileHeading.h"

#include "DODivadComponents/PelyxIconTile.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

// Fonts and text colours come from the theme passed in, so the caller has to resolve it for the
// context being drawn. An empty caption gets no special treatment: its text view is still built.
ui::View tileHeading(const ResolvedPelyxTheme& theme, const std::string& symbol, const std::string& title,
                     const std::string& caption) {
    return ui::HStack(ui::VerticalAlignment::center, 12,
                      {
                          PelyxIconTile(symbol, PelyxBadgeTone::accent, 36),
                          ui::VStack(ui::HorizontalAlignment::leading, 1,
                                     {
                                         ui::Text(title)
                                             .font(theme.font(PelyxTextRole::headline))
                                             .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                                         ui::Text(caption)
                                             .font(theme.font(PelyxTextRole::caption))
                                             .foregroundStyle(theme.color(PelyxColorToken::textSecondary)),
                                     }),
                      });
}
