/*
 * Turns a ShapeStyle into a Paint for a given environment and rectangle. A style holds one
 * alternative in a variant plus an opacity multiplier; resolve() picks the branch for that
 * alternative, looks up colours in the environment, places gradient geometry in the bounds, and
 * applies the multiplier last. Hierarchical levels are the involved case, because they depend on
 * the foreground style in the environment, which may itself be a level, a colour or a gradient.
 */
#include "Platform/UI/ShapeStyle.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Environment.h"

namespace ui {

// constinit makes these ready before any dynamic initialisation, so static objects in other
// sources can use them without depending on initialisation order.
constinit const ShapeStyle ShapeStyle::primary{HierarchicalLevel::primary};
constinit const ShapeStyle ShapeStyle::secondary{HierarchicalLevel::secondary};
constinit const ShapeStyle ShapeStyle::tertiary{HierarchicalLevel::tertiary};
constinit const ShapeStyle ShapeStyle::quaternary{HierarchicalLevel::quaternary};
constinit const ShapeStyle ShapeStyle::tint{ShapeStyle::TintTag{}};

ShapeStyle ShapeStyle::material(Material material) { return ShapeStyle(MaterialValue{material}); }

// Opacities multiply rather than replace each other: opacity(0.5) on a style already at 0.5 gives
// 0.25. The argument is clamped to 0...1, so a call can't make the style more opaque.
ShapeStyle ShapeStyle::opacity(double opacity) const {
    ShapeStyle copy = *this;
    copy.opacity_ *= std::clamp(opacity, 0.0, 1.0);
    return copy;
}

namespace {

Point unitToPoint(UnitPoint unit, const Rect& bounds) {
    return {bounds.x() + unit.x * bounds.width(), bounds.y() + unit.y * bounds.height()};
}

// Keeps the order of the stops and resolves each colour in the environment, since the same
// gradient can give different colours in different environments.
std::vector<Paint::Stop> resolveStops(const Gradient& gradient, const EnvironmentValues& environment, double opacity) {
    std::vector<Paint::Stop> stops;
    stops.reserve(gradient.stops.size());
    for (const auto& stop : gradient.stops) {
        ResolvedColor color = stop.color.resolve(environment);
        color.opacity = float(color.opacity * opacity);
        stops.push_back({color, float(stop.location)});
    }
    return stops;
}

// Opacity of the hierarchical levels applied to a non-default foreground style.
double levelOpacity(HierarchicalLevel level) {
    switch (level) {
        case HierarchicalLevel::primary: return 1;
        case HierarchicalLevel::secondary: return 0.5;
        case HierarchicalLevel::tertiary: return 0.3;
        case HierarchicalLevel::quaternary: return 0.18;
        case HierarchicalLevel::quinary: return 0.1;
    }
    return 1;
}

// There is no fifth label colour here, so quinary shares the quaternary one.
SystemColor levelColor(HierarchicalLevel level) {
    switch (level) {
        case HierarchicalLevel::primary: return SystemColor::primary;
        case HierarchicalLevel::secondary: return SystemColor::secondary;
        case HierarchicalLevel::tertiary: return SystemColor::tertiary;
        default: return SystemColor::quaternary;
    }
}

// Scales both the single colour and the stops, so callers needn't know which of them the paint's
// kind uses.
Paint withOpacity(Paint paint, double opacity) {
    if (opacity == 1) return paint;
    paint.color.opacity = float(paint.color.opacity * opacity);
    for (auto& stop : paint.stops) stop.color.opacity = float(stop.color.opacity * opacity);
    return paint;
}

}  // namespace

Paint ShapeStyle::resolve(const EnvironmentValues& environment, const Rect& bounds) const {
    Paint paint;
    if (const auto* color = std::get_if<Color>(&value_)) {
        paint = Paint::solid(color->resolve(environment));
    } else if (const auto* level = std::get_if<HierarchicalLevel>(&value_)) {
        // Without a foreground style the level maps straight to a label colour. With one, an
        // explicit secondary or tertiary style comes first; the other levels are derived from its
        // primary style.
        const auto& foreground = environment.platform().foregroundStyle;
        if (!foreground) {
            paint = Paint::solid(Color(levelColor(*level)).resolve(environment));
        } else {
            const ShapeStyle* explicitLevel = nullptr;
            if (*level == HierarchicalLevel::secondary && foreground->secondary)
                explicitLevel = &*foreground->secondary;
            if (*level == HierarchicalLevel::tertiary && foreground->tertiary) explicitLevel = &*foreground->tertiary;
            if (explicitLevel) {
                paint = explicitLevel->resolve(environment, bounds);
            } else if (foreground->primary.level()) {
                // A hierarchical foreground refers to the default label colours.
                const auto base = *foreground->primary.level();
                // Levels add up by their enum values, capped at quinary: tertiary (2) inside a
                // secondary (1) foreground gives 3, quaternary. Calling resolve() on the primary
                // style here would look up the same foreground again and never end, so the colour
                // is resolved directly and the primary style's opacity is applied by hand.
                const auto combined =
                    HierarchicalLevel(std::min(int(HierarchicalLevel::quinary), int(base) + int(*level)));
                paint = withOpacity(Paint::solid(Color(levelColor(combined)).resolve(environment)),
                                    foreground->primary.opacity_);
            } else {
                // The primary style's own opacity is already in the resolved paint; the level's
                // factor comes on top. A primary at 0.8 seen at the secondary level gives 0.8 *
                // 0.5 = 0.4.
                paint = withOpacity(foreground->primary.resolve(environment, bounds), levelOpacity(*level));
            }
        }
    } else if (std::holds_alternative<TintTag>(value_)) {
        const auto& tintColor = environment.platform().tint;
        paint = Paint::solid((tintColor ? *tintColor : Color::accentColor).resolve(environment));
    } else if (const auto* linear = std::get_if<LinearGradient>(&value_)) {
        paint.kind = Paint::Kind::linearGradient;
        paint.stops = resolveStops(linear->gradient, environment, 1);
        paint.start = unitToPoint(linear->startPoint, bounds);
        paint.end = unitToPoint(linear->endPoint, bounds);
    } else if (const auto* radial = std::get_if<RadialGradient>(&value_)) {
        paint.kind = Paint::Kind::radialGradient;
        paint.stops = resolveStops(radial->gradient, environment, 1);
        paint.start = unitToPoint(radial->center, bounds);
        paint.startRadius = radial->startRadius;
        paint.endRadius = radial->endRadius;
    } else if (const auto* angular = std::get_if<AngularGradient>(&value_)) {
        paint.kind = Paint::Kind::angularGradient;
        paint.stops = resolveStops(angular->gradient, environment, 1);
        paint.start = unitToPoint(angular->center, bounds);
        paint.startAngle = angular->startAngle;
        paint.endAngle = angular->endAngle;
    } else if (const auto* material = std::get_if<MaterialValue>(&value_)) {
        paint.kind = Paint::Kind::material;
        paint.material = material->material;
        // The tint laid over the blurred backdrop: thicker materials hide more of it.
        static constexpr float tints[] = {0.25f, 0.4f, 0.55f, 0.7f, 0.82f, 0.6f};
        const bool isDark = environment.platform().colorScheme == ColorScheme::dark;
        const float level = isDark ? 0.16f : 0.96f;
        // The Material value indexes the table directly, so the table's order and length must
        // follow that enum.
        paint.color = {level, level, level, tints[std::size_t(material->material)]};
    }
    // The style's own multiplier is applied once, here, for whichever branch ran; this is why the
    // gradients pass 1 to resolveStops().
    return withOpacity(std::move(paint), opacity_);
}

}  // namespace ui
