#pragma once

// Draws the blocks of a documentation page, 12 points apart, leading-aligned across the width:
// headings by level (title 2, headline, subheadline), paragraphs in the body font, bullet lists
// with a bullet that is not spoken, code in a horizontally scrolling monospaced box, and tables
// as one combined accessibility element per body row (its first cell as the row's title, every
// other cell after its header and a colon), each followed by a divider. Inline emphasis, code
// spans and links of every text but code are rendered; code is shown exactly as written.

#include <vector>

#include "PelyxStudioKit/Documentation/MarkdownBlock.h"
#include "Platform/UI/Component.h"

struct MarkdownDocView : ui::Component<MarkdownDocView> {
    std::vector<MarkdownBlock> blocks;

    ui::View body(ui::Context& cx) const;

    bool operator==(const MarkdownDocView&) const = default;
};
