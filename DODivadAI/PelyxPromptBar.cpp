/*
 * Composes the message bar: attachment strip, growing text field and a row of controls. The send
 * button, the Return key and the field's own submit all end in one send routine, which tests the
 * draft again before acting. The draft lives in the caller's binding, while the field's selection
 * is state of the bar, kept because a line break put in by the bar must land at the caret. The
 * text rules come from PelyxPromptInput, which counts the new caret in characters, so the bar
 * converts it to the byte offsets the selection uses.
 */
#include "DODivadAI/PelyxPromptBar.h"

#include "DODivadAI/internal/PelyxPromptBarParts.h"
#include "DODivadAI/internal/PelyxRoundSymbol.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/FocusRingColors.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace {

// The field's selection as the bar knows it: none until the field reports one (and again
// after sending), and the last selection the field reported, which the field is shown while
// the bar holds none so that it never moves the caret by itself.
struct SelectionState {
    std::optional<ui::TextSelection> value;
    ui::TextSelection lastReported;
    friend bool operator==(const SelectionState&, const SelectionState&) = default;
};

// The byte offset of the first `count` user-perceived characters of `text` (its end when it
// has fewer).
std::size_t byteOffset(const std::string& text, std::size_t count) {
    return fnd::graphemePrefix(text, static_cast<std::ptrdiff_t>(count)).size();
}

// Holds what the bar's callbacks need to act on the draft, and is copied into them. The text and
// selection are handles read at the time of use, but `isResponding` is the value from when the
// body ran, so a copy made earlier keeps its old answer until the body builds new callbacks.
class Composer {
public:
    ui::Binding<std::string> text;
    ui::State<SelectionState> selection;
    bool isResponding;
    std::function<void(const std::string&)> onSend;

    bool canSend() const { return PelyxPromptInput::canSend(text.get(), isResponding); }

    void send() const {
        // Needed although the send button is disabled in this state, because the field's submit
        // callback calls this without a test of its own.
        if (!canSend()) return;
        // Taken before the binding is emptied on the next line; read afterwards, the prompt would
        // be blank.
        const std::string prompt = PelyxPromptInput::trimmed(text.get());
        text.set("");
        // Dropping `value` makes a line break typed before the field reports again go to the end
        // of the new draft, not to a range measured in the sent one. `lastReported` stays, as it
        // is what the field is shown meanwhile.
        selection.set({std::nullopt, selection.get().lastReported});
        if (onSend) onSend(prompt);
    }

    // Replaces the selected range with a line break and puts the caret right behind it. With no
    // known selection the range stays empty and the break is appended.
    void insertNewline() const {
        const std::optional<ui::TextSelection> current = selection.get().value;
        std::optional<PelyxPromptInput::TextRange> range;
        if (current) range = PelyxPromptInput::TextRange{current->start, current->end};
        const PelyxPromptInput::NewlineInsertion result = PelyxPromptInput::insertingNewline(text.get(), range);
        text.set(result.text);
        // Converted against the new text, since the offset counts its characters. For the draft
        // "é" with the caret at its end, the result is "é" plus a newline and the offset is 2,
        // which becomes byte 3 because "é" in its composed form takes two bytes.
        const std::size_t caret = byteOffset(result.text, result.cursorOffset);
        selection.set({ui::TextSelection{caret, caret}, selection.get().lastReported});
    }

    ui::KeyPressResult returnKey(const ui::KeyPress& press) const {
        // Other keys are passed on, so ordinary typing still reaches the field.
        if (!(press.key == ui::KeyEquivalent::return_)) return ui::KeyPressResult::ignored;
        // Only the press acts: a held Return neither sends again nor fills the draft with line
        // breaks, and its repeats are still the bar's, so the field does nothing with them.
        if (press.phase != ui::KeyEvent::Phase::down) return ui::KeyPressResult::handled;
        const bool shift = press.modifiers.contains(ui::EventModifiers::shift);
        const bool option = press.modifiers.contains(ui::EventModifiers::option);
        // Sending is judged when the key is pressed, from the draft as it is then.
        switch (PelyxPromptInput::returnKeyAction(shift, option, canSend())) {
            case PelyxPromptInput::ReturnKeyAction::submit: send(); break;
            case PelyxPromptInput::ReturnKeyAction::insertNewline: insertNewline(); break;
            case PelyxPromptInput::ReturnKeyAction::ignore: break;
        }
        // Return is always the bar's: the field never submits or breaks the line by itself.
        return ui::KeyPressResult::handled;
    }

    // Links the field's selection to the bar's state in both directions. Reading gives the bar's
    // own selection or, when it holds none, the last one reported; a report from the field
    // overwrites both, so it also replaces a caret the bar set after a line break.
    ui::Binding<ui::TextSelection> selectionBinding() const {
        return ui::Binding<ui::TextSelection>(
            [selection = selection] {
                const SelectionState& state = selection.get();
                return state.value.value_or(state.lastReported);
            },
            [selection = selection](const ui::TextSelection& reported) {
                selection.set({reported, reported});
            });
    }
};

// The one localized text serves as accessibility label and as help, since the face shows just a
// symbol. The hit target is applied around the drawn circle, and the rectangular content shape
// makes that whole area respond, corners included.
ui::View roundButton(const pelyx_ai::RoundSymbol& symbol, PelyxL10n::Key title, std::function<void()> action) {
    const std::string text = PelyxL10n::string(title);
    const ui::View face = pelyx_ai::roundSymbol(symbol).modifier(pelyxHitTarget()).contentShape(ui::Rectangle());
    return ui::Button(face, std::move(action)).buttonStyle(ui::PlainButtonStyle{}).accessibilityLabel(text).help(text);
}

// Chooses one of two buttons by `isResponding`, so stop and send are not offered together. Stop
// carries the cancel shortcut and stays enabled even without an `onStop`, in which case pressing
// it does nothing.
ui::View sendOrStop(const PelyxPromptBar& bar, const Composer& composer, const ResolvedPelyxTheme& theme) {
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    if (bar.isResponding)
        return roundButton({.systemImage = "stop.fill",
                            .symbolSize = 13,
                            .weight = ui::FontWeight::bold,
                            .symbolColor = theme.color(PelyxColorToken::background),
                            .side = 34,
                            .circleColor = theme.color(PelyxColorToken::textPrimary)},
                           PelyxL10n::Key::stop,
                           [onStop = bar.onStop] {
                               if (onStop) onStop();
                           })
            .keyboardShortcut(ui::KeyboardShortcut::cancelAction);
    // Evaluated once so that the colours and the disabled state of this button agree.
    const bool canSend = composer.canSend();
    return roundButton({.systemImage = "arrow.up",
                        .symbolSize = 15,
                        .weight = ui::FontWeight::bold,
                        .symbolColor = canSend ? theme.labelColor(PelyxColorToken::primary) : secondary,
                        .side = 34,
                        .circleColor = canSend ? theme.color(PelyxColorToken::primary) : secondary.opacity(0.18)},
                       PelyxL10n::Key::send, [composer] { composer.send(); })
        .disabled(!canSend);
}

}  // namespace

ui::View PelyxPromptBar::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PelyxSpacing& spacing = theme.spacing();
    // The state is looked up by its key, which lets the selection outlive this Composer; a new one
    // is made on each run of the body.
    const Composer composer{text, cx.state<SelectionState>("selection", SelectionState{}), isResponding, onSend};
    const PelyxPromptInput::LineRange lines = PelyxPromptInput::sanitizedLineLimit(lineLimit);
    // The message field is plain inside the bar, so the bar rings itself while the field has the
    // keyboard, as the kit's other fields ring themselves.
    const ui::FocusState<bool> focus = cx.focusState("focus");

    // A caller's placeholder replaces just the prompt; the field's title below remains the kit's
    // message text.
    const ui::Text prompt = placeholder ? ui::Text(*placeholder) : ui::Text(PelyxL10n::string(PelyxL10n::Key::message));
    const ui::View field =
        ui::View(ui::TextField(PelyxL10n::string(PelyxL10n::Key::message), text,
                               {.prompt = prompt.foregroundStyle(theme.color(PelyxColorToken::textSecondary)),
                                .axis = ui::Axis::vertical,
                                .selection = composer.selectionBinding()}))
            .textFieldStyle(ui::TextFieldStyle::plain)
            .lineLimit(ui::LineLimit{lines.lower, lines.upper, false})
            .font(theme.font(PelyxTextRole::body))
            .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
            .onKeyPress([composer](const ui::KeyPress& press) { return composer.returnKey(press); })
            .onSubmit([composer] { composer.send(); })
            .focused(focus)
            .padding(ui::EdgeSet::vertical, spacing.xs)
            .frame({.minHeight = theme.platform() == PelyxPlatform::macOS ? 24.0 : 44.0})
            .padding(ui::EdgeSet::horizontal, spacing.xs);

    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const ui::View attach = ui::when(static_cast<bool>(onAttach), [&] {
        return roundButton({.systemImage = "plus",
                            .symbolSize = 15,
                            .weight = ui::FontWeight::semibold,
                            .symbolColor = theme.color(PelyxColorToken::textPrimary),
                            .side = 34,
                            .circleColor = secondary.opacity(0.14)},
                           PelyxL10n::Key::attach, onAttach);
    });
    const ui::View controls = ui::HStack(ui::VerticalAlignment::center, spacing.xs,
                                         {attach, accessory, ui::Spacer(), sendOrStop(*this, composer, theme)});

    // The strip is left out when there are no attachments. The focus ring stays in the view tree
    // and is shown or hidden by opacity alone, using the same corner shape as the surface so the
    // two line up.
    return ui::VStack(ui::HorizontalAlignment::leading, spacing.xxs,
                      {ui::when(!attachments.empty(),
                                [&] { return pelyx_ai::attachmentStrip(attachments, onRemoveAttachment, theme); }),
                       field, controls})
        .padding(ui::EdgeSet::horizontal, spacing.xs)
        .padding(ui::EdgeSet::vertical, spacing.xxs)
        .modifier(pelyxSurface(PelyxSurfaceStyle::standard(), theme.shape(&PelyxRadii::large)))
        .background(ui::FocusRingColors::resolve(theme.color(PelyxColorToken::focusRing), cx.environment())
                        .around(theme.shape(&PelyxRadii::large))
                        .opacity(focus.get() ? 1 : 0));
}
