/*
 * Shows progress as a bar or a ring, either filled to a known fraction or moving when no fraction
 * is known. The constructors reduce value and total to an optional fraction from 0 to 1, and an
 * empty one means indeterminate from there on. ProgressBody then takes the style from the
 * environment, or picks one by whether a fraction exists, and wraps the drawing as a single
 * accessibility element. Both built-in styles get their motion from animated(), which supplies a
 * phase and keeps no state.
 */
#include "Platform/UI/Controls/ProgressView.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/internal/ValueText.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TimelineView.h"

namespace ui {

namespace {

// Null stands for "no style chosen", which lets ProgressBody fall back to a bar or a ring
// depending on the fraction.
struct ProgressViewStyleKey {
    using Value = std::shared_ptr<const ProgressViewStyle>;
    static Value defaultValue() { return nullptr; }
};

// `frame` at each frame with the phase (0..<1) of a cycle of `period` seconds of the clock, or
// still at 0.35 s into the cycle under Reduce Motion. The phase follows the clock, not the view,
// so a spinner made again (the window built anew) turns on from where it was.
View animated(const EnvironmentValues& environment, double period, std::function<View(double)> frame) {
    // Dividing by the period turns the 0.35 s into a phase: 0.25 for the bar's 1.4 s cycle and
    // 0.35 for the ring's 1 s cycle.
    if (environment.platform().accessibilityReduceMotion) return frame(0.35 / period);
    return TimelineView(TimelineSchedule::animation(), [period, frame = std::move(frame)](const TimelineContext& t) {
        // The remainder within the period, scaled to a phase: at 10.5 s with a period of 1.4 s,
        // 0.7 s remain after seven cycles, giving 0.5.
        return frame(std::fmod(t.date.timeIntervalSinceReferenceDate(), period) / period);
    });
}

double ringSide(ControlSize size) {
    switch (size) {
        case ControlSize::mini: return 10;
        case ControlSize::small: return 16;
        case ControlSize::regular: return 20;
        case ControlSize::large: return 32;
        case ControlSize::extraLarge: return 40;
    }
    // Reached only by a value outside the enumerators; it falls back to the regular size.
    return 20;
}

View labelled(View drawing, const ProgressViewStyleConfiguration& configuration) {
    return VStack(HorizontalAlignment::leading, 4,
                  {configuration.label, drawing,
                   configuration.currentValueLabel.font(Font::caption).foregroundStyle(ShapeStyle::secondary)});
}

struct ProgressBody : Component<ProgressBody> {
    ProgressViewStyleConfiguration configuration;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        std::shared_ptr<const ProgressViewStyle> style = environment.get<ProgressViewStyleKey>();
        View drawn;
        // A style from the environment is used for both kinds of progress, so it must cope with an
        // empty fraction.
        if (style)
            drawn = style->makeBody(cx, configuration);
        else if (configuration.fractionCompleted)
            drawn = LinearProgressViewStyle{}.makeBody(cx, configuration);
        else
            drawn = CircularProgressViewStyle{}.makeBody(cx, configuration);
        // The drawing, label and value text combine into one element that reports the fraction as
        // a number within 0 to 1 and speaks it as a percentage.
        if (configuration.fractionCompleted) {
            const double fraction = *configuration.fractionCompleted;
            return controls::accessibilityControl(drawn, AccessibilityRole::progressIndicator,
                                                  AccessibilityChildBehavior::combine,
                                                  controls::AccessibilityNumber{.range = {0, 1, fraction, 0}})
                .accessibilityValue(controls::spokenPercent(fraction));
        }
        // Without a fraction there is no value to report, so the element is only marked as
        // changing often.
        View element = controls::accessibilityControl(drawn, AccessibilityRole::progressIndicator,
                                                      AccessibilityChildBehavior::combine);
        return element.accessibilityAddTraits(AccessibilityTraits::updatesFrequently);
    }
};

}  // namespace

View LinearProgressViewStyle::makeBody(Context& cx, const ProgressViewStyleConfiguration& configuration) const {
    const EnvironmentValues& environment = cx.environment();
    const controls::ControlPalette& palette = controls::controlPalette(environment);
    const Color tint = controls::controlTint(environment);
    const std::optional<double> fraction = configuration.fractionCompleted;
    // The fill is computed in points, so it needs the laid-out width: 0.25 of a bar 200 wide is
    // 50. The captures copy the environment and palette behind the references, as the closures can
    // run after makeBody has returned.
    View bar = GeometryReader([=](const GeometryProxy& geometry) {
        const double width = geometry.size.width;
        if (fraction)
            return View(ZStack(Alignment::leading,
                               {Capsule().fill(palette.track), Capsule().fill(tint).frame(width * *fraction, 6)}));
        // A segment sweeping across the track.
        return animated(environment, 1.4, [=](double phase) {
            // The segment travels the track plus its own length. At width 200 it is 60 long and
            // its offset runs from -60 through 70 at half phase to 200, so it starts and ends just
            // out of sight and the jump back does not show. The clip hides what overhangs. At the
            // still phase of 0.25 the offset is 5, which leaves the whole segment visible.
            const double segment = width * 0.3;
            return View(ZStack(Alignment::leading,
                               {Capsule().fill(palette.track),
                                Capsule().fill(tint).frame(segment, 6).offset((width + segment) * phase - segment, 0)})
                            .clipShape(Capsule()));
        });
    });
    return labelled(bar.frame({.minWidth = 40, .maxWidth = infinity, .minHeight = 6, .maxHeight = 6}), configuration);
}

View CircularProgressViewStyle::makeBody(Context& cx, const ProgressViewStyleConfiguration& configuration) const {
    const EnvironmentValues& environment = cx.environment();
    const controls::ControlPalette& palette = controls::controlPalette(environment);
    const Color tint = controls::controlTint(environment);
    const double side = ringSide(environment.platform().controlSize);
    // An eighth of the side, rounded to whole points but at least 2: a side of 10 gives 2, 20
    // gives 3 and 40 gives 5.
    const double line = std::max(2.0, std::round(side / 8));
    const StrokeStyle stroke{.lineWidth = line, .lineCap = LineCap::round};
    View ring;
    if (const auto fraction = configuration.fractionCompleted) {
        // The quarter turn back makes the arc start at the top instead of at the right-hand side.
        ring = ZStack({Circle().stroke(palette.track, line),
                       Circle().trim(0, *fraction).stroke(tint, stroke).rotationEffect(Angle::degrees(-90))});
    } else {
        // An arc of 0.72 of the circle makes one full turn per second. Phase 1 would be 360
        // degrees, the same as phase 0, so the cycle repeats without a jump.
        ring = animated(environment, 1.0, [=](double phase) {
            return View(Circle()
                            .trim(0, 0.72)
                            .stroke(palette.secondaryLabel, stroke)
                            .rotationEffect(Angle::degrees(phase * 360)));
        });
    }
    // A stroke lies half outside its path, so padding by half the line keeps the ring within its
    // side: at 20 with a line of 3, a circle 17 across plus the stroke makes 20.
    View drawn = ring.padding(line / 2).frame(side, side);
    return VStack(HorizontalAlignment::center, 4,
                  {drawn, configuration.label.font(Font::caption), configuration.currentValueLabel});
}

ProgressView::ProgressView() : ProgressView(View(), std::nullopt) {}

ProgressView::ProgressView(std::string title) : ProgressView(View(Text(std::move(title))), std::nullopt) {}

ProgressView::ProgressView(std::optional<double> value, double total) : ProgressView(View(), value, total) {}

ProgressView::ProgressView(std::string title, std::optional<double> value, double total)
    : ProgressView(View(Text(std::move(title))), value, total) {}

// The other constructors all end up here, so the styles can rely on a fraction within 0 to 1. A
// value of 3 out of 4 gives 0.75 and 5 out of 4 gives 1. A total that is zero or negative, or a
// quotient that is not finite, gives 0 and not an indeterminate view; only a missing value does
// that.
ProgressView::ProgressView(View label, std::optional<double> value, double total, View currentValueLabel)
    : View(
          ProgressBody{.configuration = {
                           .fractionCompleted = value ? std::optional<double>(total > 0 && std::isfinite(*value / total)
                                                                                  ? std::clamp(*value / total, 0.0, 1.0)
                                                                                  : 0.0)
                                                      : std::nullopt,
                           .label = std::move(label),
                           .currentValueLabel = std::move(currentValueLabel),
                       }}) {}

// The style travels through the environment, so it reaches progress views nested anywhere in the
// content. Passing null restores the automatic choice.
View applyProgressViewStyle(const View& content, std::shared_ptr<const ProgressViewStyle> style) {
    return content.environment<ProgressViewStyleKey>(std::move(style));
}

}  // namespace ui
