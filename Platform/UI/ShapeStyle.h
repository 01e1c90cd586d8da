#pragma once

// ui::ShapeStyle: how a shape or text is filled: a colour, a hierarchical level of the
// current foreground style (primary ... quaternary), the tint, a gradient, or a backdrop
// material. Colours and gradients convert implicitly.
//
//   .foregroundStyle(ui::ShapeStyle::secondary)
//   .background(ui::ShapeStyle::material(ui::Material::thin), ui::Capsule())
//   .fill(ui::LinearGradient{{...}, ui::UnitPoint::top, ui::UnitPoint::center})

#include <variant>

#include "Platform/UI/Color.h"
#include "Platform/UI/Gradient.h"
#include "Platform/UI/Paint.h"

namespace ui {

enum class HierarchicalLevel : std::uint8_t { primary, secondary, tertiary, quaternary, quinary };

class ShapeStyle {
public:
    // The current foreground style.
    constexpr ShapeStyle() : value_(HierarchicalLevel::primary) {}
    ShapeStyle(const Color& color) : value_(color) {}
    ShapeStyle(const LinearGradient& gradient) : value_(gradient) {}
    ShapeStyle(const RadialGradient& gradient) : value_(gradient) {}
    ShapeStyle(const AngularGradient& gradient) : value_(gradient) {}
    constexpr ShapeStyle(HierarchicalLevel level) : value_(level) {}

    // Levels of the current foreground style; on the default foreground they are the label
    // colours of the scheme, on others the style at decreasing opacity.
    static const ShapeStyle primary, secondary, tertiary, quaternary;
    // The environment's tint, else the accent colour.
    static const ShapeStyle tint;
    static ShapeStyle material(Material material);

    ShapeStyle opacity(double opacity) const;

    // The paint for `bounds` (gradient geometry) in `environment`.
    Paint resolve(const EnvironmentValues& environment, const Rect& bounds) const;

    // The colour when this style is one (not a gradient, level or material).
    const Color* color() const { return std::get_if<Color>(&value_); }
    const HierarchicalLevel* level() const { return std::get_if<HierarchicalLevel>(&value_); }
    bool isTint() const { return std::holds_alternative<TintTag>(value_); }
    double opacityMultiplier() const { return opacity_; }

    friend bool operator==(const ShapeStyle&, const ShapeStyle&) = default;

private:
    struct TintTag {
        friend bool operator==(TintTag, TintTag) { return true; }
    };
    struct MaterialValue {
        Material material;
        friend bool operator==(MaterialValue, MaterialValue) = default;
    };
    constexpr explicit ShapeStyle(TintTag tag) : value_(tag) {}
    explicit ShapeStyle(MaterialValue material) : value_(material) {}

    std::variant<HierarchicalLevel, Color, TintTag, LinearGradient, RadialGradient, AngularGradient, MaterialValue>
        value_;
    double opacity_ = 1;
};

}  // namespace ui
