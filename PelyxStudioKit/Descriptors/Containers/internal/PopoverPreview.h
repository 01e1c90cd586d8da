#pragma once

// The popover preview: a card of monthly costs whose information button opens the kit's real
// popover, with a drawn, always-visible bubble showing the title, message and arrow side.
// Its presented state is the preview's own and survives changes of the inspector values.

#include <optional>
#include <string>

#include "DODivadComponents/PelyxPopoverAdaptation.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/View.h"

// The drawn bubble's outline: a continuous rounded rectangle of radius 20 with a small rounded
// arrow on its top edge when `arrowEdge` is top, else on its bottom edge, its tip `arrowInset`
// points from the right edge; the rectangle leaves the arrow 10 points of the height.
ui::Shape popoverBubble(ui::Edge arrowEdge, double arrowInset);

// With the arrow edge bottom the drawn bubble sits above the card, its arrow down over the
// card's top; otherwise it hangs from the card's top trailing corner, 58 points down, arrow up.
// An empty title shows none (the trigger then speaks "Price details").
ui::View popoverPreview(const std::string& title, const std::string& message, std::optional<ui::Edge> arrowEdge,
                        PelyxPopoverAdaptation adaptation);
