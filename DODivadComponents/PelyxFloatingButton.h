#pragma once

#include <functional>
#include <string>

#include "DODivadComponents/PelyxFloatingPosition.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// A large prominent glass button that hovers over content: a circle with a symbol, or when
// extended a capsule with symbol and title. The title is always the accessibility label and
// the tooltip. Usually attached with pelyxFloatingButton(...).
struct PelyxFloatingButton : ui::Component<PelyxFloatingButton> {
    ui::Text title;
    std::string systemImage;
    bool isExtended = false;
    // Runs on the main thread when the button is clicked.
    std::function<void()> action;

    ui::View body(ui::Context& cx) const;
};

// Shows a floating button over the content at a position, `md` (density-scaled) away from
// the content's edges, while `isPresented`. It appears and leaves with a fade and scale on
// the theme's fast spring, or only a short fade under the effective Reduce Motion. The
// content stays interactive outside the button.
//
//   list.modifier(pelyxFloatingButton(ui::Text::localized("New note"), "plus", addNote,
//                                     {.position = PelyxFloatingPosition::bottomLeading, .isExtended = true}))
struct PelyxFloatingButtonModifier : ui::ViewModifier<PelyxFloatingButtonModifier> {
    PelyxFloatingPosition position = PelyxFloatingPosition::bottomTrailing;
    bool isPresented = true;
    // Builds the button each time it is drawn.
    std::function<PelyxFloatingButton()> button;

    ui::View body(ui::Context& cx, ui::View content) const;
};

// Where a floating button stands and how, given to pelyxFloatingButton.
struct PelyxFloatingButtonOptions {
    PelyxFloatingPosition position = PelyxFloatingPosition::bottomTrailing;
    bool isExtended = false;
    bool isPresented = true;
};

PelyxFloatingButtonModifier pelyxFloatingButton(ui::Text title, std::string systemImage, std::function<void()> action,
                                                const PelyxFloatingButtonOptions& options = {});
