/*
 * Wraps a field's content in its row of symbols and then in surface, ring and dimming. The
 * modifiers apply from the inside out: padding comes first, then the minimum height, so the
 * background and ring that follow cover the full padded box. One outline, taken from the shared
 * field chrome, serves both the fill and the ring, which keeps their corners aligned.
 */
#include "DODivadForms/PelyxFieldSurfaceModifier.h"

#include "DODivadForms/PelyxFieldChrome.h"
#include "DODivadForms/PelyxFieldRingModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Stacks.h"

namespace {

// A normal status yields the empty view; the other two differ by symbol as well as by colour, so
// the state does not rest on colour alone.
ui::View statusSymbol(PelyxFieldStatus status, const ResolvedPelyxTheme& theme) {
    if (status == PelyxFieldStatus::normal) return ui::EmptyView();
    const bool isError = status == PelyxFieldStatus::error;
    return ui::Image::system(isError ? "exclamationmark.circle.fill" : "checkmark.circle.fill")
        .foregroundStyle(theme.color(isError ? PelyxColorToken::destructive : PelyxColorToken::success))
        .accessibilityHidden(true);
}

}  // namespace

ui::View PelyxFieldSurfaceModifier::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool isEnabled = cx.environment().get<ui::IsEnabledKey>();
    const ui::RoundedRectangle shape = PelyxFieldChrome::shape(theme);
    const bool isDesktop = theme.platform() == PelyxPlatform::macOS;
    // The minimum width gives narrower symbols a common column, so the text starts level from
    // field to field.
    ui::View leading = ui::when(systemImage.has_value(), [&] {
        return ui::Image::system(*systemImage)
            .font(theme.font(PelyxTextRole::callout))
            .foregroundStyle(theme.color(isFocused ? PelyxColorToken::primary : PelyxColorToken::textSecondary))
            .frame({.minWidth = isDesktop ? 14.0 : 18.0})
            .accessibilityHidden(true);
    });
    ui::View field =
        content.font(theme.font(PelyxTextRole::body)).foregroundStyle(theme.color(PelyxColorToken::textPrimary));
    return ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs, {leading, field, statusSymbol(status, theme)})
        .padding(ui::EdgeSet::horizontal, theme.spacing().sm)
        .padding(ui::EdgeSet::vertical, theme.spacing().xs)
        .frame({.minHeight = PelyxFieldChrome::minimumHeight(theme)})
        .background(theme.color(PelyxColorToken::surface), shape)
        .modifier(PelyxFieldRingModifier{.isFocused = isFocused, .status = status, .shape = shape})
        .opacity(isEnabled ? 1 : 0.55);
}
