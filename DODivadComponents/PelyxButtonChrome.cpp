/*
 * Gives buttons their platform style, size and tint, and picks a readable label colour for filled
 * ones. The two modifiers work on different views: the chrome goes around the whole button, the
 * contrast on the label inside it. Both take their colour from fillRole, so the label is judged
 * against the same colour that tints the button. The free functions only pack the arguments.
 */
#include "DODivadComponents/PelyxButtonChrome.h"

#include "DODivadComponents/PelyxButtonContrast.h"
#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/EnvironmentKeys.h"

namespace {

// The role whose colour fills (and tints) a button.
PelyxColorToken fillRole(std::optional<ui::ButtonRole> role) {
    // An absent role compares unequal to destructive, so it uses the primary colour, as cancel
    // does.
    return role == ui::ButtonRole::destructive ? PelyxColorToken::destructive : PelyxColorToken::primary;
}

// Chooses between four platform styles: bordered when transparency is reduced, glass otherwise,
// each in a prominent and an ordinary form.
ui::View styled(const ui::View& content, PelyxButtonVariant variant, bool reducesTransparency) {
    const bool isProminent = variant == PelyxButtonVariant::prominent;
    if (reducesTransparency) {
        // The opaque form is opaque in both appearances: the platform draws its bezels solid
        // only when it knows transparency is reduced.
        const ui::View opaque = content.environment<ui::ReduceTransparencyKey>(true);
        return isProminent ? opaque.buttonStyle(ui::BorderedProminentButtonStyle{})
                           : opaque.buttonStyle(ui::BorderedButtonStyle{});
    }
    return isProminent ? content.buttonStyle(ui::GlassProminentButtonStyle{})
                       : content.buttonStyle(ui::GlassButtonStyle{});
}

}  // namespace

ui::View PelyxButtonChromeModifier::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Reads only the kit's override here; when it is unset, the glass styles are chosen.
    const bool reducesTransparency =
        cx.environment().get<PelyxAccessibilityOverridesKey>().reduceTransparency.value_or(false);
    // Stays empty for a regular button that is not destructive, so no kit colour is passed on. A
    // regular destructive button does get the destructive tint.
    std::optional<ui::Color> tint;
    if (role == ui::ButtonRole::destructive || variant == PelyxButtonVariant::prominent)
        tint = theme.color(fillRole(role));
    return styled(content, variant, reducesTransparency).controlSize(controlSize(size)).tint(tint);
}

ui::View PelyxButtonLabelContrastModifier::body(ui::Context& cx, ui::View content) const {
    const ui::EnvironmentValues& environment = cx.environment();
    // A regular button has no solid fill to contrast with, and a disabled one keeps its dimmed
    // look, which a fixed colour would override.
    if (variant == PelyxButtonVariant::regular || !environment.get<ui::IsEnabledKey>()) return content;
    // Resolved against the current environment because the contrast choice needs actual colour
    // components, and these can differ between appearances. The linear components are passed, not
    // the encoded ones.
    const ui::ResolvedColor fill = PelyxThemed::resolve(cx).color(fillRole(role)).resolve(environment);
    const auto preference =
        PelyxButtonContrast::prefersDarkLabel(fill.linearRed(), fill.linearGreen(), fill.linearBlue());
    // Static, so the colour is built once, on first use, and shared by later calls.
    static const ui::Color nearBlack(0.043, 0.043, 0.059);
    return content.foregroundStyle(preference.prefersDarkLabel ? nearBlack : ui::Color::white);
}

PelyxButtonChromeModifier pelyxButtonChrome(PelyxButtonVariant variant, std::optional<ui::ButtonRole> role,
                                            PelyxControlSize size) {
    return PelyxButtonChromeModifier{.variant = variant, .role = role, .size = size};
}

PelyxButtonLabelContrastModifier pelyxButtonLabelContrast(PelyxButtonVariant variant,
                                                          std::optional<ui::ButtonRole> role) {
    return PelyxButtonLabelContrastModifier{.variant = variant, .role = role};
}
