/*
 * Holds the preset glass styles and turns a style into platform glass, with the theme filling in
 * what the style leaves open.
 */
#include "DODivadEffects/PelyxSurfaceStyle.h"

#include "DODivadThemes/ResolvedPelyxTheme.h"

PelyxSurfaceStyle PelyxSurfaceStyle::standard() { return {std::nullopt, PelyxTint::theme(), false}; }

PelyxSurfaceStyle PelyxSurfaceStyle::clear() { return {PelyxVariant::clear, PelyxTint::none(), false}; }

PelyxSurfaceStyle PelyxSurfaceStyle::interactive() { return {std::nullopt, PelyxTint::theme(), true}; }

PelyxSurfaceStyle PelyxSurfaceStyle::tinted(PelyxTint newTint) const {
    PelyxSurfaceStyle copy = *this;
    copy.tint = std::move(newTint);
    return copy;
}

ui::Glass PelyxSurfaceStyle::resolvedMaterial(const ResolvedPelyxTheme& theme) const {
    // A variant set on the style wins; the theme's is the fallback for nullopt. So clear() stays
    // clear even on a theme with regular glass.
    const PelyxVariant effective = variant.value_or(theme.theme().glass.variant);
    const ui::Glass base = effective == PelyxVariant::clear ? ui::Glass::clear() : ui::Glass::regular();
    return base.tint(tint.color(theme)).interactive(isInteractive);
}
