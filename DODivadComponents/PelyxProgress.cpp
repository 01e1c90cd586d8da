/*
 * Draws a task's progress as an indicator with a caption and an optional cancel button. The
 * factories turn their input into a label and a fraction and pass both through the constructor,
 * which clamps the fraction; an absent fraction means indeterminate from there on. `body` then
 * resolves the theme and motion setting, lets `indicator` arrange the drawing and caption by
 * style, and replaces their accessibility by one label and value. The shown text and the spoken
 * value are derived separately, so a change to one does not carry over to the other.
 */
#include "DODivadComponents/PelyxProgress.h"

#include "DODivadComponents/PelyxProgressMath.h"
#include "DODivadComponents/internal/PelyxIconOnlyButton.h"
#include "DODivadComponents/internal/PelyxLocalizedText.h"
#include "DODivadComponents/internal/PelyxProgressDrawingStyle.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Controls/ProgressView.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

PelyxProgress PelyxProgress::determinate(std::optional<std::string> labelKey, double value, double total,
                                         PelyxProgressStyle style, const PelyxProgressOptions& options) {
    return PelyxProgress(pelyx_components::localizedText(labelKey), PelyxProgressMath::fraction(value, total), style,
                         options);
}

PelyxProgress PelyxProgress::indeterminate(std::optional<std::string> labelKey, PelyxProgressStyle style,
                                           std::function<void()> onCancel) {
    // Turning the value off also reaches the drawing through `showsPercent`, so no percentage is
    // asked of it.
    return PelyxProgress(pelyx_components::localizedText(labelKey), std::nullopt, style,
                         {.showsValue = false, .onCancel = std::move(onCancel)});
}

PelyxProgress PelyxProgress::stepped(std::optional<std::string> labelKey, int step, int count,
                                     const PelyxProgressOptions& options) {
    // The divisor is kept at 1 or more, the same bound `clampedStep` uses, so the fraction stays
    // within 0...1. Step 7 of 0 becomes 1 of 1, and step 2 of 4 gives 0.5.
    const int steps = std::max(1, count);
    const int reached = PelyxProgressMath::clampedStep(step, count);
    PelyxProgress progress(pelyx_components::localizedText(labelKey), static_cast<double>(reached) / steps,
                           PelyxProgressStyle::steps, options);
    // Set after construction because the constructor takes no step count; it is what makes the
    // value text read "2 / 4" instead of a percentage.
    progress.steps_ = Steps{reached, steps};
    return progress;
}

PelyxProgress::PelyxProgress(std::optional<ui::Text> label, std::optional<double> fraction, PelyxProgressStyle style,
                             const PelyxProgressOptions& options)
    : label_(std::move(label)),
      fraction_(fraction ? std::optional(PelyxProgressMath::unitClamp(*fraction)) : std::nullopt),
      style_(style),
      showsPercent_(options.showsValue),
      onCancel_(options.onCancel) {}

namespace {

std::optional<std::string> valueText(const PelyxProgress& progress) {
    // An indeterminate progress has no value to show, even when the options ask for one.
    if (!progress.showsPercent() || !progress.fraction()) return std::nullopt;
    const fnd::Locale locale = fnd::Locale::current();
    // Step counts are formatted as whole numbers in the current locale. The test is for stored
    // steps, not the style: a determinate progress drawn as `steps` has none and shows its
    // percentage.
    if (const auto& steps = progress.steps()) {
        const auto whole = fnd::NumberFormat::number().fractionLength(0).locale(locale);
        return whole.format(steps->step) + " / " + whole.format(steps->count);
    }
    return PelyxProgressMath::percentText(*progress.fraction(), locale);
}

ui::View captionRow(const PelyxProgress& progress, const ResolvedPelyxTheme& theme) {
    const std::optional<std::string> value = valueText(progress);
    if (!progress.label() && !value) return ui::EmptyView();
    // In the bar styles a spacer pushes label and value to opposite ends; in the circular one they
    // stay side by side.
    const bool spreads =
        progress.style() == PelyxProgressStyle::linear || progress.style() == PelyxProgressStyle::steps;
    const ui::Font callout = theme.font(PelyxTextRole::callout);
    return ui::HStack(ui::VerticalAlignment::firstTextBaseline, theme.spacing().xs,
                      {
                          ui::when(progress.label().has_value(),
                                   [&] {
                                       return ui::View(*progress.label())
                                           .font(callout.weight(ui::FontWeight::medium))
                                           .foregroundStyle(theme.color(PelyxColorToken::textPrimary));
                                   }),
                          ui::when(spreads, [&] { return ui::Spacer(theme.spacing().xs); }),
                          ui::when(value.has_value(),
                                   [&] {
                                       return ui::Text(*value)
                                           .font(callout.monospacedDigit())
                                           .foregroundStyle(theme.color(PelyxColorToken::textSecondary));
                                   }),
                      });
}

ui::View indicator(const PelyxProgress& progress, const ResolvedPelyxTheme& theme, bool reduceMotion) {
    const PelyxSpacing& spacing = theme.spacing();
    // The `steps` style can be chosen without a step count through `determinate`, so four segments
    // are used then.
    const pelyx_components::PelyxProgressDrawingStyle drawing(pelyx_components::PelyxProgressLook{
        .style = progress.style(),
        .segments = progress.steps() ? progress.steps()->count : 4,
        .fill = theme.color(PelyxColorToken::primary),
        .track = theme.color(PelyxColorToken::textPrimary).opacity(theme.isDark() ? 0.16 : 0.1),
        .text = theme.color(PelyxColorToken::textPrimary),
        .font = theme.font(PelyxTextRole::headline).monospacedDigit(),
        .showsPercent = progress.showsPercent(),
        .reduceMotion = reduceMotion,
    });
    const ui::View part = ui::View(ui::ProgressView(progress.fraction())).progressViewStyle(drawing);
    switch (progress.style()) {
        case PelyxProgressStyle::linear:
        case PelyxProgressStyle::steps:
            return ui::VStack(ui::HorizontalAlignment::leading, spacing.xs, {captionRow(progress, theme), part});
        case PelyxProgressStyle::circular:
            return ui::HStack(ui::VerticalAlignment::center, spacing.sm, {part, captionRow(progress, theme)});
        case PelyxProgressStyle::ring:
            // The ring bypasses `captionRow`: its percentage is left to the drawing, through
            // `showsPercent`, and the label alone goes below.
            return ui::VStack(ui::HorizontalAlignment::center, spacing.xs,
                              {part, ui::when(progress.label().has_value(), [&] {
                                   return ui::View(*progress.label())
                                       .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::medium))
                                       .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                                       .multilineTextAlignment(ui::TextAlignment::center);
                               })});
    }
    // Covers a style value outside the enumerators; the drawing then stands without a caption.
    return part;
}

std::string spokenValue(const PelyxProgress& progress) {
    // Does not look at `showsPercent` or the steps, so a determinate progress with its value
    // hidden still speaks a percentage, and step 2 of 4 is spoken as 50 percent.
    if (!progress.fraction()) return PelyxL10n::string(PelyxL10n::Key::loading);
    return PelyxL10n::format(PelyxL10n::Key::progressPercent, {PelyxProgressMath::percent(*progress.fraction())});
}

}  // namespace

ui::View PelyxProgress::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    // The children are ignored so that caption and percentage are not read a second time beside
    // the label and value set below. The cancel button is added outside this element, since inside
    // it would be ignored too and assistive technology could not reach it.
    ui::View labelled =
        indicator(*this, theme, reduceMotion).accessibilityElement(ui::AccessibilityChildBehavior::ignore);
    labelled = label_ ? labelled.accessibilityLabel(*label_)
                      : labelled.accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::loading));
    labelled = labelled.accessibilityValue(spokenValue(*this))
                   .accessibilityAddTraits(ui::AccessibilityTraits::updatesFrequently);
    return ui::HStack(ui::VerticalAlignment::center, theme.spacing().sm,
                      {
                          labelled,
                          ui::when(static_cast<bool>(onCancel_),
                                   [&] {
                                       return pelyx_components::iconOnlyButton({.label = PelyxL10n::Key::cancel,
                                                                                .textStyle = ui::TextStyle::caption,
                                                                                .side = 26,
                                                                                .circleOpacity = 0.08},
                                                                               theme, onCancel_);
                                   }),
                      });
}
