#pragma once

#include <optional>

#include "DODivadEffects/PelyxTint.h"
#include "DODivadTokens/PelyxMaterialTokens.h"
#include "Platform/UI/Glass.h"

class ResolvedPelyxTheme;

// How a component asks for glass: the variant (absent: the theme's material variant), the
// tint, and whether the glass reacts to the pointer (interactive glass brightens under it
// and while pressed).
//
//   standard      the theme's variant, the theme's tint, not interactive
//   clear         clear glass, no tint, not interactive
//   interactive   the theme's variant, the theme's tint, interactive
struct PelyxSurfaceStyle {
    std::optional<PelyxVariant> variant;
    PelyxTint tint = PelyxTint::theme();
    bool isInteractive = false;

    static PelyxSurfaceStyle standard();
    static PelyxSurfaceStyle clear();
    static PelyxSurfaceStyle interactive();

    // A copy of this style with another tint.
    PelyxSurfaceStyle tinted(PelyxTint newTint) const;

    // The platform glass for this style in a resolved theme: clear or regular glass by the
    // variant, tinted with the tint's colour (untinted when it gives none), interactive or not.
    ui::Glass resolvedMaterial(const ResolvedPelyxTheme& theme) const;

    friend bool operator==(const PelyxSurfaceStyle&, const PelyxSurfaceStyle&) = default;
};

// How a surface is drawn: on glass, or opaque when Reduce Transparency is in effect.
enum class PelyxRendering { liquidGlass, opaque };

// `opaque` when Reduce Transparency is on, `liquidGlass` otherwise.
constexpr PelyxRendering pelyxRendering(bool reduceTransparency) {
    return reduceTransparency ? PelyxRendering::opaque : PelyxRendering::liquidGlass;
}
