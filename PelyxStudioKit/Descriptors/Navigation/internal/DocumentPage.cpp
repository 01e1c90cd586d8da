/*
 * Lays out the toolbar's sample document as a single scrolling column of looked-up texts and one
 * generated picture. It has no state or inputs, so what it shows depends only on the theme and the
 * studio's texts. The navigation title and the toolbar are not set here; the toolbar descriptor's
 * page() adds them from outside.
 */
#include "PelyxStudioKit/Descriptors/Navigation/internal/DocumentPage.h"

#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

ui::View DocumentPage::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // The font and colour set on the column are defaults: the headline and the credit line
    // override them with their own, the three paragraphs inherit them. The side padding lies
    // inside the first frame, so at full width the text gets 640 - 2 * 20 = 600 points. The second
    // frame then takes the whole width and centres the column, and the background sits on the
    // scroll view so that it also fills the space beside it.
    return ui::ScrollView(
               ui::VStack(
                   ui::HorizontalAlignment::leading, 14,
                   {
                       Eyebrow{.text = StudioL10n::text("Field report")},
                       ui::Text(StudioL10n::text("Winter service on the harbour line"))
                           .font(theme.font(PelyxTextRole::largeTitle))
                           .foregroundColor(theme.color(PelyxColorToken::textPrimary)),
                       ui::Text(StudioL10n::text("Transit desk · 6 min read"))
                           .font(theme.font(PelyxTextRole::callout))
                           .foregroundColor(theme.color(PelyxColorToken::textSecondary)),
                       ui::View(PreviewArtwork{.seed = 2})
                           .frame(std::nullopt, 190)
                           .clipShape(ui::RoundedRectangle(18, ui::RoundedCornerStyle::continuous)),
                       ui::Text(StudioL10n::text(
                           "From December the first ferry leaves at 6:10 and the last one at 23:40. Crossings run "
                           "every twelve minutes at peak hours and every twenty in the evening.")),
                       ui::Text(StudioL10n::text(
                           "The northern pier stays closed for repairs until March. A shuttle links it to the "
                           "central terminal, where the waiting room has been rebuilt.")),
                       ui::Text(StudioL10n::text("Fares do not change. Bicycles travel free outside peak hours.")),
                   })
                   .font(theme.font(PelyxTextRole::body))
                   .foregroundColor(theme.color(PelyxColorToken::textPrimary))
                   .lineSpacing(3)
                   .padding(ui::EdgeSet::horizontal, 20)
                   .padding(ui::EdgeSet::bottom, 24)
                   .frame({.maxWidth = 640, .alignment = ui::Alignment::leading})
                   .frame({.maxWidth = ui::infinity}))
        .background(theme.color(PelyxColorToken::background));
}
