/*
 * Attaches a glass identity and transition to content. The requested transition is first adjusted
 * for reduced motion, then translated to the platform's own type.
 */
#include "DODivadEffects/PelyxMorphModifier.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "Platform/UI/Glass.h"

namespace {

ui::GlassEffectTransition glassTransition(PelyxSurfaceTransition transition) {
    switch (transition) {
        case PelyxSurfaceTransition::morph: return ui::GlassEffectTransition::matchedGeometry;
        case PelyxSurfaceTransition::materialize: return ui::GlassEffectTransition::materialize;
        case PelyxSurfaceTransition::none: return ui::GlassEffectTransition::identity;
    }
    // Reached only by a value outside the enumerators; it gets no transition.
    return ui::GlassEffectTransition::identity;
}

}  // namespace

ui::View PelyxMorphModifier::body(ui::Context& cx, ui::View content) const {
    const PelyxAccessibility::Values accessibility = PelyxAccessibility::resolve(cx);
    // Returns before the identity is attached, so the content passes through unchanged.
    if (accessibility.reduceTransparency) return content;
    return content.glassEffectID(id, ns).glassEffectTransition(
        glassTransition(resolved(transition, accessibility.reduceMotion)));
}

PelyxMorphModifier pelyxMorph(ui::AnyHashable id, ui::Namespace ns, PelyxSurfaceTransition transition) {
    return PelyxMorphModifier{.id = std::move(id), .ns = ns, .transition = transition};
}
