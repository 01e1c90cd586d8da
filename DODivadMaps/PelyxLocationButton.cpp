/*
 * Turns a location state into a round button. PelyxLocationPresentation supplies the symbol, label
 * and flags, and the body layers the symbol, busy ring, glass surface and denied badge in that
 * order before wrapping them in a button. No state is kept here, so what is shown follows from the
 * values given to the constructor, the theme and the accessibility settings.
 */
#include "DODivadMaps/PelyxLocationButton.h"

#include "DODivadComponents/PelyxIconButtonMetrics.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadMaps/PelyxLocationPresentation.h"
#include "DODivadThemes/PelyxThemed.h"
#include "DODivadTokens/PelyxControlMetrics.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"

namespace {

// The arc covers 0.28 of the circle, about 101 degrees, and is turned back by a quarter. The
// padding draws it 3 inside the button's edge.
ui::View busyRing(const ResolvedPelyxTheme& theme) {
    return ui::Circle()
        .trim(0.02, 0.3)
        .stroke(theme.color(PelyxColorToken::primary),
                ui::StrokeStyle{.lineWidth = 2, .lineCap = ui::LineCap::round, .lineJoin = ui::LineJoin::miter})
        .rotationEffect(ui::Angle::degrees(-90))
        .padding(3);
}

// Sizes follow the button's side: at 44 the badge is 15.84 across, its glyph 8.8, and it is moved
// 1.76 outwards. The border in the background colour sets it apart from the button beneath.
ui::View deniedBadge(const ResolvedPelyxTheme& theme, double side) {
    return ui::Image::system("exclamationmark")
        .font(ui::Font::system(0.2 * side, ui::FontWeight::heavy))
        .foregroundStyle(theme.labelColor(PelyxColorToken::destructive))
        .frame(0.36 * side, 0.36 * side)
        .background(ui::Circle().fill(theme.color(PelyxColorToken::destructive)))
        .overlay(ui::Circle().strokeBorder(theme.color(PelyxColorToken::background), 1.5))
        .offset(0.04 * side, -0.04 * side)
        .accessibilityHidden(true);
}

}  // namespace

PelyxLocationButton::PelyxLocationButton(PelyxLocationState state, std::function<void()> action)
    : PelyxLocationButton(state, std::nullopt, PelyxControlSize::regular, std::move(action)) {}

PelyxLocationButton::PelyxLocationButton(PelyxLocationState state, std::optional<std::string> hint,
                                         PelyxControlSize size, std::function<void()> action)
    : state_(state), hint_(std::move(hint)), size_(size), action_(std::move(action)) {}

ui::View PelyxLocationButton::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const PelyxLocationPresentation look(state_);
    const double side = PelyxIconButtonMetrics::size(size_, theme.platform());
    const double glyph = PelyxControlMetrics(theme.platform()).iconSize(size_);
    // Emphasis is tested first, so an emphasized state takes the primary colour even if it is not
    // enabled.
    const ui::Color color = look.isEmphasized ? theme.color(PelyxColorToken::primary)
                            : look.isEnabled  ? theme.color(PelyxColorToken::textPrimary)
                                              : theme.color(PelyxColorToken::textSecondary).opacity(0.6);
    // The small shift left and down moves only the glyph; the frame comes after it, so the ring,
    // surface and badge stay centred on the full square.
    ui::View label = ui::Image::system(look.symbolName)
                         .font(ui::Font::system(glyph, ui::FontWeight::medium))
                         .symbolEffect(ui::SymbolEffect::pulse, look.isBusy && !reduceMotion)
                         .foregroundStyle(color)
                         .offset(-0.02 * side, 0.02 * side)
                         .frame(side, side);
    // Added before the surface modifier, so the ring belongs to the content the surface is applied
    // to.
    if (look.isBusy) label = label.overlay(busyRing(theme));
    label = label.modifier(pelyxSurface(PelyxSurfaceStyle::interactive(), ui::Circle()));
    // Added after the surface, so the badge lies over the glass and can reach past its edge.
    if (state_ == PelyxLocationState::denied)
        label = label.overlay(deniedBadge(theme, side), ui::Alignment::topTrailing);
    const std::string text = look.label();
    // A missing action becomes one that does nothing, since calling an empty std::function throws.
    // A missing hint gives the tooltip the label but leaves the accessibility hint empty, so the
    // label is not read twice.
    ui::View button = ui::Button(
                          label.contentShape(ui::Circle()), action_ ? action_ : [] {})
                          .buttonStyle(ui::PlainButtonStyle{})
                          .disabled(!look.isEnabled)
                          .help(hint_.value_or(text))
                          .accessibilityLabel(text)
                          .accessibilityHint(hint_.value_or(std::string()));
    // Set only while busy, so a settled button is not announced as changing often.
    if (look.isBusy) button = button.accessibilityAddTraits(ui::AccessibilityTraits::updatesFrequently);
    return button;
}
