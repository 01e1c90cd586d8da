/*
 * Draws one chat message as a bubble with its role above it and, when needed, a failure line and a
 * copy button below. The body settles side, colours and motion once in a Look and hands it to the
 * helpers. The context menu and the copy button share one closure, which copies the text and
 * raises copyCount; that count is the id of the view's task, so a copy starts confirmCopy, which
 * turns showsCopied on and later off and thereby switches the button's symbol and title.
 */
#include "DODivadAI/PelyxChatBubble.h"

#include <algorithm>
#include <chrono>

#include "DODivadAI/PelyxChatBlocks.h"
#include "DODivadAI/PelyxChatBubbleMetrics.h"
#include "DODivadAI/PelyxChatWidthLayout.h"
#include "DODivadAI/internal/PelyxChatBubbleContent.h"
#include "DODivadAI/internal/PelyxPasteboard.h"
#include "DODivadAI/internal/PelyxRoundSymbol.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadThemes/PelyxContentTransition.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace {

constexpr auto confirmationTime = std::chrono::milliseconds(1500);

// The copy confirmation: on for 1.5 seconds after the last copy (a newer copy cancels this
// run and starts its own).
fnd::Task confirmCopy(ui::State<bool> showsCopied) {
    // The state handle is a parameter by value, so the coroutine keeps its own copy while it
    // sleeps.
    showsCopied.set(true);
    co_await fnd::sleep(confirmationTime);
    showsCopied.set(false);
}

// Settled once per build. textColor has to suit the fill that bubbleShape picks by isUser: the
// label colour of the primary role on the user's bubble, the primary text colour on the others.
struct Look {
    ResolvedPelyxTheme theme;
    bool isUser;
    bool reduceMotion;
    ui::Color textColor;
};

ui::View roleCaption(const PelyxChatMessage& message, const Look& look) {
    return ui::Text(label(message.role))
        .font(look.theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold))
        .foregroundStyle(look.theme.color(PelyxColorToken::textSecondary))
        .padding(ui::EdgeSet::horizontal, look.theme.spacing().xxs);
}

// Sets no colour of its own, so it takes the bubble's text colour, dimmed. With an empty text it
// is all that a streaming bubble shows.
ui::View streamingLine(const Look& look) {
    return ui::Label(ui::Text(PelyxL10n::string(PelyxL10n::Key::streaming)), ui::Image::system("ellipsis"))
        .symbolEffect(ui::SymbolEffect::variableColor, !look.reduceMotion)
        .font(look.theme.font(PelyxTextRole::caption).weight(ui::FontWeight::medium))
        .opacity(0.75);
}

ui::View content(const PelyxChatBubble& bubble, const Look& look) {
    const std::string& text = bubble.message.text;
    if (text.empty()) return ui::EmptyView();
    // The monospaced choice is tested first and so overrides block rendering: such text is drawn
    // whole, with fences and quote markers as written.
    if (bubble.usesMonospacedFont)
        return pelyx_ai::wholeText(text, look.theme.font(PelyxTextRole::callout).monospaced());
    if (!bubble.rendersBlocks) return pelyx_ai::wholeText(text, look.theme.font(PelyxTextRole::body));
    const pelyx_ai::BubbleText blockLook{look.theme, look.textColor, look.isUser};
    std::vector<ui::View> blocks;
    for (const PelyxChatBlock& block : PelyxChatBlocks::parse(text))
        blocks.push_back(pelyx_ai::blockView(block, blockLook));
    // Blocks keep their identity by position, so text appended while streaming keeps the
    // earlier blocks (and their selection).
    return ui::VStack(ui::HorizontalAlignment::leading, look.theme.spacing().xs, std::move(blocks));
}

ui::View bubbleShape(const PelyxChatBubble& bubble, const Look& look, const std::function<void()>& copy) {
    const PelyxSpacing& spacing = look.theme.spacing();
    // The theme's large radius is capped: 28 becomes 20, while 16 stays 16.
    const double radius = std::min(look.theme.theme().radii.large, 20.0);
    // The tight bottom corner lies on the side the bubble hugs: trailing for the user, leading for
    // others.
    const double tight = 6;
    const ui::UnevenRoundedRectangle shape({.topLeading = radius,
                                            .bottomLeading = look.isUser ? radius : tight,
                                            .bottomTrailing = look.isUser ? tight : radius,
                                            .topTrailing = radius},
                                           ui::RoundedCornerStyle::continuous);
    ui::View inside = ui::VStack(ui::HorizontalAlignment::leading, spacing.xs,
                                 {content(bubble, look),
                                  ui::when(bubble.message.state.isStreaming(), [&] { return streamingLine(look); })})
                          .padding(ui::EdgeSet::horizontal, spacing.sm + 2)
                          .padding(ui::EdgeSet::vertical, spacing.xs + 2)
                          .foregroundStyle(look.textColor);
    ui::View drawn = look.isUser ? inside.background(look.theme.color(PelyxColorToken::primary), shape)
                                 : inside.modifier(pelyxOpaqueSurface(shape));
    // Without this exit a message that may not be copied would still offer Copy in its context
    // menu; the copy button has its own test, showsCopyButton.
    if (!PelyxChatBubbleMetrics::canCopy(bubble.message)) return drawn;
    return drawn.contextMenu(
        ui::Group({ui::Button(ui::Label(PelyxL10n::string(PelyxL10n::Key::copy), "doc.on.doc"), copy)}));
}

ui::View failureLine(const PelyxChatBubble& bubble, const Look& look, ui::HorizontalAlignment alignment) {
    const ResolvedPelyxTheme& theme = look.theme;
    const ui::View reason =
        ui::Label(ui::Text(PelyxChatBubbleMetrics::failureText(bubble.message.state.failureReason())),
                  ui::Image::system("exclamationmark.triangle.fill"))
            .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::medium))
            .foregroundStyle(theme.color(PelyxColorToken::destructive))
            .multilineTextAlignment(ui::TextAlignment::leading)
            .fixedSize(ui::AxisSet::only(ui::Axis::vertical));
    // An empty onRetry draws no button; the reason is shown either way.
    const ui::View retry = ui::when(static_cast<bool>(bubble.onRetry), [&] {
        return ui::Button(ui::Label(PelyxL10n::string(PelyxL10n::Key::retry), "arrow.clockwise"), bubble.onRetry)
            .buttonStyle(ui::BorderlessButtonStyle{})
            .tint(theme.color(PelyxColorToken::primary))
            .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold));
    });
    return ui::VStack(alignment, theme.spacing().xxs, {reason, retry})
        .padding(ui::EdgeSet::horizontal, theme.spacing().xxs);
}

ui::View copyButton(const Look& look, bool showsCopied, const std::function<void()>& copy) {
    const ResolvedPelyxTheme& theme = look.theme;
    // Title and symbol follow showsCopied together, while the help text below stays the same in
    // both states.
    const std::string title = PelyxL10n::string(showsCopied ? PelyxL10n::Key::copied : PelyxL10n::Key::copy);
    const ui::View symbol = pelyx_ai::roundSymbol(
        {.systemImage = showsCopied ? "checkmark" : "doc.on.doc",
         .symbolSize = 13,
         .weight = ui::FontWeight::medium,
         .symbolColor = theme.color(showsCopied ? PelyxColorToken::success : PelyxColorToken::textSecondary),
         .side = 30,
         .circleColor = theme.color(PelyxColorToken::textSecondary).opacity(0.1),
         .replacement = PelyxContentTransition::animation(theme, look.reduceMotion)});
    // The icon-only style leaves the title out of sight, but the label still carries it, which
    // gives the button a name to be read aloud.
    const ui::View face = ui::Label(ui::View(ui::Text(title)), symbol, title)
                              .labelStyle(ui::LabelStyle::iconOnly)
                              .modifier(pelyxHitTarget())
                              .contentShape(ui::Rectangle());
    return ui::Button(face, copy).buttonStyle(ui::PlainButtonStyle{}).help(PelyxL10n::string(PelyxL10n::Key::copy));
}

}  // namespace

ui::View PelyxChatBubble::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // This one answer sets the bubble's side, its tight corner, its fill and its text colour.
    const bool isUser = isTrailing(message.role);
    const Look look{theme, isUser, PelyxAccessibility::resolve(cx).reduceMotion,
                    isUser ? theme.labelColor(PelyxColorToken::primary) : theme.color(PelyxColorToken::textPrimary)};
    const ui::HorizontalAlignment alignment =
        isUser ? ui::HorizontalAlignment::trailing : ui::HorizontalAlignment::leading;
    const double xxs = theme.spacing().xxs;

    // A counter and not a flag: a second copy within the 1.5 seconds moves it from 1 to 2, and the
    // new id restarts the confirmation, where a flag already on would change nothing.
    const ui::State<int> copyCount = cx.state<int>("copyCount", 0);
    const ui::State<bool> showsCopied = cx.state<bool>("showsCopied", false);
    // The closure owns the text and the callback, so it copies the message as it stood at this
    // build. A given onCopy replaces the pasteboard write; it is not called in addition.
    const std::function<void()> copy = [text = message.text, onCopy = onCopy, copyCount] {
        if (onCopy)
            onCopy(text);
        else
            pelyx_ai::copyToPasteboard(text);
        copyCount.set(copyCount.get() + 1);
    };

    // Only the caption and the bubble are merged into one element. The failure line and the copy
    // button stay outside it, so retry and copy remain controls of their own.
    ui::View group = ui::VStack(alignment, xxs, {roleCaption(message, look), bubbleShape(*this, look, copy)})
                         .accessibilityElement(ui::AccessibilityChildBehavior::combine);
    if (message.state.isStreaming()) group = group.accessibilityAddTraits(ui::AccessibilityTraits::updatesFrequently);

    const ui::View stack =
        ui::VStack(alignment, xxs,
                   {group, ui::when(message.state.isFailed(), [&] { return failureLine(*this, look, alignment); }),
                    ui::when(PelyxChatBubbleMetrics::showsCopyButton(message),
                             [&] { return copyButton(look, showsCopied.get(), copy); })});
    const int count = copyCount.get();
    // A message is never cut short: the bubble takes the height its text needs at its width.
    return ui::CustomLayout(PelyxChatWidthLayout(maxWidthFraction),
                            {stack.fixedSize(ui::AxisSet::only(ui::Axis::vertical))})
        .frame({.maxWidth = ui::infinity, .alignment = isUser ? ui::Alignment::trailing : ui::Alignment::leading})
        .task(ui::AnyHashable(count), [count, showsCopied]() -> fnd::Task {
            // The task also runs when the bubble first appears, with the count still 0; without
            // this test a new bubble would start by showing a copy confirmation.
            if (count <= 0) return fnd::Task();
            return confirmCopy(showsCopied);
        });
}
