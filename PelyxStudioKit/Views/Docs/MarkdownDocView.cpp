/*
 * Turns the parsed blocks of a page into one column of views, keeping their order. The body passes
 * each block to blockView, which picks a builder by the type the block holds and returns the
 * finished view. Paragraphs, headings, list items and table cells go through inlineText for their
 * inline Markdown, while code text is handed over literally. Nothing is stored between
 * evaluations, so the result depends on the blocks alone.
 */
#include "PelyxStudioKit/Views/Docs/MarkdownDocView.h"

#include "PelyxStudioKit/Views/Styling/SidewaysScroll.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

namespace {

ui::Text inlineText(const std::string& markdown) { return ui::Text::markdown(markdown); }

ui::View heading(const MarkdownBlock::Heading& block) {
    // Any level other than 1 or 2 takes the smallest heading font, so deep levels such as 5 look
    // like level 3.
    const ui::Font font = block.level == 1   ? ui::Font::title2.weight(ui::FontWeight::semibold)
                          : block.level == 2 ? ui::Font::headline
                                             : ui::Font::subheadline.weight(ui::FontWeight::semibold);
    // The extra top padding adds to the column's spacing: a level 2 heading after another block
    // has 12 + 6 = 18 points above it, a level 3 heading 12.
    return inlineText(block.text)
        .font(font)
        .padding(ui::EdgeSet::top, block.level <= 2 ? 6 : 0)
        .accessibilityAddTraits(ui::AccessibilityTraits::isHeader);
}

ui::View bullets(const MarkdownBlock::Bullets& block) {
    std::vector<ui::View> items;
    // Aligning on the first baseline keeps the bullet beside the first line when an item wraps
    // over several.
    for (const std::string& item : block.items)
        items.push_back(ui::HStack(ui::VerticalAlignment::firstTextBaseline, 8,
                                   {ui::Text("\u2022").accessibilityHidden(true), inlineText(item)}));
    return ui::VStack(ui::HorizontalAlignment::leading, 6, std::move(items));
}

ui::View code(const MarkdownBlock::Code& block) {
    // The padding is inside the scrolling content and moves with the text, while the frame and
    // background are applied outside it. Long lines therefore slide within a box that keeps the
    // full width.
    return sidewaysScroll(ui::Text(block.text)
                              .font(ui::Font::textStyle(ui::TextStyle::callout, ui::FontDesign::monospaced))
                              .textSelection(true)
                              .padding(12),
                          ScrollIndicators::shown)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .background(ui::ShapeStyle::quaternary.opacity(0.5),
                    ui::RoundedRectangle(10, ui::RoundedCornerStyle::continuous));
}

// The position must be within the row, since the cell is read without a check; the loop in table
// ensures this. The header may be shorter than the row.
ui::View tableCell(const std::vector<std::string>& header, const std::vector<std::string>& row, std::size_t position) {
    const std::string& cell = row[position];
    // An empty cell drops its header label too, so no label is left without a value. An empty
    // first cell leaves the row without a title.
    if (cell.empty()) return ui::EmptyView();
    if (position == 0) return inlineText(cell).font(ui::Font::callout.weight(ui::FontWeight::semibold));
    // The size test must come first, as it guards the header access. With two headers and a row of
    // three cells, position 2 fails 2 < 2 and the third cell is shown without a label.
    const bool isLabelled = position < header.size() && !header[position].empty();
    return ui::HStack(
               ui::VerticalAlignment::firstTextBaseline, 4,
               {ui::when(isLabelled,
                         [&] { return ui::Text(header[position] + ":").foregroundStyle(ui::ShapeStyle::secondary); }),
                // Long cells wrap rather than being cut.
                inlineText(cell).fixedSize(ui::AxisSet::only(ui::Axis::vertical))})
        .font(ui::Font::callout);
}

ui::View table(const MarkdownBlock::Table& block) {
    std::vector<ui::View> rows;
    for (const auto& row : block.rows) {
        std::vector<ui::View> cells;
        // Runs over the row's own length, not the header's. With the headers Name and Type, a row
        // of size and Int becomes the title "size" and then "Type: Int".
        for (std::size_t position = 0; position < row.size(); ++position)
            cells.push_back(tableCell(block.header, row, position));
        // The cells have an inner stack of their own so that they combine into one accessibility
        // element without the divider.
        rows.push_back(ui::VStack(ui::HorizontalAlignment::leading, 8,
                                  {ui::VStack(ui::HorizontalAlignment::leading, 2, std::move(cells))
                                       .accessibilityElement(ui::AccessibilityChildBehavior::combine),
                                   ui::Divider()}));
    }
    return ui::VStack(ui::HorizontalAlignment::leading, 8, std::move(rows));
}

ui::View blockView(const MarkdownBlock& block) {
    return std::visit(
        [](const auto& value) -> ui::View {
            using Block = std::decay_t<decltype(value)>;
            // The tests must be if constexpr: each builder accepts one block type, and the untaken
            // branches are not compiled for the others. The final else takes whatever type is
            // left, so a new kind of block needs its own branch before it.
            if constexpr (std::is_same_v<Block, MarkdownBlock::Heading>)
                return heading(value);
            else if constexpr (std::is_same_v<Block, MarkdownBlock::Paragraph>)
                return inlineText(value.text).font(ui::Font::body);
            else if constexpr (std::is_same_v<Block, MarkdownBlock::Bullets>)
                return bullets(value);
            else if constexpr (std::is_same_v<Block, MarkdownBlock::Code>)
                return code(value);
            else
                return table(value);
        },
        block.value());
}

}  // namespace

ui::View MarkdownDocView::body(ui::Context&) const {
    std::vector<ui::View> views;
    views.reserve(blocks.size());
    // The position serves as identity, so two blocks with equal text stay distinct. Inserting a
    // block shifts the identity of those after it.
    for (std::size_t position = 0; position < blocks.size(); ++position)
        views.push_back(blockView(blocks[position]).id(ui::AnyHashable(static_cast<int>(position))));
    return ui::VStack(ui::HorizontalAlignment::leading, 12, std::move(views))
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
}
