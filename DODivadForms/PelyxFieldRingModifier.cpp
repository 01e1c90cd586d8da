#include "DODivadForms/PelyxFieldRingModifier.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadThemes/PelyxThemed.h"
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
    const ui::View glow =
        shape.inset(-3).stroke(ring.opacity(theme.isDark() ? 0.34 : 0.22), 3).opacity(isFocused ? 1 : 0);
    return content.overlay(shape.strokeBorder(stroke, ui::StrokeStyle{.lineWidth = width}).allowsHitTesting(false))
        .background(glow.allowsHitTesting(false))
        .animation(theme.animation(PelyxMotionSpeed::fast, reduceMotion), isFocused);
}
