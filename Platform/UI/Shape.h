#pragma once

// ui::Shape: an outline that fits any rectangle: used as a view (filled with the foreground
// style, or with `fill`/`stroke`), and as the shape of clips, backgrounds, content shapes and
// glass. The standard shapes are small classes deriving from Shape:
//
//   ui::RoundedRectangle(22, ui::RoundedCornerStyle::continuous).fill(theme.surface)
//   ui::Circle().stroke(ui::Color::red, 2)
//   view.clipShape(ui::Capsule())
//   ui::Shape::custom([](const ui::Rect& r) { ui::Path p; ...; return p; })
//
// A shape view takes the whole size it is offered (10 by 10 when an axis is unspecified).

#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/Path.h"
#include "Platform/UI/ProposedSize.h"
#include "Platform/UI/StrokeStyle.h"
#include "Platform/UI/View.h"

namespace ui {

// The geometry behind a shape. Subclass it for shapes with parameters that compare.
class ShapeImpl {
public:
    virtual ~ShapeImpl() = default;
    // The outline in `rect`; `direction` tells where leading and trailing are.
    virtual Path path(const Rect& rect, LayoutDirection direction) const = 0;
    virtual std::string name() const { return "shape"; }
    virtual bool equals(const ShapeImpl& other) const { return this == &other; }
};

class Shape : public ViewModifiers<Shape> {
public:
    explicit Shape(std::shared_ptr<const ShapeImpl> impl);
    // A fixed path, in the coordinates of the bounds it is drawn in.
    Shape(const Path& path);
    static Shape custom(std::function<Path(const Rect&)> makePath, std::string name = "custom");

    Path path(const Rect& rect, LayoutDirection direction = LayoutDirection::leftToRight) const;

    // The shape drawn in its bounds inset by `amount` on every edge.
    Shape inset(double amount) const;
    // The part of the outline between fractions `from` and `to` of its length.
    Shape trim(double from, double to) const;

    View fill(const ShapeStyle& style, FillStyle fillStyle = {}) const;
    View fill() const;
    View stroke(const ShapeStyle& style, double lineWidth = 1) const;
    View stroke(const ShapeStyle& style, const StrokeStyle& strokeStyle) const;
    // Strokes inside the outline (the shape inset by half the line width).
    View strokeBorder(const ShapeStyle& style, double lineWidth = 1) const;
    View strokeBorder(const ShapeStyle& style, const StrokeStyle& strokeStyle) const;

    // The shape filled with the foreground style.
    operator View() const;

    const ShapeImpl& impl() const { return *impl_; }
    std::string name() const { return impl_->name(); }
    friend bool operator==(const Shape& a, const Shape& b) { return a.impl_ == b.impl_ || a.impl_->equals(*b.impl_); }

private:
    std::shared_ptr<const ShapeImpl> impl_;
};

class Rectangle : public Shape {
public:
    Rectangle();
};

class RoundedRectangle : public Shape {
public:
    explicit RoundedRectangle(double cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::circular);
    RoundedRectangle(Size cornerSize, RoundedCornerStyle style = RoundedCornerStyle::circular);
};

class UnevenRoundedRectangle : public Shape {
public:
    explicit UnevenRoundedRectangle(RectangleCornerRadii radii,
                                    RoundedCornerStyle style = RoundedCornerStyle::circular);
};

// A rounded rectangle whose corner radius is half its shorter side.
class Capsule : public Shape {
public:
    explicit Capsule(RoundedCornerStyle style = RoundedCornerStyle::circular);
};

// The largest circle centred in the bounds.
class Circle : public Shape {
public:
    Circle();
};

class Ellipse : public Shape {
public:
    Ellipse();
};

}  // namespace ui
