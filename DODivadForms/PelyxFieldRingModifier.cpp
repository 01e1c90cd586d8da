#include "DODivadForms/PelyxFieldRingModifier.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/FocusRingColors.h"
#include "Platform/UI/StrokeStyle.h"

namespace {

PelyxColorToken ringRole(PelyxFieldStatus status) {
    switch (status) {
        case PelyxFieldStatus::normal: break;
        case PelyxFieldStatus::error: return PelyxColorToken::destructive;
        case PelyxFieldStatus::success: return PelyxColorToken::success;
    }
    return PelyxColorToken::focusRing;
}

}  // namespace

ui::View PelyxFieldRingModifier::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const ui::Color ring = theme.color(ringRole(status));
    const bool isMarked = isFocused || status != PelyxFieldStatus::normal;
    const ui::Color stroke = isMarked ? ring : theme.color(PelyxColorToken::separator);
    const double width = isMarked ? 1.5 : 1.0;
    // A faint glow of the ring colour vanishes on a backdrop near that colour, and a keyboard user
    // then loses the field: the glow is the window's focus ring in the ring colour, which stands
    // out from whatever the field stands on.
    const ui::View glow = ui::FocusRingColors::resolve(ring, cx.environment()).around(shape).opacity(isFocused ? 1 : 0);
    return content.overlay(shape.strokeBorder(stroke, ui::StrokeStyle{.lineWidth = width}).allowsHitTesting(false))
        .background(glow)
        .animation(theme.animation(PelyxMotionSpeed::fast, reduceMotion), isFocused);
}
