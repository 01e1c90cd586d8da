#pragma once

// DODivadEffects: the kit's glass behaviour, shared by every component. It owns how a
// component asks for glass (PelyxSurfaceStyle, PelyxTint, PelyxRendering), the one place
// where glass or its opaque form is chosen (pelyxSurface, PelyxSurface), the solid card look
// (pelyxOpaqueSurface), glass groups and morphing (PelyxGroup, pelyxMorph,
// PelyxSurfaceTransition), the input field border (pelyxFieldOutline) and the minimum hit
// target (pelyxHitTarget).
//
// Kit modifiers are values applied with `.modifier(...)`:
//   content.modifier(pelyxSurface(PelyxSurfaceStyle::standard(), ui::Capsule())).modifier(pelyxHitTarget())
//
// It depends on DODivadThemes, DODivadTokens, DODivadCore, ui and fnd; no Qt.

#include "DODivadEffects/PelyxFieldOutlineModifier.h"
#include "DODivadEffects/PelyxGroup.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadEffects/PelyxMorphModifier.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadEffects/PelyxSurface.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadEffects/PelyxSurfaceStyle.h"
#include "DODivadEffects/PelyxSurfaceTransition.h"
#include "DODivadEffects/PelyxTint.h"
