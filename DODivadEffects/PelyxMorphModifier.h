#pragma once

#include "DODivadEffects/PelyxSurfaceTransition.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Namespace.h"

// Gives a glass element an identity in a namespace the caller owns, so the platform morphs it
// across changes, and chooses its glass transition (toned down under the effective Reduce
// Motion: a morph materialises instead). Under the effective Reduce Transparency it does
// nothing: opaque surfaces have no glass identity.
//
//   bubble.modifier(pelyxMorph(message.id, cx.namespace_("bubbles"), PelyxSurfaceTransition::morph))
struct PelyxMorphModifier : ui::ViewModifier<PelyxMorphModifier> {
    ui::AnyHashable id;
    ui::Namespace ns;
    PelyxSurfaceTransition transition = PelyxSurfaceTransition::morph;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxMorphModifier pelyxMorph(ui::AnyHashable id, ui::Namespace ns, PelyxSurfaceTransition transition);
