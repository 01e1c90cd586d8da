/*
 * Lays out a code block as a title bar, a 1-point rule and a sideways-scrolling text area on one
 * dark rounded background. A single Boolean state, "copied", links the pieces: pressing the button
 * sets it, which swaps the button's label and changes the key of the task in the view's body. That
 * task waits and then clears the flag. New code clears the same flag directly.
 */
#include "PelyxStudioKit/Views/Code/CodeView.h"

#include <chrono>

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Code/StudioPasteboard.h"
#include "PelyxStudioKit/Views/Styling/SidewaysScroll.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// The block keeps its own dark palette whatever the window's appearance.
const ui::Color blockBackground(0.086, 0.098, 0.122, 1);
const ui::Color codeText(0.89, 0.91, 0.94, 1);
// Derived from codeText, so it has to stay below it: constants in one source file are initialised
// from top to bottom.
const ui::Color titleText = codeText.opacity(0.7);
const ui::Color buttonBackground = ui::Color::white.opacity(0.1);
const ui::Color titleRule = ui::Color::white.opacity(0.08);

constexpr auto confirmationTime = std::chrono::seconds(2);

// Shows "Copied" for the confirmation time, then "Copy" again; a cancelled wait (the view went
// away, or the confirmation ended another way) also ends on "Copy".
fnd::Task endConfirmation(ui::State<bool> copied) {
    // The state handle is a by-value parameter, so the coroutine keeps its own copy while it is
    // suspended, after the body that started it has returned.
    bool slept = co_await fnd::trySleep(confirmationTime);
    (void)slept;
    copied.set(false);
}

ui::View copyButton(const std::string& code, ui::State<bool> copied) {
    const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
    ui::View label = copied.get() ? ui::Label(StudioL10n::text("Copied"), "checkmark")
                                  : ui::Label(StudioL10n::text("Copy"), "doc.on.doc");
    // The minimum height and the content shape make the whole capsule the target, not just the
    // glyphs of the label.
    return ui::Button(label.font(ui::Font::footnote.weight(ui::FontWeight::medium))
                          .foregroundStyle(codeText)
                          .padding(ui::EdgeSet::horizontal, 10)
                          .frame({.minHeight = 30})
                          .background(buttonBackground, capsule)
                          .contentShape(capsule),
                      [code, copied] {
                          // The closure runs long after this function has returned, so it captures
                          // copies of the code and the state handle.
                          StudioPasteboard::copy(code);
                          // A second press sets true over true and leaves the task's key
                          // unchanged, so the running wait goes on: pressed at 0 s and again at
                          // 1.5 s, the label still reverts at 2 s.
                          copied.set(true);
                      })
        .buttonStyle(ui::PlainButtonStyle{})
        .accessibilityIdentifier("copy-code");
}

}  // namespace

ui::View CodeView::body(ui::Context& cx) const {
    auto copied = cx.state<bool>("copied", false);
    // The leading inset of 16 equals the padding around the code, so the title lines up with the
    // first column.
    ui::View titleBar = ui::HStack(ui::VerticalAlignment::center,
                                   // The code area below speaks the title as its label.
                                   {ui::Text(title)
                                        .font(ui::Font::footnote.weight(ui::FontWeight::semibold))
                                        .foregroundStyle(titleText)
                                        .accessibilityHidden(true),
                                    ui::Spacer(), copyButton(code, copied)})
                            .padding(ui::EdgeInsets{8, 16, 8, 10});
    ui::View codeArea =
        sidewaysScroll(ui::Text(code)
                           .font(ui::Font::textStyle(ui::TextStyle::footnote, ui::FontDesign::monospaced))
                           .foregroundStyle(codeText)
                           .textSelection(true)
                           .padding(16)
                           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading}),
                       ScrollIndicators::shown)
            .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
            .accessibilityLabel(title)
            .accessibilityValue(code);
    return ui::VStack(ui::HorizontalAlignment::leading, 0,
                      {titleBar, ui::Rectangle().fill(titleRule).frame(std::nullopt, 1), codeArea})
        .background(blockBackground, ui::RoundedRectangle(16, ui::RoundedCornerStyle::continuous))
        .environment<ui::ColorSchemeKey>(ui::ColorScheme::dark)
        .onChange(code, [copied](const std::string&, const std::string&) { copied.set(false); })
        .task(ui::AnyHashable(copied.get()), [copied]() -> fnd::Task {
            // The task also runs when the block first appears and again when the flag falls back
            // to false; neither has anything to wait for, so both get an empty task.
            if (!copied.get()) return fnd::Task();
            return endConfirmation(copied);
        });
}
