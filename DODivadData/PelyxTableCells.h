#pragma once

#include <optional>
#include <string>

#include "DODivadComponents/PelyxBadgeTone.h"
#include "DODivadData/PelyxTableModel.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

// The pieces of PelyxTable that do not depend on the row type.
namespace PelyxTableCells {

// A cell: a soft badge when a tone is given and the text is not empty, else the text
// verbatim (with monospaced digits in trailing columns), filling the column's width.
ui::View cell(std::string text, std::optional<PelyxBadgeTone> tone, PelyxTableColumnAlignment alignment);

// The card shown instead of a table without rows: a table symbol over the title (the kit's
// "no data" text without one) on the kit's opaque surface.
ui::View emptyCard(const std::optional<ui::LocalizedStringKey>& title);

}  // namespace PelyxTableCells
