/*
 * Builds the slider as two nested components around one double binding. The outer one holds the
 * label, keyboard handling and accessibility element; the inner one draws the track and turns
 * pointer locations into values. Clicks, drags, arrow keys and adjustments pass through the same
 * snapping function before they write the binding, so they land on the same grid. The drawing is
 * derived from the binding each time the body is evaluated, and the sole state kept here is
 * whether a pointer edit is in progress. The editing callback belongs to pointer input: begin must
 * come before the write and end after it.
 */
#include "Platform/UI/Controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/SnapToStep.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/internal/ValueText.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/Indicators.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

namespace controls {

double snappedValue(double value, ClosedRange bounds, std::optional<double> step) {
    // The negated test also turns away a NaN step, for which every comparison is false. A range of
    // zero span has no grid to count on, so it takes this path too.
    if (!step || !(*step > 0) || bounds.span() == 0) return bounds.clamp(value);
    // Clamping comes first, so the grid search starts from a point inside the range. With 0...40
    // by 4, 13 is 3.25 steps from the lower bound and becomes 12.
    return fnd::snappedToStep(bounds.clamp(value), bounds.lower, bounds.upper, *step,
                              fnd::gridPlaces(*step, bounds.lower));
}

}  // namespace controls

namespace {

// Ticks for stepped sliders with a countable number of steps.
int tickCount(ClosedRange bounds, std::optional<double> step) {
    // Zero means that no tick row is drawn and no height is reserved for it.
    if (!step || !(*step > 0) || bounds.span() == 0) return 0;
    // The small addition keeps a quotient just under a whole number from losing a step: 0.3 / 0.1
    // is 2.9999999999999996 in doubles, which would floor to 2 instead of 3.
    const double steps = std::floor(bounds.span() / *step + 1e-9);
    // The limit is tested while the count is still a double, so a huge quotient from a tiny step
    // is never converted to int.
    return steps >= 1 && steps <= 20 ? int(steps) : 0;
}

// Draws the track and handles the pointer. Values become positions through `fraction`, and
// positions become values through `valueAt`; both use the same `usable` length, so change them
// together or the knob will not sit under the pointer.
struct SliderTrack : Component<SliderTrack> {
    Binding<double> value;
    ClosedRange bounds;
    std::optional<double> step;
    std::function<void(bool)> onEditingChanged;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        const controls::ControlMetrics metrics = controls::controlMetrics(environment);
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        const Color tint = controls::controlTint(environment);
        const bool isRightToLeft = environment.platform().layoutDirection == LayoutDirection::rightToLeft;
        const bool isEnabled = environment.platform().isEnabled;
        // Held in component state because it must outlast one evaluation of the body: a drag spans
        // many of them.
        auto isEditing = cx.state<bool>("editing", false);
        const double knob = metrics.indicatorSide + 4;
        const double span = bounds.span();
        // An out-of-range value is clamped for drawing only and is not written back. A zero span
        // gives 0 instead of a division by zero.
        const double fraction = span > 0 ? std::clamp((bounds.clamp(value.get()) - bounds.lower) / span, 0.0, 1.0) : 0;
        const int ticks = tickCount(bounds, step);

        // The closure takes a copy of the component and of the locals, since it may run after this
        // body has returned. Capturing `palette` by value copies the palette itself, not the
        // reference.
        View track = GeometryReader([=, *this](const GeometryProxy& geometry) {
            const double width = geometry.size.width;
            // The knob's centre travels from knob / 2 to width - knob / 2, so the knob stays
            // inside the track at both ends.
            const double usable = std::max(0.0, width - knob);
            // Locations come unmirrored; the slider runs from the leading edge.
            auto valueAt = [=, *this](Point location) {
                // With width 220 and knob 20, a click at x = 60 gives (60 - 10) / 200 = 0.25 of
                // the range. In a right-to-left layout the same click counts as 160 along, which
                // gives 0.75.
                const double along = isRightToLeft ? width - location.x : location.x;
                const double at = usable > 0 ? std::clamp((along - knob / 2) / usable, 0.0, 1.0) : 0;
                return controls::snappedValue(bounds.lower + at * span, bounds, step);
            };
            // A drag calls this on every change, and the early return keeps the callback to one
            // true per edit. The callback is captured by its own copy, because naming the member
            // under a plain [=] would capture `this`.
            auto begin = [isEditing, onEditingChanged = onEditingChanged] {
                if (isEditing.get()) return;
                isEditing.set(true);
                if (onEditingChanged) onEditingChanged(true);
            };
            auto end = [isEditing, onEditingChanged = onEditingChanged] {
                isEditing.set(false);
                if (onEditingChanged) onEditingChanged(false);
            };
            // A local copy lets the gesture closures below hold the binding itself rather than a
            // pointer to the component.
            auto binding = value;
            View knobView = Circle()
                                .fill(isEditing.get() ? Color(palette.bezelPressed) : Color(palette.knob))
                                .shadow(Color(0, 0, 0, 0.3), 1, 0, 0.5)
                                .overlay(Circle().strokeBorder(palette.bezelStroke, 0.5))
                                .frame(knob, knob)
                                .offset(fraction * usable, 0);
            // The tinted capsule ends under the knob's centre: at a fraction of 0.25 with the
            // sizes above it is 10 + 50 = 60 wide, while the knob's leading edge is offset by 50.
            View bar = ZStack(Alignment::leading,
                              {
                                  Capsule().fill(palette.track).frame(std::nullopt, 4),
                                  Capsule().fill(tint).frame(knob / 2 + fraction * usable, 4),
                                  knobView,
                              })
                           .frame(std::nullopt, knob);
            View tickRow;
            if (ticks > 0)
                tickRow = Canvas([=](GraphicsContext& g, Size size) {
                              // The loop includes both ends, so ten steps draw eleven marks.
                              for (int i = 0; i <= ticks; ++i) {
                                  // Subtracting half the mark's width of 1 centres it on the
                                  // rounded position. Starting at knob / 2 lines the first mark up
                                  // with the knob's centre at the lower bound.
                                  const double x = std::round(knob / 2 + usable * i / ticks) - 0.5;
                                  g.fill(Path(Rect(x, 0, 1, size.height)), palette.secondaryLabel);
                              }
                          }).frame(std::nullopt, 4);
            View drawn = VStack(HorizontalAlignment::leading, 2, {bar, tickRow});
            // While disabled, the drawing is returned before any gesture is attached.
            if (!isEnabled) return drawn;
            // The content shape makes the whole rectangle clickable, not just the thin capsule and
            // the knob.
            return drawn.contentShape(Rectangle())
                .onTapGesture(1,
                              [=](Point location) {
                                  begin();
                                  binding.set(valueAt(location));
                                  end();
                              })
                .gesture(DragGesture(0)
                             .onChanged([=](const DragValue& drag) {
                                 begin();
                                 binding.set(valueAt(drag.location));
                             })
                             .onEnded([=](const DragValue&) { end(); }));
        });
        // Equal minimum and maximum heights fix the height. The extra 6 is the stack's spacing of
        // 2 plus the tick row's 4.
        return track.frame(
            {.minWidth = 60, .minHeight = knob + (ticks > 0 ? 6 : 0), .maxHeight = knob + (ticks > 0 ? 6 : 0)});
    }
};

// Wraps the track with label, keys and accessibility. Writes made here do not call
// `onEditingChanged`, which is handed on to the track alone.
struct SliderBody : Component<SliderBody> {
    View label;
    Binding<double> value;
    ClosedRange bounds;
    std::optional<double> step;
    std::function<void(bool)> onEditingChanged;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        const auto& platform = environment.platform();
        const bool isRightToLeft = platform.layoutDirection == LayoutDirection::rightToLeft;
        // Without a usable step, a 0...1 slider moves by 0.05 per key press and by 0.1 per
        // adjustment.
        const double keyStep = step && *step > 0 ? *step : bounds.span() / 20;
        const double adjustStep = step && *step > 0 ? *step : bounds.span() / 10;
        // The current value is read when the move happens and clamped before the delta is added,
        // so a value outside the range moves from the nearest bound. The sum is then snapped: 5 on
        // 0...40 by 4 goes up to 9 and lands on 8.
        auto move = [value = value, bounds = bounds, step = step](double delta) {
            value.set(controls::snappedValue(bounds.clamp(value.get()) + delta, bounds, step));
        };
        View labelView = label;
        if (!platform.font) labelView = labelView.font(controls::controlFont(platform.controlSize));
        View track = SliderTrack{.value = value, .bounds = bounds, .step = step, .onEditingChanged = onEditingChanged};
        // A hidden label still goes behind the track in spoken-only form, so the element keeps its
        // text for assistive technologies.
        View row =
            environment.get<controls::LabelsHiddenKey>() || label.isEmpty()
                ? track.background(controls::spokenOnly(labelView))
                : HStack(VerticalAlignment::center, controls::controlMetrics(environment).spacing, {labelView, track});
        // Assistive technologies may set a number outright, as a drag to it would.
        controls::AccessibilityNumber number{
            .range = {bounds.lower, bounds.upper, bounds.clamp(value.get()), adjustStep}};
        // The setter stays empty while the slider is disabled.
        if (platform.isEnabled) {
            number.set = [value = value, bounds = bounds, step = step](double target) {
                value.set(controls::snappedValue(bounds.clamp(target), bounds, step));
            };
        }
        return controls::accessibilityControl(
                   row.opacity(platform.isEnabled ? 1 : controls::disabledOpacity).focusable(),
                   AccessibilityRole::slider, AccessibilityChildBehavior::combine, std::move(number))
            .accessibilityValue(controls::spokenNumber(bounds.clamp(value.get())))
            .accessibilityAdjustableAction([move, adjustStep](AccessibilityAdjustmentDirection direction) {
                move(direction == AccessibilityAdjustmentDirection::increment ? adjustStep : -adjustStep);
            })
            .onKeyPress([move, keyStep, isRightToLeft, value = value, bounds = bounds](const KeyPress& press) {
                const KeyEquivalent key = press.key;
                double delta = 0;
                // Only the left and right arrows swap in right-to-left layouts; up always
                // increases and down always decreases.
                if (key == KeyEquivalent::upArrow)
                    delta = keyStep;
                else if (key == KeyEquivalent::downArrow)
                    delta = -keyStep;
                else if (key == KeyEquivalent::rightArrow)
                    delta = isRightToLeft ? -keyStep : keyStep;
                else if (key == KeyEquivalent::leftArrow)
                    delta = isRightToLeft ? keyStep : -keyStep;
                else if (key == KeyEquivalent::home) {
                    // Home and End write the bounds directly without snapping, so End on 0...10 by
                    // 4 gives 10.
                    value.set(bounds.lower);
                    return KeyPressResult::handled;
                } else if (key == KeyEquivalent::end) {
                    value.set(bounds.clamp(bounds.upper));
                    return KeyPressResult::handled;
                } else {
                    return KeyPressResult::ignored;
                }
                move(delta);
                return KeyPressResult::handled;
            });
    }
};

}  // namespace

// An empty label view makes the body take the same path as a hidden label.
Slider::Slider(Binding<double> value, ClosedRange bounds, std::optional<double> step,
               std::function<void(bool)> onEditingChanged)
    : Slider(View(), std::move(value), bounds, step, std::move(onEditingChanged)) {}

Slider::Slider(std::string title, Binding<double> value, ClosedRange bounds, std::optional<double> step,
               std::function<void(bool)> onEditingChanged)
    : Slider(View(Text(std::move(title))), std::move(value), bounds, step, std::move(onEditingChanged)) {}

Slider::Slider(View label, Binding<double> value, ClosedRange bounds, std::optional<double> step,
               std::function<void(bool)> onEditingChanged)
    : View(SliderBody{.label = std::move(label),
                      .value = std::move(value),
                      .bounds = bounds,
                      .step = step,
                      .onEditingChanged = std::move(onEditingChanged)}) {}

}  // namespace ui
