/*
 * Draws a search field from the bound text and the focus state, which together decide what is
 * visible. Text being present brings the clear button, and focus brings the ring and, if asked
 * for, the Cancel button. The handlers only change the text and the focus or call the owner's
 * callbacks; they hold no other state.
 */
#include "DODivadForms/PelyxSearchField.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadForms/PelyxFieldChrome.h"
#include "DODivadForms/PelyxFieldRingModifier.h"
#include "DODivadForms/internal/FieldEntry.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Transition.h"

namespace {

// Correction and capitalisation are off so that a query stays as it was typed.
const PelyxTextInputConfiguration searchInput{.autocorrectionDisabled = true,
                                              .capitalization = PelyxTextCapitalization::never,
                                              .keyboard = PelyxKeyboardKind::standard,
                                              .contentKind = std::nullopt};

}  // namespace

PelyxSearchField::PelyxSearchField(ui::Binding<std::string> text, Options options)
    : text_(std::move(text)), options_(std::move(options)) {}

ui::View PelyxSearchField::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const ui::FocusState<bool> focus = cx.focusState("focus");
    const std::string searchWord = PelyxL10n::string(PelyxL10n::Key::search);
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const ui::Binding<std::string> text = text_;
    // Shared by the Cancel button and the exit command, so both leave the field in the same state.
    // It captures by value because it runs after body() has returned and its locals are gone.
    const auto cancel = [text, focus, onCancel = options_.onCancel] {
        text.set("");
        focus.set(false);
        if (onCancel) onCancel();
    };

    ui::View entry =
        forms_internal::plainEntry(ui::TextField(searchWord, text, options_.prompt.value_or(ui::Text(searchWord))),
                                   searchInput, focus)
            .onSubmit([onSubmit = options_.onSubmit] {
                // The callback is optional, and calling an empty std::function would throw.
                if (onSubmit) onSubmit();
            })
            .accessibilityAddTraits(ui::AccessibilityTraits::isSearchField);
    // Depends on the text alone, so the button is also there while an unfocused field holds a
    // query.
    ui::View clear = ui::when(!text.get().empty(), [&] {
        return ui::Button(ui::Label(PelyxL10n::string(PelyxL10n::Key::clear), "xmark.circle.fill"),
                          [text, focus] {
                              text.set("");
                              // Unlike cancel, clearing asks for focus, so a new query can be
                              // typed straight away even if the field was not focused before.
                              focus.set(true);
                          })
            .buttonStyle(ui::PlainButtonStyle{})
            .labelStyle(ui::LabelStyle::iconOnly)
            .foregroundStyle(secondary)
            .modifier(pelyxHitTarget());
    });
    // One shape serves both the background and the focus ring, which keeps their outlines aligned.
    const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
    ui::View row =
        ui::HStack(
            ui::VerticalAlignment::center, theme.spacing().xs,
            {ui::Image::system("magnifyingglass").foregroundStyle(secondary).accessibilityHidden(true), entry, clear})
            .padding(ui::EdgeSet::horizontal, theme.spacing().sm)
            .frame({.minHeight = PelyxFieldChrome::minimumHeight(theme)})
            .background(theme.color(PelyxColorToken::surface), capsule)
            .modifier(
                PelyxFieldRingModifier{.isFocused = focus.get(), .status = PelyxFieldStatus::normal, .shape = capsule});
    // Needs both the option and focus; since cancel gives up the focus, pressing the button also
    // makes it go away.
    ui::View cancelButton = ui::when(options_.showsCancel && focus.get(), [&] {
        return ui::Button(PelyxL10n::string(PelyxL10n::Key::cancel), cancel)
            .tint(theme.color(PelyxColorToken::primary))
            .transition(ui::Transition::opacity());
    });
    // The animation is keyed to focus, the value that shows or hides Cancel, so the opacity
    // transition accompanies that change. The exit command sits on the outer stack and does not
    // depend on the button being shown.
    return ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs, {row, cancelButton})
        .animation(theme.animation(PelyxMotionSpeed::fast, reduceMotion), focus.get())
        .onExitCommand(cancel);
}
