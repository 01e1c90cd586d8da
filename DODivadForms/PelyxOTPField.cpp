/*
 * Draws a one-time code as a row of boxes while a single transparent text field laid over the row
 * takes the input. Typed text passes through a binding that sanitizes it before it reaches the
 * owner; a change of the owner's code then runs a handler that reports a complete code or writes a
 * cleaned one back. Both places sanitize because the owner can also set the code directly, without
 * the field. The boxes are hidden from accessibility, so the entry's label and value speak for the
 * whole control.
 */
#include "DODivadForms/PelyxOTPField.h"

#include <algorithm>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadForms/PelyxFieldChrome.h"
#include "DODivadForms/PelyxFieldRingModifier.h"
#include "DODivadForms/PelyxOTPSanitizer.h"
#include "DODivadForms/PelyxTextInputModifier.h"
#include "DODivadForms/internal/FieldEntry.h"
#include "DODivadForms/internal/PelyxOTPCaret.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Stacks.h"

namespace {

const PelyxTextInputConfiguration codeInput{.autocorrectionDisabled = true,
                                            .capitalization = PelyxTextCapitalization::never,
                                            .keyboard = PelyxKeyboardKind::numberPad,
                                            .contentKind = PelyxTextContentKind::oneTimeCode};

// The side of a box at the default text size, in points.
constexpr double defaultBoxSide = 56;

// What the boxes of one row share. It holds the theme by reference, so it must not outlive that
// theme.
struct BoxLook {
    const ResolvedPelyxTheme& theme;
    double boxHeight;
    bool hasError;
};

// The two overlays exclude each other: the caret needs an active box without a digit, the bottom
// mark an inactive one. A focused field with a full code therefore shows its last box ringed but
// without a caret, since that box holds a digit.
ui::View box(std::optional<char> digit, bool isActive, bool isNext, const BoxLook& look) {
    const ResolvedPelyxTheme& theme = look.theme;
    const ui::RoundedRectangle shape = PelyxFieldChrome::shape(theme);
    const ui::Shape mark = ui::Capsule(ui::RoundedCornerStyle::continuous);
    return ui::Text(digit ? std::string(1, *digit) : std::string(" "))
        .font(theme.font(PelyxTextRole::monospacedValue))
        .foregroundStyle(theme.color(look.hasError ? PelyxColorToken::destructive : PelyxColorToken::textPrimary))
        .lineLimit(1)
        .minimumScaleFactor(0.5)
        // Square where the row has room; where it has not, boxes keep their height and narrow.
        .frame({.maxWidth = look.boxHeight, .minHeight = look.boxHeight})
        .background(theme.color(PelyxColorToken::surface), shape)
        .overlay(ui::when(isActive && !digit,
                          [&] {
                              return ui::View(forms_internal::PelyxOTPCaret{
                                  .color = theme.color(PelyxColorToken::primary), .height = look.boxHeight * 0.42});
                          }))
        .overlay(ui::when(isNext && !isActive && !look.hasError,
                          [&] {
                              // No wider than a box narrowed for a long code at a large text size.
                              return mark.fill(theme.color(PelyxColorToken::textSecondary))
                                  .frame({.maxWidth = look.boxHeight * 0.3, .minHeight = 2, .maxHeight = 2})
                                  .padding(ui::EdgeSet::bottom, look.boxHeight * 0.2);
                          }),
                 ui::Alignment::bottom)
        .modifier(PelyxFieldRingModifier{.isFocused = isActive,
                                         .status = look.hasError ? PelyxFieldStatus::error : PelyxFieldStatus::normal,
                                         .shape = shape});
}

}  // namespace

// A length below 2 becomes 1, zero and negative ones included, so there is at least one box and
// `length_ - 1` is a valid index.
PelyxOTPField::PelyxOTPField(ui::Binding<std::string> code, Options options)
    : code_(std::move(code)), length_(options.length < 2 ? 1 : options.length), options_(std::move(options)) {}

ui::View PelyxOTPField::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool isEnabled = cx.environment().get<ui::IsEnabledKey>();
    const ui::FocusState<bool> focus = cx.focusState("focus");
    const double boxHeight =
        ui::scaledMetric(defaultBoxSide, ui::TextStyle::title, cx.environment().get<ui::DynamicTypeSizeKey>());
    const std::string code = code_.get();
    const std::vector<std::optional<char>> digits = PelyxOTPSanitizer::digits(code, length_);
    const int count = static_cast<int>(PelyxOTPSanitizer::sanitize(code, length_).size());
    const std::optional<int> next = count < length_ ? std::optional<int>(count) : std::nullopt;
    const std::optional<int> groupSize = PelyxOTPLayout::groupSize(length_);
    const BoxLook look{theme, boxHeight, options_.hasError};
    std::vector<ui::View> boxes;
    for (int index = 0; index < length_; ++index) {
        // The divider is an extra element of the row, pushed before the first box of the second
        // group; it uses up no index, so digits and boxes stay matched.
        if (groupSize && index == *groupSize) {
            boxes.push_back(ui::Capsule(ui::RoundedCornerStyle::continuous)
                                .fill(theme.color(PelyxColorToken::separator))
                                .frame(theme.spacing().xs, 2));
        }
        // While focused, the active box is the next empty one, or the last once the code is full:
        // with length 6, index 3 after three digits and index 5 after six.
        const bool isActive = focus.get() && index == next.value_or(length_ - 1);
        boxes.push_back(box(digits[static_cast<std::size_t>(index)], isActive, next == index, look));
    }

    const std::string label =
        options_.label ? options_.label->plainText() : PelyxL10n::string(PelyxL10n::Key::verificationCode);
    // Local copies let the closures below capture values instead of `this`, so they do not need
    // this component to be alive when they run.
    const int length = length_;
    const ui::Binding<std::string> owner = code_;
    const ui::Binding<std::string> sanitized([owner] { return owner.get(); },
                                             [owner, length](const std::string& typed) {
                                                 const std::string clean = PelyxOTPSanitizer::sanitize(typed, length);
                                                 // Typing that sanitizes to the current code writes
                                                 // nothing, so a rejected character causes no change
                                                 // in the owner.
                                                 if (clean != owner.get()) owner.set(clean);
                                             });
    // Text and tint are clear, and the entry stretches over the whole row with a rectangular hit
    // shape, so a tap on a box or between boxes lands in it.
    ui::View entry =
        forms_internal::plainEntry(ui::TextField(label, sanitized, ui::Text(std::string())), codeInput, focus)
            .foregroundStyle(ui::Color::clear)
            .tint(ui::Color::clear)
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
            .contentShape(ui::Rectangle())
            .accessibilityLabel(label)
            .accessibilityValue(PelyxL10n::format(PelyxL10n::Key::codeDigitsEntered,
                                                  {static_cast<int>(fnd::graphemeCount(code)), length_}));

    // The boxes run left to right in right-to-left languages too, to keep the order of the code.
    // The override sits inside the overlay, so it does not reach the entry.
    return ui::View(ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs, std::move(boxes)))
        .environment<ui::LayoutDirectionKey>(ui::LayoutDirection::leftToRight)
        .accessibilityHidden(true)
        .overlay(entry)
        .opacity(isEnabled ? 1 : 0.55)
        .onChange<std::string>(
            code, [owner, length, onComplete = options_.onComplete](const std::string& old, const std::string& now) {
                const std::string clean = PelyxOTPSanitizer::sanitize(now, length);
                if (clean != now) {
                    // Returns after writing the cleaned code, leaving completion to the change
                    // this write causes; going on here could report the same code twice.
                    owner.set(clean);
                    return;
                }
                // Only the new text's length is tested, so replacing one full code with a
                // different full one reports completion again.
                if (static_cast<int>(clean.size()) == length && now != old && onComplete) onComplete(clean);
            });
}
