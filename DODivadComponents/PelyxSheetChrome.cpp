/*
 * Wraps a sheet's content in three steps: the keyboard dismissal mode on the content, then a title
 * bar above it if the configuration asks for one, and last the presentation settings on the
 * outermost view. The dismiss action comes from the environment and is handed to the close button.
 */
#include "DODivadComponents/PelyxSheetChrome.h"

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Presentations/PresentationOptions.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace {

// The navigation bar of the sheet: the close button at the leading end (where cancellation
// actions go), the title centred across the whole bar.
ui::View titleBar(const ui::Text& title, bool showsCloseButton, const ui::DismissAction& dismiss) {
    ui::View closeButton = ui::when(showsCloseButton, [&] {
        return ui::Button(
                   ui::EmptyView(), [dismiss] { dismiss(); }, ui::ButtonRole::close)
            .keyboardShortcut(ui::KeyboardShortcut::cancelAction);
    });
    // Title and button lie in separate layers, so the button's width does not push the title off
    // centre.
    return ui::ZStack({
                          ui::View(title)
                              .font(ui::Font::headline)
                              .lineLimit(1)
                              .accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
                          ui::HStack({closeButton, ui::Spacer()}),
                      })
        .frame({.minHeight = 28})
        .padding(ui::EdgeSet::horizontal, 12)
        .padding(ui::EdgeSet::vertical, 8);
}

}  // namespace

ui::View PelyxSheetChrome::body(ui::Context& cx) const {
    ui::View inner = content.scrollDismissesKeyboard(configuration.scrollDismissesKeyboard
                                                         ? ui::ScrollDismissesKeyboardMode::interactively
                                                         : ui::ScrollDismissesKeyboardMode::automatic);
    if (configuration.usesNavigationChrome(title.has_value())) {
        const ui::DismissAction dismiss = cx.environment().get<ui::DismissKey>();
        // The bar can be shown without a title, hence the fallback text. The frame lets the
        // content take the remaining space and keeps it at the top leading corner when it is
        // smaller.
        inner = ui::VStack(
            ui::HorizontalAlignment::leading, 0,
            {titleBar(title.value_or(ui::Text("")), configuration.showsCloseButton, dismiss),
             inner.frame(
                 {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading})});
    }
    // Applied with or without the bar. Disabling interactive dismissal leaves the close button in
    // place, as that depends on `showsCloseButton`.
    return inner.presentationDetents(configuration.presentationDetents())
        .presentationDragIndicator(configuration.showsDragIndicator ? ui::Visibility::visible : ui::Visibility::hidden)
        .interactiveDismissDisabled(configuration.isInteractiveDismissDisabled);
}
