/*
 * Builds a prompt bar's row of attachment chips inside a sideways scroll view. Each chip joins an
 * icon, a one-line name and, if the caller handles removal, a small round button. Removal only
 * calls back with the attachment: nothing here changes the list, so the chip stays until the
 * caller supplies a list without it.
 */
#include "DODivadAI/internal/PelyxPromptBarParts.h"

#include "DODivadAI/internal/PelyxRoundSymbol.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace pelyx_ai {

namespace {

// Needs a callable `onRemove`, because an empty std::function throws when it is called; the chip
// checks this before it asks for the button.
ui::View removeButton(const PelyxPromptAttachment& attachment,
                      const std::function<void(const PelyxPromptAttachment&)>& onRemove,
                      const ResolvedPelyxTheme& theme) {
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const std::string title = PelyxL10n::format(PelyxL10n::Key::removeAttachment, {attachment.name});
    // The title contains the attachment's name, which tells apart buttons that otherwise look the
    // same. Only the icon is drawn, and the rectangular content shape lets the corners around the
    // 20-point circle take clicks too.
    const ui::View face = ui::Label(ui::View(ui::Text(title)),
                                    roundSymbol({.systemImage = "xmark",
                                                 .symbolSize = 9,
                                                 .weight = ui::FontWeight::bold,
                                                 .symbolColor = secondary,
                                                 .side = 20,
                                                 .circleColor = secondary.opacity(0.16)}),
                                    title)
                              .labelStyle(ui::LabelStyle::iconOnly)
                              .contentShape(ui::Rectangle());
    // The closure keeps its own copies of the callback and the attachment, since both parameters
    // are references that may be gone by the time of the click.
    return ui::Button(face, [onRemove, attachment] { onRemove(attachment); }).buttonStyle(ui::PlainButtonStyle{});
}

// The 28-point icon is normally the tallest part, so with 5 points above and below the chip is 38
// points high, and the 20-point button fits without stretching it. A larger caption font can make
// it taller. The trailing inset follows the theme's spacing instead of the fixed 5.
ui::View chip(const PelyxPromptAttachment& attachment,
              const std::function<void(const PelyxPromptAttachment&)>& onRemove, const ResolvedPelyxTheme& theme) {
    const double xs = theme.spacing().xs;
    const ui::Color primary = theme.color(PelyxColorToken::primary);
    const ui::View icon = ui::Image::system(attachment.systemImage)
                              .font(ui::Font::system(13, ui::FontWeight::semibold))
                              .foregroundStyle(primary)
                              .frame(28, 28)
                              .background(primary.opacity(theme.isDark() ? 0.26 : 0.13),
                                          ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous))
                              .accessibilityHidden(true);
    const ui::View name = ui::Text(attachment.name)
                              .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::medium))
                              .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                              .lineLimit(1);
    const ui::RoundedRectangle shape(12, ui::RoundedCornerStyle::continuous);
    return ui::HStack(
               ui::VerticalAlignment::center, xs,
               {icon, name,
                ui::when(static_cast<bool>(onRemove), [&] { return removeButton(attachment, onRemove, theme); })})
        .padding(ui::EdgeInsets{.top = 5, .leading = 5, .bottom = 5, .trailing = xs})
        .background(theme.color(PelyxColorToken::surface), shape)
        .overlay(shape.strokeBorder(theme.color(PelyxColorToken::separator), 0.5));
}

}  // namespace

ui::View attachmentStrip(const std::vector<PelyxPromptAttachment>& attachments,
                         const std::function<void(const PelyxPromptAttachment&)>& onRemove,
                         const ResolvedPelyxTheme& theme) {
    const double xxs = theme.spacing().xxs;
    // The builder closure captures the callback and the theme by value; `theme` is a reference, so
    // this copies the theme itself and the closure does not depend on the caller's object. The
    // attachment IDs identify the chips and must be distinct within the list.
    const ui::View chips = ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs,
                                      {ui::ForEach(attachments, &PelyxPromptAttachment::id,
                                                   [onRemove, theme](const PelyxPromptAttachment& attachment) {
                                                       return chip(attachment, onRemove, theme);
                                                   })})
                               .padding(ui::EdgeSet::horizontal, xxs);
    // A scroll view would otherwise accept all the height offered to it, so the vertical fixed
    // size holds the strip to the height of its chips. Accessibility sees a labelled container
    // whose chips and buttons remain separate.
    return ui::ScrollView({.axes = ui::AxisSet::only(ui::Axis::horizontal), .showsIndicators = false}, chips)
        .fixedSize(ui::AxisSet::only(ui::Axis::vertical))
        .padding(ui::EdgeSet::top, xxs)
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::attachments));
}

}  // namespace pelyx_ai
