/*
 * Turns the blocks of a chat message into views, choosing a code, quote or paragraph form for
 * each. The three forms share one selectable text builder, so selection and leading alignment are
 * the same everywhere, and they take their colours, fonts and spacing from the look passed in.
 */
#include "DODivadAI/internal/PelyxChatBubbleContent.h"

#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace pelyx_ai {

namespace {

ui::View selectableText(const std::string& text, const ui::Font& font) {
    return ui::Text(text).font(font).textSelection(true).multilineTextAlignment(ui::TextAlignment::leading);
}

ui::View codeBlock(const PelyxChatBlock::Code& code, const BubbleText& look) {
    const double xxs = look.theme.spacing().xxs;
    // A block without a language gets no caption. The optional is dereferenced only inside the
    // closure, under that condition.
    const ui::View caption = ui::when(code.language.has_value(), [&] {
        return ui::Text(*code.language)
            .font(ui::Font::textStyle(ui::TextStyle::caption2, ui::FontDesign::monospaced)
                      .weight(ui::FontWeight::semibold))
            .textCase(ui::TextCase::uppercase)
            .tracking(0.6)
            .opacity(0.6);
    });
    // Code lines never wrap: a long line scrolls sideways inside the bubble. Code reads left to
    // right whatever the interface's direction, its indentation on the left.
    const ui::View lines =
        ui::ScrollView({.axes = ui::AxisSet::only(ui::Axis::horizontal), .showsIndicators = false},
                       selectableText(code.text, look.theme.font(PelyxTextRole::callout).monospaced()).fixedSize())
            .fixedSize(ui::AxisSet::only(ui::Axis::vertical))
            .environment<ui::LayoutDirectionKey>(ui::LayoutDirection::leftToRight);
    const ui::RoundedRectangle shape(10, ui::RoundedCornerStyle::continuous);
    // The padding and full-width frame precede the background, so short code still gets a panel as
    // wide as the bubble allows. The fill and the hairline border use the same shape and must keep
    // the same corner radius.
    return ui::VStack(ui::HorizontalAlignment::leading, xxs, {caption, lines})
        .padding(look.theme.spacing().xs + 2)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .background(look.color.opacity(look.isUser ? 0.16 : 0.06), shape)
        .overlay(shape.strokeBorder(look.color.opacity(0.1), 0.5));
}

// The bar is an overlay on the padded text, so it stands in the leading padding and stretches to
// the quote's height. In the user's bubble it derives from the text colour, since the primary
// colour would vanish against that bubble's primary fill.
ui::View quoteBlock(const PelyxChatBlock::Quote& quote, const BubbleText& look) {
    const ui::Color bar = look.isUser ? look.color.opacity(0.6) : look.theme.color(PelyxColorToken::primary);
    return selectableText(quote.text, look.theme.font(PelyxTextRole::body).italic())
        .opacity(0.85)
        .padding(ui::EdgeSet::leading, look.theme.spacing().sm)
        .overlay(ui::Capsule(ui::RoundedCornerStyle::continuous).fill(bar).frame(3, std::nullopt),
                 ui::Alignment::leading);
}

}  // namespace

ui::View wholeText(const std::string& text, const ui::Font& font) { return selectableText(text, font); }

ui::View blockView(const PelyxChatBlock& block, const BubbleText& look) {
    if (const auto* code = block.asCode()) return codeBlock(*code, look);
    if (const auto* quote = block.asQuote()) return quoteBlock(*quote, look);
    // Whatever is neither code nor quote is taken to be a paragraph and dereferenced without a
    // check. A new kind of block needs its own branch above this line.
    return selectableText(block.asParagraph()->text, look.theme.font(PelyxTextRole::body));
}

}  // namespace pelyx_ai
