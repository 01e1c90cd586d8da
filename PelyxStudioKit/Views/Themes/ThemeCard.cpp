/*
 * Stacks a clickable specimen over a footer with the name, the summary and a menu, then wraps the
 * stack in its card styling. The card keeps no selection of its own: it compares its theme with
 * the model's preview theme when it is built, and a click writes the new choice to the model. One
 * set of theme actions feeds both the ellipsis menu and the context menu, so the two cannot drift
 * apart.
 */
#include "PelyxStudioKit/Views/Themes/ThemeCard.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Styling/HoverHighlight.h"
#include "PelyxStudioKit/Views/Styling/StudioCard.h"
#include "PelyxStudioKit/Views/Themes/ThemeActions.h"
#include "PelyxStudioKit/Views/Themes/ThemeSpecimen.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// The mark is a badge large enough to cover the specimen's small square in the dark half (at
// 86 to 95 % of the half's width, 10 % of its height down) at every card width of the grid, so
// the two never show half over each other.
ui::View selectedMark() {
    // The order of the modifiers sets the geometry. The frame comes before the disc and the ring,
    // so these take the 26-point size and not that of the symbol. The inset comes after them,
    // giving a box of 26 + 2 × 3 = 32 points whose corner meets the specimen's corner.
    return ui::Image::system("checkmark.circle.fill")
        .font(ui::Font::title3)
        .symbolRenderingMode(ui::SymbolRenderingMode::palette)
        .foregroundStyle(ui::Color::white, ui::Color::black.opacity(0.75))
        .frame(ThemeCard::selectedMarkDiameter, ThemeCard::selectedMarkDiameter)
        .background(ui::Circle().fill(ui::Color::black.opacity(0.75)))
        .overlay(ui::Circle().strokeBorder(ui::Color::white, 2))
        .shadow(ui::Color::black.opacity(0.35), 2)
        .padding(ThemeCard::selectedMarkInset)
        .accessibilityLabel(StudioL10n::text("Selected"));
}

ui::View specimenButton(const std::shared_ptr<StudioModel>& model, const PelyxTheme& theme, bool isSelected) {
    // Equal minimum and maximum heights fix the specimen at 118 points while its width follows the
    // card. It is clipped before the mark is laid over it, so the clip applies to the drawing
    // alone.
    ui::View specimen = ThemeSpecimen{.theme = theme}
                            .frame({.maxWidth = ui::infinity,
                                    .minHeight = ThemeCard::specimenHeight,
                                    .maxHeight = ThemeCard::specimenHeight})
                            .clipped()
                            .overlay(ui::when(isSelected, [] { return selectedMark(); }), ui::Alignment::topTrailing);
    // The action holds the model and the identifier by value, because it runs long after this
    // function has returned.
    return ui::Button(specimen, [model, id = theme.id] { ThemeActions::usePreviewTheme(*model, id); })
        .buttonStyle(ui::PlainButtonStyle{})
        .accessibilityLabel(theme.name);
}

ui::View nameAndSummary(const PelyxTheme& theme) {
    // The two reserved lines exist for a theme with a summary; an empty summary adds no text at
    // all, and the column is then just the name. A long name is cut at one line and does not push
    // the footer taller.
    return ui::VStack(ui::HorizontalAlignment::leading, 2,
                      {ui::Text(theme.name).font(ui::Font::subheadline.weight(ui::FontWeight::semibold)).lineLimit(1),
                       ui::when(!theme.summary.empty(), [&] {
                           // Always two lines high, so the cards of a row line up.
                           return ui::Text(theme.summary)
                               .font(ui::Font::caption)
                               .foregroundStyle(ui::ShapeStyle::secondary)
                               .lineLimit(ui::LineLimit{.minimum = 2, .maximum = 2, .reservesSpace = true});
                       })});
}

// The content shape follows the frame so that the full 32 by 32 square takes the click, not just
// the drawn dots. The fixed size stops a long theme name from squeezing the menu.
ui::View actionsMenu(const ThemeActions& actions) {
    return ui::Menu(ui::Label(StudioL10n::text("Theme actions"), "ellipsis").labelStyle(ui::LabelStyle::iconOnly),
                    actions.items())
        .menuStyle(ui::MenuStyle::borderlessButton)
        .menuIndicator(ui::Visibility::hidden)
        .frame(32, 32)
        .contentShape(ui::Rectangle())
        .fixedSize();
}

}  // namespace

ui::View ThemeCard::body(ui::Context&) const {
    const bool isSelected = model->preview().themeID == theme.id;
    const ThemeActions actions{.model = model, .theme = theme, .editing = editing, .message = message};
    const ui::RoundedRectangle shape(cornerRadius, ui::RoundedCornerStyle::continuous);
    // The trailing inset is 4 where the leading one is 12, since the menu's 32-point square
    // already leaves space around its dots. The spacer pushes the menu to the trailing edge when
    // the name is short.
    ui::View footer =
        ui::HStack(ui::VerticalAlignment::top, 4, {nameAndSummary(theme), ui::Spacer(0), actionsMenu(actions)})
            .padding(ui::EdgeInsets{8, 12, 8, 4});
    // Clipping comes first and rounds the square corners of the specimen; the border is drawn
    // afterwards, so the clip does not cut it. The clip, the card background, the border and the
    // hover ring share one radius, and a change to just one of them would leave gaps at the
    // corners. The border ignores clicks, so they reach the specimen button below it.
    return ui::VStack(ui::HorizontalAlignment::leading, 0,
                      {specimenButton(model, theme, isSelected), ui::Divider(), footer})
        .clipShape(shape)
        .modifier(studioCard(cornerRadius))
        // A zero-width stroke would still draw a hairline, so the unselected card has no stroke.
        .overlay(ui::when(isSelected,
                          [&] { return shape.strokeBorder(ui::ShapeStyle::primary, 2).allowsHitTesting(false); }))
        .modifier(hoverRing(cornerRadius))
        .contextMenu(actions.items())
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityIdentifier("theme-" + theme.id.rawValue)
        .accessibilityAddTraits(isSelected ? ui::AccessibilityTraits::isSelected : ui::AccessibilityTraits{});
}
