/*
 * Stacks a symbol and a line of text in the theme's secondary colour and stretches the result over
 * the space it is given.
 */
#include "DODivadMedia/PelyxMediaUnavailablePlate.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

ui::View PelyxMediaUnavailablePlate::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    // The padding comes before the stretching frame, so it keeps the text off the edges, and the
    // background comes after it, so the surface colour fills the whole area and not just the space
    // behind the stack. The symbol is hidden from accessibility because the text below it carries
    // the message.
    return ui::View(ui::VStack(ui::HorizontalAlignment::center, theme.spacing().sm,
                               {ui::View(ui::Image::system(systemImage))
                                    .font(ui::Font::system(22, ui::FontWeight::medium))
                                    .foregroundStyle(secondary)
                                    .frame(52, 52)
                                    .background(secondary.opacity(0.12), ui::Circle())
                                    .accessibilityHidden(true),
                                ui::View(ui::Text(PelyxL10n::string(PelyxL10n::Key::mediaUnavailable)))
                                    .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium))
                                    .foregroundStyle(secondary)
                                    .multilineTextAlignment(ui::TextAlignment::center)}))
        .padding(theme.spacing().md)
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .background(theme.color(PelyxColorToken::surface));
}
