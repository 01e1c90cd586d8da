/*
 * Builds the two views a table needs whatever its row type. A cell depends on its arguments alone,
 * whereas the card for an empty table reads theme colours, fonts and spacing from the context each
 * time its body runs.
 */
#include "DODivadData/PelyxTableCells.h"

#include "DODivadComponents/PelyxBadge.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Stacks.h"

namespace {

struct EmptyCard : ui::Component<EmptyCard> {
    std::optional<ui::LocalizedStringKey> title;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // Only an absent title selects the fallback; a key that is present is used as it stands.
        const ui::Text shown = title ? ui::Text(*title) : ui::Text(PelyxL10n::string(PelyxL10n::Key::noData));
        // The symbol is decoration and hidden from accessibility, leaving the text to be read. The
        // surface is applied after the frame and padding, so it covers both.
        return ui::VStack(ui::HorizontalAlignment::center, theme.spacing().xs,
                          {ui::Image::system("tablecells")
                               .font(ui::Font::title.weight(ui::FontWeight::light))
                               .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                               .accessibilityHidden(true),
                           ui::View(shown)
                               .font(theme.font(PelyxTextRole::headline))
                               .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                               .multilineTextAlignment(ui::TextAlignment::center)})
            .frame({.maxWidth = ui::infinity, .minHeight = 140})
            .padding(theme.spacing().md)
            .modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::large)));
    }
};

}  // namespace

namespace PelyxTableCells {

ui::View cell(std::string text, std::optional<PelyxBadgeTone> tone, PelyxTableColumnAlignment alignment) {
    const bool trailing = alignment == PelyxTableColumnAlignment::trailing;
    const ui::Alignment placement = trailing ? ui::Alignment::trailing : ui::Alignment::leading;
    // Empty text skips this branch even with a tone, as it would otherwise leave a badge with
    // nothing in it.
    if (tone && !text.empty())
        return ui::View(PelyxBadge(std::move(text), *tone, PelyxBadgeStyle::soft))
            .frame({.maxWidth = ui::infinity, .alignment = placement});
    ui::View shown = ui::Text(std::move(text));
    // Digits of equal width keep the places of right-aligned numbers lined up from row to row.
    if (trailing) shown = shown.monospacedDigit();
    // Stretching to the full width gives the alignment room to act; a view of its own text's width
    // would have none.
    return shown.frame({.maxWidth = ui::infinity, .alignment = placement});
}

ui::View emptyCard(const std::optional<ui::LocalizedStringKey>& title) { return EmptyCard{.title = title}; }

}  // namespace PelyxTableCells
