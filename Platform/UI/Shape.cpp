/*
 * Builds the outlines behind shapes and turns shapes into views. A Shape holds a shared, immutable
 * ShapeImpl that computes a path for whatever rectangle it is given, so one shape can serve many
 * sizes. Insetting and trimming wrap the existing implementation in another one, and path calls
 * then pass down through the wrappers to the base. The fill and stroke methods compute no path
 * themselves: they pack the shape, a drawing mode and the styles into a shape element.
 */
#include "Platform/UI/Shape.h"

#include <algorithm>

#include "Platform/UI/internal/ShapeElement.h"

namespace ui {

namespace {

// Draws a given path at its own size. The rectangle only supplies the origin and its size is
// ignored: a point at (5, 5) drawn in a rectangle at (100, 50) lands at (105, 55).
class PathShape final : public ShapeImpl {
public:
    explicit PathShape(Path path) : path_(std::move(path)) {}
    Path path(const Rect& rect, LayoutDirection) const override {
        return path_.applying(AffineTransform::translation(rect.x(), rect.y()));
    }
    std::string name() const override { return "Path"; }
    // The cast yields null for another kind of shape, which then compares unequal. The other
    // implementations use the same pattern.
    bool equals(const ShapeImpl& other) const override {
        const auto* same = dynamic_cast<const PathShape*>(&other);
        return same && same->path_ == path_;
    }

private:
    Path path_;
};

// Wraps a caller's function, which gets the rectangle but not the layout direction. Functions
// can't be compared, so equality stays the inherited identity test: copies of one custom shape are
// equal, while two made separately from the same function are not.
class FunctionShape final : public ShapeImpl {
public:
    FunctionShape(std::function<Path(const Rect&)> make, std::string name)
        : make_(std::move(make)), name_(std::move(name)) {}
    Path path(const Rect& rect, LayoutDirection) const override { return make_(rect); }
    std::string name() const override { return name_; }

private:
    std::function<Path(const Rect&)> make_;
    std::string name_;
};

class RectangleShape final : public ShapeImpl {
public:
    Path path(const Rect& rect, LayoutDirection) const override { return Path(rect); }
    std::string name() const override { return "Rectangle"; }
    // There are no parameters, so being of the same type is enough.
    bool equals(const ShapeImpl& other) const override {
        return dynamic_cast<const RectangleShape*>(&other) != nullptr;
    }
};

class RoundedShape final : public ShapeImpl {
public:
    // Radii in leading/trailing terms; a negative radius means half the shorter side.
    RoundedShape(RectangleCornerRadii radii, RoundedCornerStyle style, std::string name)
        : radii_(radii), style_(style), name_(std::move(name)) {}
    Path path(const Rect& rect, LayoutDirection direction) const override {
        const double half = std::min(rect.width(), rect.height()) / 2;
        // Resolved for each rectangle, not when the shape is made, so a negative radius follows
        // the size: in 100 by 40 it becomes 20.
        auto radius = [&](double r) { return r < 0 ? half : r; };
        const bool isRightToLeft = direction == LayoutDirection::rightToLeft;
        // Leading and trailing become left and right here. In a right-to-left layout the left
        // corners take the trailing radii, so a topLeading radius of 8 rounds the top right
        // corner.
        const double topLeft = radius(isRightToLeft ? radii_.topTrailing : radii_.topLeading);
        const double topRight = radius(isRightToLeft ? radii_.topLeading : radii_.topTrailing);
        const double bottomRight = radius(isRightToLeft ? radii_.bottomLeading : radii_.bottomTrailing);
        const double bottomLeft = radius(isRightToLeft ? radii_.bottomTrailing : radii_.bottomLeading);
        Path path;
        path.addRoundedRect(rect, topLeft, topRight, bottomRight, bottomLeft, style_);
        return path;
    }
    std::string name() const override { return name_; }
    bool equals(const ShapeImpl& other) const override {
        const auto* same = dynamic_cast<const RoundedShape*>(&other);
        // The name takes part too, so a RoundedRectangle and an UnevenRoundedRectangle with the
        // same radii and style are not equal.
        return same && same->radii_ == radii_ && same->style_ == style_ && same->name_ == name_;
    }

private:
    RectangleCornerRadii radii_;
    RoundedCornerStyle style_;
    std::string name_;
};

class EllipseShape final : public ShapeImpl {
public:
    explicit EllipseShape(bool isCircle) : isCircle_(isCircle) {}
    Path path(const Rect& rect, LayoutDirection) const override {
        Path path;
        if (isCircle_) {
            // The circle's diameter is the shorter side, centred along the longer one. In a 100 by
            // 60 rectangle at the origin it is 60 wide and starts at x 20.
            const double side = std::min(rect.width(), rect.height());
            path.addEllipse(Rect(rect.midX() - side / 2, rect.midY() - side / 2, side, side));
        } else {
            path.addEllipse(rect);
        }
        return path;
    }
    std::string name() const override { return isCircle_ ? "Circle" : "Ellipse"; }
    bool equals(const ShapeImpl& other) const override {
        const auto* same = dynamic_cast<const EllipseShape*>(&other);
        return same && same->isCircle_ == isCircle_;
    }

private:
    bool isCircle_;
};

// Draws the base shape in a smaller rectangle, so the base recomputes its outline for that size
// instead of being scaled. A capsule, for example, gets a new radius.
class InsetShape final : public ShapeImpl {
public:
    InsetShape(std::shared_ptr<const ShapeImpl> base, double amount) : base_(std::move(base)), amount_(amount) {}
    Path path(const Rect& rect, LayoutDirection direction) const override {
        Rect inner = rect.insetBy(amount_, amount_);
        // An inset larger than half a side would make the length negative. An inset of 30 on a
        // width of 40 gives -20, which becomes 0.
        inner.size.width = std::max(0.0, inner.size.width);
        inner.size.height = std::max(0.0, inner.size.height);
        return base_->path(inner, direction);
    }
    std::string name() const override { return base_->name(); }
    bool equals(const ShapeImpl& other) const override {
        const auto* same = dynamic_cast<const InsetShape*>(&other);
        // Compares the bases through their own equals, so nested wrappers are compared level by
        // level down to the innermost shape.
        return same && same->amount_ == amount_ && same->base_->equals(*base_);
    }

private:
    std::shared_ptr<const ShapeImpl> base_;
    double amount_;
};

// Trims after the base has built its outline for the actual rectangle, so the fractions refer to
// the length at that size. From 0.25 to 0.75 keeps the middle half.
class TrimmedShape final : public ShapeImpl {
public:
    TrimmedShape(std::shared_ptr<const ShapeImpl> base, double from, double to)
        : base_(std::move(base)), from_(from), to_(to) {}
    Path path(const Rect& rect, LayoutDirection direction) const override {
        return base_->path(rect, direction).trimmed(from_, to_);
    }
    std::string name() const override { return base_->name() + " trimmed"; }
    bool equals(const ShapeImpl& other) const override {
        const auto* same = dynamic_cast<const TrimmedShape*>(&other);
        return same && same->from_ == from_ && same->to_ == to_ && same->base_->equals(*base_);
    }

private:
    std::shared_ptr<const ShapeImpl> base_;
    double from_, to_;
};

// The common end of the fill and stroke methods. An empty style stands for the foreground style.
View shapeView(const Shape& shape, detail::ShapeViewData::Mode mode, std::optional<ShapeStyle> style,
               FillStyle fillStyle, StrokeStyle strokeStyle) {
    return detail::ShapeElement::make(
        detail::ShapeViewData{shape, mode, std::move(style), fillStyle, std::move(strokeStyle)});
}

}  // namespace

Shape::Shape(std::shared_ptr<const ShapeImpl> impl) : impl_(std::move(impl)) {}

Shape::Shape(const Path& path) : impl_(std::make_shared<const PathShape>(path)) {}

Shape Shape::custom(std::function<Path(const Rect&)> makePath, std::string name) {
    return Shape(std::make_shared<const FunctionShape>(std::move(makePath), std::move(name)));
}

Path Shape::path(const Rect& rect, LayoutDirection direction) const { return impl_->path(rect, direction); }

// Leaves this shape as it is and shares its implementation with the new one. Order matters when
// chaining: inset and then trim cuts the inset outline.
Shape Shape::inset(double amount) const { return Shape(std::make_shared<const InsetShape>(impl_, amount)); }

Shape Shape::trim(double from, double to) const { return Shape(std::make_shared<const TrimmedShape>(impl_, from, to)); }

View Shape::fill(const ShapeStyle& style, FillStyle fillStyle) const {
    return shapeView(*this, detail::ShapeViewData::Mode::fill, style, fillStyle, {});
}

// Passes no style, unlike the overload above, so the colour isn't fixed when the view is made.
View Shape::fill() const { return shapeView(*this, detail::ShapeViewData::Mode::fill, std::nullopt, {}, {}); }

// Sets only the width; the other stroke settings keep their defaults.
View Shape::stroke(const ShapeStyle& style, double lineWidth) const {
    StrokeStyle strokeStyle;
    strokeStyle.lineWidth = lineWidth;
    return stroke(style, strokeStyle);
}

View Shape::stroke(const ShapeStyle& style, const StrokeStyle& strokeStyle) const {
    return shapeView(*this, detail::ShapeViewData::Mode::stroke, style, {}, strokeStyle);
}

View Shape::strokeBorder(const ShapeStyle& style, double lineWidth) const {
    StrokeStyle strokeStyle;
    strokeStyle.lineWidth = lineWidth;
    return strokeBorder(style, strokeStyle);
}

// Hands the shape on without insetting it. The mode is what sets this apart from an ordinary
// stroke.
View Shape::strokeBorder(const ShapeStyle& style, const StrokeStyle& strokeStyle) const {
    return shapeView(*this, detail::ShapeViewData::Mode::strokeBorder, style, {}, strokeStyle);
}

// Lets a shape stand wherever a view is expected.
Shape::operator View() const { return fill(); }

Rectangle::Rectangle() : Shape(std::make_shared<const RectangleShape>()) {}

RoundedRectangle::RoundedRectangle(double cornerRadius, RoundedCornerStyle style)
    : Shape(std::make_shared<const RoundedShape>(
          RectangleCornerRadii{cornerRadius, cornerRadius, cornerRadius, cornerRadius}, style, "RoundedRectangle")) {}

// Only one radius per corner is kept, the smaller of the two: a corner size of 12 by 8 gives 8.
RoundedRectangle::RoundedRectangle(Size cornerSize, RoundedCornerStyle style)
    : RoundedRectangle(std::min(cornerSize.width, cornerSize.height), style) {}

UnevenRoundedRectangle::UnevenRoundedRectangle(RectangleCornerRadii radii, RoundedCornerStyle style)
    : Shape(std::make_shared<const RoundedShape>(radii, style, "UnevenRoundedRectangle")) {}

// The value -1 isn't a length: RoundedShape reads any negative radius as half the shorter side,
// which gives the round ends at every size.
Capsule::Capsule(RoundedCornerStyle style)
    : Shape(std::make_shared<const RoundedShape>(RectangleCornerRadii{-1, -1, -1, -1}, style, "Capsule")) {}

// Circle and Ellipse share one implementation, and the flag also separates them in name and
// equality.
Circle::Circle() : Shape(std::make_shared<const EllipseShape>(true)) {}

Ellipse::Ellipse() : Shape(std::make_shared<const EllipseShape>(false)) {}

// Colour views are rectangles filled with the colour.
Color::operator View() const { return Rectangle().fill(*this); }

}  // namespace ui
