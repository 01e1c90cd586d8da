/*
 * Draws a flat-rental listing card as a live sample, either alone or floating over a drawn map,
 * and counts how often its action is activated. The free function at the end packs its arguments
 * into a component, whose body resolves the theme, holds the tap count and picks one of two
 * layouts by style. Both layouts receive the finished status text and the same tap closure, so an
 * activation changes the count and with it the text that the next body pass hands down.
 */
#include "PelyxStudioKit/Descriptors/Containers/internal/CardPreview.h"

#include "DODivadComponents/PelyxBadge.h"
#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxCard.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ListingArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/SampleMap.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/ViewThatFits.h"

namespace card_preview {
namespace {

// "1,450 $ per month": the amount and its period on one line while they fit, else the period
// under the amount, so neither is cut or broken inside a word at large text sizes.
ui::View price(const ResolvedPelyxTheme& theme, const ui::Color& secondaryText) {
    // The amount is a fixed sample written as it stands, while the period goes through the text
    // lookup and can grow with the language.
    const ui::View amount = ui::Text("1,450 $").font(theme.font(PelyxTextRole::title));
    const ui::View period =
        ui::Text(StudioL10n::text("per month")).font(theme.font(PelyxTextRole::callout)).foregroundStyle(secondaryText);
    // The candidates are tried in order, so the one-line form has to come first. Both are built
    // from the same two views, which keeps fonts and colours equal whichever is chosen.
    return ui::ViewThatFits(ui::AxisSet::only(ui::Axis::horizontal),
                            {ui::HStack(ui::VerticalAlignment::firstTextBaseline, 5, {amount, period}),
                             ui::VStack(ui::HorizontalAlignment::leading, 0, {amount, period})});
}

// Holds only the plain values that describe the card. The count lives in the context's state and
// the closures are made in body, so the struct stays comparable by value.
struct CardPreview : ui::Component<CardPreview> {
    std::string title;
    PelyxCardStyle style = PelyxCardStyle::opaque;
    PelyxSpacingStep padding = PelyxSpacingStep::md;
    // When true the whole card carries the action and shows a chevron; when false the opaque card
    // offers a button instead, and the floating card has no action.
    bool isTappable = false;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const auto tapCount = cx.state<long long>("tapCount", 0);
        // The closure holds its own copy of the state handle, because the card or button keeps it
        // beyond the end of body.
        const std::function<void()> recordTap = [tapCount] { tapCount.set(tapCount.get() + 1); };
        // The count replaces the card's fixed status text from the first activation on.
        const auto status = [&](std::string fixedText) {
            return tapCount.get() < 1 ? fixedText : StudioL10n::format("Action performed %d times", {tapCount.get()});
        };
        // Floating is the single style tested, so any other value takes the opaque layout. The
        // count is shared by both: after two taps on the opaque card, a switch to floating shows
        // the text for 2, not the walking time.
        if (style == PelyxCardStyle::floating)
            return floatingScene(theme, status(StudioL10n::text("8 min walk")), recordTap);
        return opaqueCard(theme, status(StudioL10n::text("Available 1 July")), recordTap);
    }

    // Builds the card from its slots: artwork with a badge as media, the title as header, price
    // and facts as content, and the status with a chevron or button as footer. The tap closure
    // goes to either the card or the button, not to both, so one activation adds one to the count.
    ui::View opaqueCard(const ResolvedPelyxTheme& theme, const std::string& status,
                        const std::function<void()>& recordTap) const {
        const ui::Color secondaryText = theme.color(PelyxColorToken::textSecondary);
        const ui::View details =
            ui::VStack(ui::HorizontalAlignment::leading, 6,
                       {
                           price(theme, secondaryText),
                           ui::Text(StudioL10n::text("Two bedrooms · 74 m² · Balcony"))
                               .font(theme.font(PelyxTextRole::callout))
                               .foregroundStyle(secondaryText),
                           ui::Label(StudioL10n::text("Canal district, 8 min from the station"), "mappin.and.ellipse")
                               .font(theme.font(PelyxTextRole::caption))
                               .foregroundStyle(secondaryText)
                               .padding(ui::EdgeSet::top, 2),
                       });
        // One label serves each footer form. In the stacked form it also gets a fixed vertical
        // size, so a status that wraps to its second line keeps its full height instead of being
        // compressed.
        const ui::View label = ui::Label(status, "calendar").lineLimit(2);
        // The status beside the chevron or the action; an action that would squeeze the status
        // to "…" (at large text sizes, or in a narrow card) goes under it instead.
        const ui::View footer =
            isTappable
                ? ui::View(ui::HStack(ui::VerticalAlignment::center, 8, {label, ui::Spacer(), chevron(std::nullopt)}))
                : ui::View(ui::ViewThatFits(
                      ui::AxisSet::only(ui::Axis::horizontal),
                      {ui::HStack(ui::VerticalAlignment::center, 8, {label, ui::Spacer(), bookButton(recordTap)}),
                       ui::VStack(ui::HorizontalAlignment::leading, 8,
                                  {label.fixedSize(ui::AxisSet::only(ui::Axis::vertical)), bookButton(recordTap)})}));
        // Without tapping, the card gets an empty function as its action, and the footer button is
        // then the one thing that counts. The width limit sits outside the card, so its padding
        // and media count towards the 380 points.
        return ui::View(PelyxCard{
                            .style = PelyxCardStyle::opaque,
                            .padding = padding,
                            .action = isTappable ? recordTap : std::function<void()>(),
                            .media = ListingArtwork{.subject = ListingArtwork::Subject::facade}
                                         .frame(std::nullopt, 172)
                                         .overlay(PelyxBadge(StudioL10n::text("New"), PelyxBadgeTone::accent,
                                                             PelyxBadgeStyle::solid)
                                                      .padding(12),
                                                  ui::Alignment::topLeading),
                            .header = ui::when(!title.empty(), [&] { return ui::Text(title); }),
                            .content = details,
                            .footer = footer,
                        })
            .frame({.maxWidth = 380});
    }

    // Puts everything into the card's content slot: the title is a headline in the text column
    // here, not a card header. With tapping off, the closure goes unused and the count keeps its
    // value.
    ui::View floatingScene(const ResolvedPelyxTheme& theme, const std::string& status,
                           const std::function<void()>& recordTap) const {
        const ui::View artwork = ListingArtwork{.subject = ListingArtwork::Subject::facade}.frame(68, 68).clipShape(
            ui::RoundedRectangle(14, ui::RoundedCornerStyle::continuous));
        const ui::View texts =
            ui::VStack(
                ui::HorizontalAlignment::leading, 3,
                {
                    ui::when(!title.empty(), [&] { return ui::Text(title).font(theme.font(PelyxTextRole::headline)); }),
                    ui::Text("1,450 $ · " + StudioL10n::text("Two bedrooms"))
                        .font(theme.font(PelyxTextRole::callout).monospacedDigit()),
                    ui::Label(status, "figure.walk").font(theme.font(PelyxTextRole::caption)).opacity(0.75),
                })
                .foregroundStyle(theme.color(PelyxColorToken::textPrimary));
        // This chevron gets an explicit secondary colour, as it stands outside the text column
        // whose primary colour is set just above.
        const ui::View trailing =
            ui::when(isTappable, [&] { return chevron(theme.color(PelyxColorToken::textSecondary)); });
        // The picture beside the texts while they fit there, else above them, so that large
        // text wraps between words instead of inside them.
        const ui::View row = ui::ViewThatFits(
            ui::AxisSet::only(ui::Axis::horizontal),
            {ui::HStack(ui::VerticalAlignment::center, 12, {artwork, texts, ui::Spacer(), trailing}),
             ui::HStack(ui::VerticalAlignment::center, 12,
                        {ui::VStack(ui::HorizontalAlignment::leading, 10, {artwork, texts}), ui::Spacer(), trailing})});
        // The row is stretched to the full width and aligned to the leading edge, so the card does
        // not shrink around a short title.
        const ui::View card = PelyxCard{
            .style = PelyxCardStyle::floating,
            .padding = padding,
            .action = isTappable ? recordTap : std::function<void()>(),
            .content = row.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading}),
        };
        // Order matters in the stack: the map comes first and lies behind, the card second and in
        // front, held 14 points off the edges.
        return previewScene(ui::ZStack(ui::Alignment::bottom, {SampleMap{.showsRoute = true}, card.padding(14)}), 430);
    }

    // The fixed size keeps the button from being squeezed. The side-by-side footer therefore needs
    // the button's full width, and when that is missing the stacked footer is chosen rather than a
    // shortened button text.
    static ui::View bookButton(const std::function<void()>& recordTap) {
        return ui::View(PelyxButton(StudioL10n::text("Book a visit"), recordTap,
                                    {.variant = PelyxButtonVariant::prominent, .size = PelyxControlSize::small}))
            .fixedSize();
    }

    // With no colour given, the symbol keeps the foreground style of its surroundings, as in the
    // opaque card's footer. It is hidden from accessibility because it is decoration; the action
    // belongs to the card.
    static ui::View chevron(const std::optional<ui::Color>& color) {
        ui::View symbol = ui::Image::system("chevron.right").font(ui::Font::footnote.weight(ui::FontWeight::semibold));
        if (color) symbol = symbol.foregroundStyle(*color);
        return symbol.accessibilityHidden(true);
    }

    // The defaulted comparison covers the four fields, and a field added later joins it without
    // further code.
    bool operator==(const CardPreview&) const = default;
};

}  // namespace
}  // namespace card_preview

ui::View cardPreview(const std::string& title, PelyxCardStyle style, PelyxSpacingStep padding, bool isTappable) {
    // Designated initializers must follow the declaration order of the fields, so reordering the
    // struct means reordering this line too.
    return card_preview::CardPreview{.title = title, .style = style, .padding = padding, .isTappable = isTappable};
}
