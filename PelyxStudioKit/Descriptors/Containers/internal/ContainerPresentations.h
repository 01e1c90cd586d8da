#pragma once

// The kit presentations the sheet and popover previews attach to their triggers.

#include <optional>
#include <string>

#include "DODivadComponents/PelyxPopoverAdaptation.h"
#include "DODivadComponents/PelyxSheetConfiguration.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

// `view` presenting `content` in the kit's sheet while `isPresented`, titled with the title as
// a text key (none when empty), with no dismiss action of its own.
ui::View presentingSheet(const ui::View& view, const ui::Binding<bool>& isPresented, const std::string& title,
                         const PelyxSheetConfiguration& configuration, const ui::View& content);

// `view` presenting `content` in the kit's popover, anchored to the view's bounds.
ui::View presentingPopover(const ui::View& view, const ui::Binding<bool>& isPresented, const std::string& title,
                           std::optional<ui::Edge> arrowEdge, PelyxPopoverAdaptation adaptation,
                           const ui::View& content);
