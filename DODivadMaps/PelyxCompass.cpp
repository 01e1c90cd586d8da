/*
 * Draws a rose turned by an angle kept in state and puts it in a round button. The constructors
 * reduce a non-finite heading to none, so whether a heading is present alone decides the drawing,
 * the tooltip and whether the button can be pressed. When the heading changes, the change handler
 * works out the next angle from the stored one and sets it in an animation; the body then draws
 * the rose at that angle.
 */
#include "DODivadMaps/PelyxCompass.h"

#include <cmath>

#include "DODivadComponents/PelyxIconButtonMetrics.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadMaps/PelyxCompassNeedle.h"
#include "DODivadMaps/PelyxCompassTicks.h"
#include "DODivadMaps/PelyxHeading.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"

namespace {

// NaN is unequal even to itself, so letting it through would also make an unchanged heading
// compare as changed.
std::optional<double> finite(std::optional<double> heading) {
    if (heading && !std::isfinite(*heading)) return std::nullopt;
    return heading;
}

ui::View rose(const ResolvedPelyxTheme& theme, bool isAvailable, double side) {
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const ui::View ticks = PelyxCompassTicks().stroke(
        secondary.opacity(isAvailable ? 0.7 : 0.35),
        ui::StrokeStyle{.lineWidth = 1.25, .lineCap = ui::LineCap::round, .lineJoin = ui::LineJoin::miter});
    // The two branches build different views, so the first is wrapped in ui::View to give the
    // conditional one type.
    const ui::View needle =
        isAvailable
            ? ui::View(ui::ZStack(
                  {PelyxCompassNeedle(PelyxCompassNeedle::Half::north).fill(theme.color(PelyxColorToken::destructive)),
                   PelyxCompassNeedle(PelyxCompassNeedle::Half::south).fill(secondary.opacity(0.6))}))
            : PelyxCompassNeedle(PelyxCompassNeedle::Half::both)
                  .stroke(secondary.opacity(0.7),
                          ui::StrokeStyle{
                              .lineWidth = 1.25, .lineCap = ui::LineCap::butt, .lineJoin = ui::LineJoin::round});
    // Without a heading the dot turns transparent but stays in the stack, which keeps the same
    // three layers in both states. At a side of 44 it is 3.08 across.
    const ui::View dot = ui::Circle()
                             .fill(theme.color(PelyxColorToken::surface))
                             .frame(0.07 * side, 0.07 * side)
                             .opacity(isAvailable ? 1 : 0);
    // The dot comes last, to cover the needle's waist. The drawing is hidden from assistive
    // technologies because the button carries the label and value.
    return ui::ZStack({ticks, needle, dot}).frame(side, side).accessibilityHidden(true);
}

}  // namespace

PelyxCompass::PelyxCompass(std::optional<double> heading, std::function<void()> onResetNorth)
    : PelyxCompass(heading, PelyxControlSize::regular, std::move(onResetNorth)) {}

PelyxCompass::PelyxCompass(std::optional<double> heading, PelyxControlSize size, std::function<void()> onResetNorth)
    : heading_(finite(heading)), size_(size), onResetNorth_(std::move(onResetNorth)) {}

ui::View PelyxCompass::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const double side = PelyxIconButtonMetrics::size(size_, theme.platform());
    const bool isAvailable = heading_.has_value();
    // The rose's angle accumulates across turns, so each turn animates the short way.
    const auto rotation = cx.state<double>("rotation", PelyxHeading::needleRotation(0, heading_.value_or(0)));

    // The rotation is applied before the surface, so the rose turns while the glass behind it
    // stays still. The circular content shape keeps the square frame's corners from taking
    // presses.
    const ui::View label = rose(theme, isAvailable, side)
                               .rotationEffect(ui::Angle::degrees(isAvailable ? rotation.get() : 0))
                               .frame(side, side)
                               .modifier(pelyxSurface(PelyxSurfaceStyle::interactive(), ui::Circle()))
                               .contentShape(ui::Circle());
    const std::string resetNorth = PelyxL10n::string(PelyxL10n::Key::resetNorth);
    // No animation at all under Reduce Motion, so the new angle is set in one step.
    const std::optional<ui::Animation> turn =
        reduceMotion ? std::nullopt
                     : std::optional<ui::Animation>(theme.animation(PelyxMotionSpeed::fast, reduceMotion));
    // Calling an empty std::function throws, so a missing action is replaced by one that does
    // nothing.
    return ui::Button(
               label, onResetNorth_ ? onResetNorth_ : [] {})
        .buttonStyle(ui::PlainButtonStyle{})
        .disabled(!isAvailable)
        .accessibilityLabel(resetNorth)
        .accessibilityValue(PelyxHeading::accessibilityValue(heading_))
        .help(isAvailable ? resetNorth : PelyxL10n::string(PelyxL10n::Key::compassUnavailable))
        .onChange(heading_, std::function<void(const std::optional<double>&, const std::optional<double>&)>(
                                [rotation, turn](const std::optional<double>&, const std::optional<double>& heading) {
                                    // An absent heading keeps the angle; the rose is drawn at 0 meanwhile.
                                    if (!heading) return;
                                    // From heading 350 to 10 the stored angle goes from -350 to
                                    // -370, a turn of 20 degrees; setting -10 directly would spin
                                    // the rose through 340.
                                    const double next = PelyxHeading::needleRotation(rotation.get(), *heading);
                                    ui::withAnimation(turn, [&] { rotation.set(next); });
                                }));
}
