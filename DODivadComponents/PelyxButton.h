#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadComponents/PelyxButtonVariant.h"
#include "DODivadCore/PelyxControlSize.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// How a PelyxButton looks and behaves, given at construction.
struct PelyxButtonOptions {
    // A symbol before the title (title initialisers only; dropped while loading).
    std::optional<std::string> systemImage;
    PelyxButtonVariant variant = PelyxButtonVariant::regular;
    std::optional<ui::ButtonRole> role;
    PelyxControlSize size = PelyxControlSize::regular;
    bool isLoading = false;
};

// The kit's text button: a platform button with the kit's glass chrome, an optional leading
// symbol, an optional role (destructive, cancel), three sizes, and a loading state in which a
// small spinner takes the symbol's place, the button ignores clicks and shows the disabled
// look, and assistive technologies hear the kit's "loading" text as its value. The caller
// owns `isLoading`; the button keeps no state.
//
//   PelyxButton(ui::LocalizedStringKey{"Save changes"}, save,
//               {.systemImage = "checkmark", .variant = PelyxButtonVariant::prominent})   // looked up
//   PelyxButton(document.name, open)                                                       // verbatim
//   PelyxButton(run, customLabel, {.size = PelyxControlSize::large})                       // any label
struct PelyxButton : ui::Component<PelyxButton> {
    using Options = PelyxButtonOptions;

    PelyxButtonVariant variant = PelyxButtonVariant::regular;
    std::optional<ui::ButtonRole> role;
    PelyxControlSize size = PelyxControlSize::regular;
    bool isLoading = false;
    // Runs on the main thread when the button is clicked (never while loading or disabled).
    std::function<void()> action;
    ui::View label;

    // A title looked up in the application's main bundle.
    PelyxButton(const ui::LocalizedStringKey& title, std::function<void()> action, const Options& options = {});
    // A title shown verbatim.
    PelyxButton(std::string title, std::function<void()> action, const Options& options = {});
    PelyxButton(const char* title, std::function<void()> action, const Options& options = {});
    // Any label; `options.systemImage` is not used.
    PelyxButton(std::function<void()> action, ui::View label, const Options& options = {});

    ui::View body(ui::Context& cx) const;
};
