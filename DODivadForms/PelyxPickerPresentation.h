#pragma once

#include "DODivadCore/PelyxPlatform.h"
#include "DODivadCore/PelyxRawEnum.h"

// How a PelyxPicker presents its options: a pop-up menu, a wheel or the options laid out in
// place. Each platform maps it onto a picker style it has (`resolved`): on the desktop a
// wheel is a menu and inline options are a radio group.
enum class PelyxPickerPresentation { menu, wheel, inline_ };

// The picker style a presentation becomes on one platform.
enum class PelyxPickerResolvedPresentation { menu, wheel, inline_, radioGroup };

template <>
struct PelyxRawEnumTraits<PelyxPickerPresentation> {
    static constexpr std::array<std::string_view, 3> rawValues{"menu", "wheel", "inline"};
};

template <>
struct PelyxRawEnumTraits<PelyxPickerResolvedPresentation> {
    static constexpr std::array<std::string_view, 4> rawValues{"menu", "wheel", "inline", "radioGroup"};
};

// menu stays menu; wheel and inline stay themselves on iOS and iPadOS and become menu and
// radioGroup on macOS (this desktop).
PelyxPickerResolvedPresentation resolved(PelyxPickerPresentation presentation, PelyxPlatform platform);
