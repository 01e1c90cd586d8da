/*
 * Shows a split button and, below it, a message naming the last choice. The main action and both
 * menu items get their handlers from one helper, and each handler writes a fixed text to the same
 * state, which body reads on the next build.
 */
#include "DODivadExamples/PelyxSplitButtonExample.h"

#include "DODivadComponents/PelyxSplitButton.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxSplitButtonExample>);

PelyxSplitButtonExample::PelyxSplitButtonExample() : lastAction_("Nothing sent yet") {}

ui::View PelyxSplitButtonExample::body(ui::Context& cx) const {
    const auto lastAction = cx.state("lastAction", lastAction_);
    // Each choice replaces the message with its own, whatever was there.
    const auto reports = [lastAction](const char* message) {
        // Keeps the bare pointer, which is sound for the string literals passed here; text from a
        // temporary string would be gone by the time of the press.
        return [lastAction, message] { lastAction.set(message); };
    };
    // Borrowing reports by reference is enough because menuItem is used only inside body; the
    // button keeps the handler that reports returns, which has its own copies.
    const auto menuItem = [&reports](const char* title, const char* systemImage, const char* message) {
        return ui::Button(ui::Label(ui::Text::localized(title), ui::Image::system(systemImage)), reports(message));
    };

    const ui::View send = PelyxSplitButton{.title = ui::Text::localized("Send"),
                                           .systemImage = "paperplane",
                                           .variant = PelyxButtonVariant::prominent,
                                           .action = reports("Sent now"),
                                           .menu = ui::Group({menuItem("Send later…", "clock", "Scheduled"),
                                                              menuItem("Save as draft", "tray", "Saved as draft")})};
    const ui::View message =
        ui::Text(lastAction.get()).font(ui::Font::callout).foregroundStyle(ui::ShapeStyle::secondary);

    return ui::VStack(16, {send, message}).padding();
}
