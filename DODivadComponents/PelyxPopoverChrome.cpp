/*
 * Builds the view around a popover's content by resolving the theme and reading the size class and
 * dismiss action from the environment, then stacking an optional header over the content. The
 * adaptation is used twice: to decide on the close button and, mapped to the platform's value, to
 * tell the presentation how to adapt, so button and presentation follow the same choice.
 */
#include "DODivadComponents/PelyxPopoverChrome.h"

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Presentations/PresentationOptions.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace {

// A popover adapts only where a size class is compact; a window without one is regular.
bool isCompact(const ui::EnvironmentValues& environment) {
    return environment.get<ui::HorizontalSizeClassKey>() == ui::UserInterfaceSizeClass::compact;
}

}  // namespace

ui::View PelyxPopoverChrome::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PelyxSpacing& spacing = theme.spacing();
    const bool hasCloseButton = showsCloseButton(adaptation, isCompact(cx.environment()), theme.platform());
    const ui::DismissAction dismiss = cx.environment().get<ui::DismissKey>();

    // With neither title nor button the whole header is left out, including its padding, so the
    // content starts at the top edge.
    ui::View header = ui::when(title.has_value() || hasCloseButton, [&] {
        return ui::HStack(ui::VerticalAlignment::firstTextBaseline, spacing.xs,
                          {
                              ui::when(title.has_value(),
                                       [&] {
                                           // The condition guards the dereference, since a header
                                           // shown for the button alone has no title.
                                           return ui::View(*title)
                                               .font(theme.font(PelyxTextRole::headline))
                                               .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                                               .accessibilityAddTraits(ui::AccessibilityTraits::isHeader);
                                       }),
                              ui::Spacer(spacing.xs),
                              ui::when(hasCloseButton,
                                       [&] {
                                           // The action copies `dismiss` because it runs after
                                           // `body` has returned, when a reference to the local
                                           // would dangle.
                                           return ui::Button(
                                                      ui::EmptyView(), [dismiss] { dismiss(); }, ui::ButtonRole::close)
                                               .keyboardShortcut(ui::KeyboardShortcut::cancelAction);
                                       }),
                          })
            .padding(ui::EdgeInsets{.top = spacing.md, .leading = spacing.md, .bottom = 0, .trailing = spacing.md});
    });
    return ui::VStack(ui::HorizontalAlignment::leading, 0, {header, content})
        .presentationCompactAdaptation(presentationAdaptation(adaptation));
}
