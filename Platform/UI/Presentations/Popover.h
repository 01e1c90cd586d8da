#pragma once

// Popovers: content in a bubble beside the view that shows it, with an arrow pointing at the
// view, closed by a click outside or Escape (unless interactive dismissal is disabled on the
// content) or by the caller; each way writes the binding false.
//
//   button.popover(showsDetails.binding(), [] { return ui::Text("Details").padding(); })
//   button.popover(isShown, ui::PopoverAttachmentAnchor::bounds(), ui::Edge::top, makeContent)
//
// `arrowEdge` is the edge of the view the popover attaches to (the bubble's arrow is on its
// side facing it); without one the popover goes below the view. When there is no room on that
// side it opens on the opposite one and the arrow follows. In a compact-width window a popover
// becomes a sheet, unless its content asks `.presentationCompactAdaptation(popover)` (or none).

#include <functional>
#include <optional>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Presentations/PresentationOptions.h"
#include "Platform/UI/View.h"

namespace ui {

View applyPopover(const View& content, Binding<bool> isPresented, std::function<View()> makeContent);
View applyPopover(const View& content, Binding<bool> isPresented, std::optional<Edge> arrowEdge,
                  std::function<View()> makeContent);
View applyPopover(const View& content, Binding<bool> isPresented, PopoverAttachmentAnchor anchor,
                  std::optional<Edge> arrowEdge, std::function<View()> makeContent);

}  // namespace ui
