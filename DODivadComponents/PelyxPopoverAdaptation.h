#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxPlatform.h"
#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/UI/Presentations/PresentationOptions.h"

// How a kit popover adapts when the space is compact: as the platform decides, staying a
// popover, or becoming a sheet or a full-screen cover.
enum class PelyxPopoverAdaptation { automatic, popover, sheet, fullScreenCover };

template <>
struct PelyxRawEnumTraits<PelyxPopoverAdaptation> {
    static constexpr std::array<std::string_view, 4> rawValues{"automatic", "popover", "sheet", "fullScreenCover"};
};

// The platform's adaptation of the same name.
ui::PresentationAdaptation presentationAdaptation(PelyxPopoverAdaptation adaptation);

// Whether an adapted popover needs its own close button: only in a compact space, on a touch
// platform, when it does not stay a popover. Never on the desktop.
bool showsCloseButton(PelyxPopoverAdaptation adaptation, bool isCompact, PelyxPlatform platform);
