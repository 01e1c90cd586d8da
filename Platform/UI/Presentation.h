#pragma once

// Presentations: content shown above the window's content in its own layer (sheets, alerts,
// popovers, menus, toasts anchored to the window). The controls layer builds `sheet`,
// `popover`, `alert` and menus on this primitive; applications rarely use it directly.
//
//   view.presentation(isOpen.get(), [=] {
//       return ui::Presentation{.content = menuContent,
//                               .placement = ui::PresentationPlacement::anchored(ui::Edge::bottom),
//                               .isModal = false, .dismissesOnOutsideClick = true,
//                               .onDismissRequest = [=] { isOpen.set(false); }};
//   })
//
// The content inherits the presenting view's environment, with `IsPresentedKey` true and a
// `DismissKey` action that calls `onDismissRequest`. Layers stack in presentation order;
// while a modal layer is shown, what lies beneath takes no pointer or keyboard input and
// focus moves into the layer. Escape and clicks outside ask the topmost layer to dismiss
// (every way of closing goes through onDismissRequest, which writes the caller's binding).

#include <functional>
#include <optional>

#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

namespace ui {

struct PresentationPlacement {
    enum class Kind : std::uint8_t { centered, anchored, edge, fullWindow };
    Kind kind = Kind::centered;
    // anchored: the side of the presenting view the content appears on (it flips when there
    // is no room); edge: the window edge the content is attached to.
    Edge edge = Edge::bottom;
    // anchored: how the content lines up along that side.
    HorizontalAlignment alignment = HorizontalAlignment::center;
    double spacing = 6;  // gap to the anchor, or (edge) to the window's edge

    static PresentationPlacement centered() { return {}; }
    static PresentationPlacement anchored(Edge edge, HorizontalAlignment alignment = HorizontalAlignment::center) {
        return {Kind::anchored, edge, alignment, 6};
    }
    static PresentationPlacement attached(Edge edge, double spacing = 0) {
        return {Kind::edge, edge, HorizontalAlignment::center, spacing};
    }
    static PresentationPlacement fullWindow() {
        return {Kind::fullWindow, Edge::bottom, HorizontalAlignment::center, 0};
    }
};

struct Presentation {
    View content;
    PresentationPlacement placement;
    bool isModal = true;
    // Asked in place of `isModal` when given, with the window's size, for a layer whose
    // modality follows its own state (a sheet at a low detent leaves the window usable).
    std::function<bool(Size window)> isModalIn;
    // A scrim drawn over the window beneath a modal layer (black at this opacity; 0: none).
    double dimming = 0;
    bool dismissesOnOutsideClick = false;
    bool dismissesOnEscape = true;
    std::function<void()> onDismissRequest;
    // Told the side of the anchor an anchored layer ended up on (it flips when there is no
    // room), after each layout in which that side changed; popovers point their arrow with it.
    std::function<void(Edge)> onPlacement;
};

}  // namespace ui
