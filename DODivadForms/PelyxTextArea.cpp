/*
 * Builds a multi-line editor with its placeholder, ring, message row and optional character
 * counter. Each evaluation of body takes one snapshot of the bound text, and the placeholder,
 * spoken value, counter and change handler work from it. Edits go through the binding to the
 * owner; when a change exceeds the limit, the handler writes a shortened text back through the
 * same binding. The finished editor is then handed to the scaffold, which receives the label,
 * messages and counter separately.
 */
#include "DODivadForms/PelyxTextArea.h"

#include "DODivadForms/PelyxFieldChrome.h"
#include "DODivadForms/PelyxFieldRingModifier.h"
#include "DODivadForms/PelyxFieldScaffold.h"
#include "DODivadForms/PelyxTextLimit.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Controls/TextEditor.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Font.h"

PelyxTextArea::PelyxTextArea(ui::Text label, ui::Binding<std::string> text, Options options)
    : label_(std::move(label)), text_(std::move(text)), options_(std::move(options)) {}

ui::View PelyxTextArea::counter(const std::string& text, const ResolvedPelyxTheme& theme) const {
    const std::optional<int> remaining = PelyxTextLimit::remaining(text, options_.limit);
    // Without a limit there is no remaining count, so the colour stays secondary. With a limit of
    // 280, the warning colour starts at 280 characters (0 left) and also covers a longer text,
    // whose remaining count is negative.
    const bool isExhausted = remaining && *remaining <= 0;
    return ui::Text(PelyxTextLimit::counterText(text, options_.limit, fnd::Locale::current()))
        .font(theme.font(PelyxTextRole::caption).monospacedDigit())
        .foregroundStyle(theme.color(isExhausted ? PelyxColorToken::warning : PelyxColorToken::textSecondary))
        .accessibilityLabel(PelyxTextLimit::accessibilityLabel(text, options_.limit));
}

ui::View PelyxTextArea::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const ui::FocusState<bool> focus = cx.focusState("focus");
    const std::string text = text_.get();
    const ui::RoundedRectangle shape = PelyxFieldChrome::shape(theme);
    // This is a minimum, not a fixed height: it is scaled by the environment's text size so the
    // empty area keeps its proportion to the body font.
    const double minHeight =
        ui::scaledMetric(options_.minHeight, ui::TextStyle::body, cx.environment().get<ui::DynamicTypeSizeKey>());
    // An explicit choice wins over the default. False with a limit hides the counter while the
    // text is still cut, and true without a limit shows the plain count.
    const bool showsCounter = options_.showsCounter.value_or(options_.limit.has_value());
    const std::string spokenLabel = label_.plainText();

    // The placeholder lies on top of the editor, so it must let clicks through or it would block
    // focusing the text beneath. It is hidden from accessibility because the editor already speaks
    // it as its value while empty.
    ui::View placeholder = ui::when(text.empty() && options_.placeholder.has_value(), [&] {
        return ui::Text(*options_.placeholder)
            .font(theme.font(PelyxTextRole::body))
            .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
            .padding(ui::EdgeInsets{0, 5, 0, 5})
            .allowsHitTesting(false)
            .accessibilityHidden(true);
    });
    // The order of modifiers matters: the placeholder is overlaid before the padding, so it shifts
    // together with the text, and the surface comes after the padding, so it also fills the space
    // around the editor.
    ui::View editor = ui::TextEditor(text_)
                          .font(theme.font(PelyxTextRole::body))
                          .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                          .scrollContentBackground(ui::Visibility::hidden)
                          .focused(focus)
                          .frame({.minHeight = minHeight})
                          .accessibilityLabel(spokenLabel)
                          .accessibilityValue(text.empty() ? options_.placeholder.value_or("") : text)
                          .overlay(placeholder, ui::Alignment::topLeading)
                          .padding(ui::EdgeSet::horizontal, theme.spacing().xs)
                          .padding(ui::EdgeSet::vertical, theme.spacing().xxs)
                          .background(theme.color(PelyxColorToken::surface), shape)
                          .modifier(PelyxFieldRingModifier{
                              .isFocused = focus.get(),
                              .status = options_.errorMessage ? PelyxFieldStatus::error : PelyxFieldStatus::normal,
                              .shape = shape})
                          // Every change is cut back to the limit at once, so the owner never
                          // keeps more than the limit once a change has been handled.
                          .onChange<std::string>(text, [binding = text_, limit = options_.limit](
                                                           const std::string&, const std::string& now) {
                              const std::string clamped = PelyxTextLimit::clamp(now, limit);
                              // Writing back only when something was cut ends the cycle: the write
                              // is itself a change, but clamping an already shortened text returns
                              // it as it is, so no second write follows.
                              if (clamped != now) binding.set(clamped);
                          });
    return PelyxFieldScaffold{.label = label_,
                              .isRequired = false,
                              .helper = options_.helper,
                              .error = options_.errorMessage,
                              .field = editor,
                              // The accessory is always there, so the message row always is.
                              .accessory = showsCounter ? counter(text, theme) : ui::View(ui::EmptyView())};
}
