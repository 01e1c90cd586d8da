#pragma once

#include <functional>
#include <optional>

#include "DODivadComponents/PelyxBannerSeverity.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The one button a banner may offer: its title and what it does (on the main thread).
// Titles given as `ui::Text::localized(key)` are looked up in the application's texts;
// `ui::Text(string)` is shown verbatim.
struct PelyxBannerAction {
    ui::Text title;
    std::function<void()> handler;
};

// An inline message strip for information, success, warnings and errors, placed in the
// caller's layout (not an overlay, not timed): a softly tinted rounded rectangle with an
// accent bar on its leading edge, a symbol tile, the upper-cased severity word, the title,
// an optional message, an optional action button and an optional dismiss button. Its colours
// come from the severity's colour role through a tinted swatch, so it stays readable in every
// theme; under increased contrast its outline is fully opaque.
//
//   PelyxBanner{.severity = PelyxBannerSeverity::error, .title = ui::Text::localized("Sync failed"),
//               .message = ui::Text("The server did not answer."),
//               .action = PelyxBannerAction{ui::Text::localized("Retry"), retry}, .onDismiss = hide}
//
// Assistive technologies read the severity word, the title and the message as one element,
// then the action button, then the dismiss button. Pressing dismiss only calls `onDismiss`.
struct PelyxBanner : ui::Component<PelyxBanner> {
    PelyxBannerSeverity severity = PelyxBannerSeverity::information;
    ui::Text title;
    std::optional<ui::Text> message;
    std::optional<PelyxBannerAction> action;
    // Empty: no dismiss button.
    std::function<void()> onDismiss;

    ui::View body(ui::Context& cx) const;
};
