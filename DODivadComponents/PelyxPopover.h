#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadComponents/PelyxPopoverChrome.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Presentations/PresentationOptions.h"

// How a kit popover is titled, attached and adapted.
struct PelyxPopoverOptions {
    // A key of the application's texts; none shows no header.
    std::optional<std::string> title;
    ui::PopoverAttachmentAnchor attachmentAnchor = ui::PopoverAttachmentAnchor::bounds();
    // The edge of the view the popover attaches to; none lets the platform choose.
    std::optional<ui::Edge> arrowEdge;
    PelyxPopoverAdaptation compactAdaptation = PelyxPopoverAdaptation::automatic;
};

// Presents the caller's content in the platform's popover while `isPresented` reads true,
// wrapped in PelyxPopoverChrome. The platform supplies background, arrow and dismissal (a
// click outside, Escape), each of which writes the binding false. The content is built each
// time the popover is shown.
//
//   infoButton.modifier(pelyxPopover(showsPrice, {.title = "Price details", .arrowEdge = ui::Edge::top},
//                                    [] { return ui::Text("€180 a night").padding(); }))
struct PelyxPopoverModifier : ui::ViewModifier<PelyxPopoverModifier> {
    ui::Binding<bool> isPresented;
    PelyxPopoverOptions options;
    std::function<ui::View()> content;

    ui::View body(ui::Context& cx, ui::View presenter) const;
};

PelyxPopoverModifier pelyxPopover(ui::Binding<bool> isPresented, PelyxPopoverOptions options,
                                  std::function<ui::View()> content);
PelyxPopoverModifier pelyxPopover(ui::Binding<bool> isPresented, std::function<ui::View()> content);
