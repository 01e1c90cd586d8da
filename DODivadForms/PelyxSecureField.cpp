/*
 * Builds a password entry with an optional reveal button and sets both in the kit's field frame.
 * Three values live in the view's state: the focus, whether the text is revealed and whether
 * editing has finished. Each build turns them, with the options and the environment, into a
 * validation message, a drawing mode and a surface status. The button flips the revealed state and
 * can restore the focus, and the next build shows the result.
 */
#include "DODivadForms/PelyxSecureField.h"

#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadForms/PelyxFieldChrome.h"
#include "DODivadForms/PelyxFieldScaffold.h"
#include "DODivadForms/PelyxFieldSurfaceModifier.h"
#include "DODivadForms/internal/FieldEntry.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/SecureField.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/TextInputTraits.h"

namespace {

// Only the content kind depends on the argument. Correction, capitalization and keyboard are the
// same for both, since a password must stay exactly as typed.
PelyxTextInputConfiguration secureInput(PelyxSecureContent content) {
    return {.autocorrectionDisabled = true,
            .capitalization = PelyxTextCapitalization::never,
            .keyboard = PelyxKeyboardKind::asciiCapable,
            .contentKind = content == PelyxSecureContent::newPassword ? PelyxTextContentKind::newPassword
                                                                      : PelyxTextContentKind::password};
}

}  // namespace

PelyxSecureField::PelyxSecureField(ui::Text label, ui::Binding<std::string> text, Options options)
    : label_(std::move(label)), text_(std::move(text)), options_(std::move(options)) {}

ui::View PelyxSecureField::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool isEnabled = cx.environment().get<ui::IsEnabledKey>();
    const ui::FocusState<bool> focus = cx.focusState("focus");
    // Disabling the field leaves this state as it is: true with isEnabled false hides the text,
    // and enabling the field again shows it without another press.
    const ui::State<bool> isRevealed = cx.state<bool>("isRevealed", false);
    const ui::State<bool> hasFinishedEditing = cx.state<bool>("hasFinishedEditing", false);
    const bool isRequired = options_.validation.isRequired();
    const std::optional<std::string> error = options_.validation.displayedMessage(
        text_.get(), options_.trigger, hasFinishedEditing.get(), options_.errorMessage);

    // One secure control whether revealed or not, so the focus and the caret stay where they
    // are when the button is pressed, and the secret keeps every protection while shown.
    const bool showsPlainText =
        PelyxSecureFieldReveal::showsPlainText(options_.allowsReveal, isRevealed.get(), isEnabled);
    ui::View entry = forms_internal::plainEntry(
        ui::View(ui::SecureField(pelyxFieldAccessibilityLabel(label_.plainText(), isRequired), text_,
                                 forms_internal::promptOrEmpty(options_.prompt)))
            .environment<ui::SecureTextRevealedKey>(showsPlainText),
        secureInput(options_.content), focus);

    ui::View reveal = ui::when(options_.allowsReveal, [&] {
        const bool revealed = isRevealed.get();
        return ui::Button(ui::Label(PelyxL10n::string(PelyxSecureFieldReveal::labelKey(revealed)),
                                    std::string(PelyxSecureFieldReveal::symbolName(revealed))),
                          [isRevealed, focus, wasFocused = focus.get()] {
                              // Reads the state at the moment of the press and so flips the
                              // current value, not the one the button was built with.
                              isRevealed.set(!isRevealed.get());
                              // wasFocused was taken while building, before the press, so it still
                              // holds if the press moves the focus to the button. A field that had
                              // no focus is left without it.
                              if (wasFocused) focus.set(true);
                          })
            .buttonStyle(ui::PlainButtonStyle{})
            .labelStyle(ui::LabelStyle::iconOnly)
            .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
            .modifier(pelyxHitTarget());
    });
    ui::View field =
        forms_internal::finishesEditing(ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs, {entry, reveal}),
                                        focus.get(), focus, hasFinishedEditing);
    // The same error gives both the message and the error surface, so the two can't disagree.
    return PelyxFieldScaffold{.label = label_,
                              .isRequired = isRequired,
                              .helper = options_.helper,
                              .error = error,
                              .field = field.modifier(PelyxFieldSurfaceModifier{
                                  .isFocused = focus.get(),
                                  .status = error ? PelyxFieldStatus::error : PelyxFieldStatus::normal,
                                  .systemImage = options_.systemImage})};
}
