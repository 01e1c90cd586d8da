#pragma once

// Draws a playground subtree live: each component is its descriptor's preview for the values
// the session holds for its node (missing or invalid ones take the field defaults), shown bare,
// without the sample scene around it; each stack lays its children out with real stacks.
// Vertical stacks align their children by the node's alignment, horizontal ones always centre
// them vertically, layered ones overlap them (aligned horizontally, centred vertically, no
// spacing). Gaps come from the spacing scale of the theme in the environment, so they follow
// the preview theme and its density. Every stack is at least 24 by 24 points, and an empty one
// is marked by a faint dashed square, so it can be seen. A component the catalogue does not
// know takes no room. The selected node is outlined in the theme's focus ring colour (a
// selected stack around all its children), `outlineOffset` points outside its bounds, clear of
// its content.
//
// Each node is a view of its own that reads only its component's values: a step of one
// parameter draws that element again, and a change of the tree the nodes whose subtree,
// selection or stack changed.
//
//   PlaygroundRenderer{.node = session.structure(), .session = &session, .selection = selectedID}

#include <optional>

#include "PelyxStudioKit/Playground/PlaygroundSession.h"
#include "Platform/UI/Component.h"

struct PlaygroundRenderer : ui::Component<PlaygroundRenderer> {
    // The subtree's shape; its components' values are read from the session.
    PlaygroundNode node;
    // The window's model holds it for the life of the view.
    const PlaygroundSession* session = nullptr;
    std::optional<fnd::Uuid> selection;

    static constexpr double minimumStackSide = 24;  // points
    static constexpr double outlineOffset = 6;      // points

    ui::View body(ui::Context& cx) const;

    bool operator==(const PlaygroundRenderer&) const = default;
};
