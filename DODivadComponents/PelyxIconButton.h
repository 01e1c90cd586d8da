#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadComponents/PelyxButtonVariant.h"
#include "DODivadCore/PelyxControlSize.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// A round, symbol-only button with the kit's glass chrome. Its text never shows: it is the
// accessibility label and the tooltip. The glyph sits in a frame of at least the control
// size's icon size plus 4 points, and the button keeps at least the platform's minimum hit
// target. There is no selected state.
//
//   PelyxIconButton{.systemImage = "trash", .label = ui::Text::localized("Delete"),
//                   .role = ui::ButtonRole::destructive, .action = remove}
//   PelyxIconButton{.systemImage = "xmark", .label = ui::Text(PelyxL10n::string(PelyxL10n::Key::close)),
//                   .action = close}
struct PelyxIconButton : ui::Component<PelyxIconButton> {
    std::string systemImage;
    // Spoken and shown as the tooltip: a main-bundle key (ui::Text::localized) or a kit text.
    ui::Text label;
    PelyxButtonVariant variant = PelyxButtonVariant::regular;
    std::optional<ui::ButtonRole> role;
    PelyxControlSize size = PelyxControlSize::regular;
    // Runs on the main thread when the button is clicked.
    std::function<void()> action;

    ui::View body(ui::Context& cx) const;
};
