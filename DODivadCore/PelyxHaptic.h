#pragma once

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/SensoryFeedback.h"

// The kit's small vocabulary of haptic feedback. No kit component plays haptics by itself;
// a host attaches pelyxHaptic where it wants them (for instance when the theme enables them).
enum class PelyxHaptic { selection, impact, success, warning, error };

template <>
struct PelyxRawEnumTraits<PelyxHaptic> {
    static constexpr std::array<std::string_view, 5> rawValues{"selection", "impact", "success", "warning", "error"};
};

// The platform feedback of the same name.
ui::SensoryFeedback feedback(PelyxHaptic haptic);

// Plays a haptic each time `trigger` changes to an unequal value (never at the first
// evaluation, never when it is set to an equal value), and nothing at all while `enabled` is
// false. The choice runs on the main thread.
//
//   row.modifier(pelyxHaptic(PelyxHaptic::selection, theme.theme().hapticsEnabled, selectedID))
struct PelyxHapticModifier : ui::ViewModifier<PelyxHapticModifier> {
    PelyxHaptic haptic = PelyxHaptic::selection;
    bool enabled = true;
    ui::AnyHashable trigger;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxHapticModifier pelyxHaptic(PelyxHaptic haptic, bool enabled, ui::AnyHashable trigger);
