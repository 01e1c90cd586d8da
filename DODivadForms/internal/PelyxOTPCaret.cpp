/*
 * Draws a caret that pulses by animating one state flag, which selects between two opacities.
 */
#include "DODivadForms/internal/PelyxOTPCaret.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Shape.h"

namespace forms_internal {

ui::View PelyxOTPCaret::body(ui::Context& cx) const {
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const ui::State<bool> isDimmed = cx.state<bool>("isDimmed", false);
    return ui::Capsule(ui::RoundedCornerStyle::continuous)
        .fill(color)
        .frame(2, height)
        .opacity(isDimmed.get() ? 0.15 : 1)
        .onAppear([isDimmed, reduceMotion] {
            // Returning here leaves the flag false, so the caret stays at full opacity.
            if (reduceMotion) return;
            // The flag is set once; the repeating animation keeps the fade going without further
            // state changes or a timer.
            ui::withAnimation(ui::Animation::easeInOut(0.55).repeatForever(true), [&] { isDimmed.set(true); });
        });
}

}  // namespace forms_internal
