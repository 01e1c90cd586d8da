#include "DODivadForms/PelyxFieldRingModifier.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/FocusRingColors.h"
#include "Platform/UI/Stacks.h"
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
    // then loses the field: the glow is the ring colour at full strength over a band of the
    // window background, so one of the two stands out from whatever the field stands on.
    const ui::FocusRingColors colors = ui::FocusRingColors::resolve(ring, cx.environment());
    const ui::Shape path = shape.inset(-ui::FocusRingColors::inset);
    const ui::View glow = ui::ZStack({path.stroke(ui::Color(colors.halo), ui::FocusRingColors::haloWidth),
                                      path.stroke(ui::Color(colors.ring), ui::FocusRingColors::ringWidth)})
                              .opacity(isFocused ? 1 : 0);
    return content.overlay(shape.strokeBorder(stroke, ui::StrokeStyle{.lineWidth = width}).allowsHitTesting(false))
        .background(glow.allowsHitTesting(false))
        .animation(theme.animation(PelyxMotionSpeed::fast, reduceMotion), isFocused);
}
