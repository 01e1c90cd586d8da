#pragma once

// ui::Path: an outline of lines and curves in points. Shapes produce paths for their bounds;
// Canvas draws them; the display list carries them. Rounded rectangles with continuous
// corners, ellipses and arcs are expanded into cubic curves as they are added, so a renderer
// needs only move, line, quadratic, cubic and close; `primitive()` still tells when the whole
// path is one rectangle, rounded rectangle or ellipse, for fast paths and readable dumps.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/Angle.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/ViewTypes.h"

namespace ui {

// Corner radii of an uneven rounded rectangle; leading and trailing follow the layout
// direction of the shape.
struct RectangleCornerRadii {
    double topLeading = 0;
    double bottomLeading = 0;
    double bottomTrailing = 0;
    double topTrailing = 0;
    friend bool operator==(const RectangleCornerRadii&, const RectangleCornerRadii&) = default;
};

class Path {
public:
    struct Element {
        enum class Kind : std::uint8_t { move, line, quad, cubic, close };
        Kind kind = Kind::move;
        // move/line: points[0]; quad: control, end; cubic: control 1, control 2, end.
        Point points[3];
        friend bool operator==(const Element&, const Element&) = default;
    };

    // What the whole path is, when it was built by one call of addRect, addRoundedRect or
    // addEllipse.
    enum class Primitive : std::uint8_t { none, rect, roundedRect, ellipse };

    Path() = default;
    explicit Path(const Rect& rect) { addRect(rect); }

    void moveTo(Point point);
    void lineTo(Point point);
    void quadCurveTo(Point end, Point control);
    void curveTo(Point end, Point control1, Point control2);
    void closeSubpath();

    void addRect(const Rect& rect);
    // Corners of the given radii (clamped to half the shorter side).
    void addRoundedRect(const Rect& rect, double cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::circular);
    // Physical corner radii in clockwise order from the top-left corner.
    void addRoundedRect(const Rect& rect, double topLeft, double topRight, double bottomRight, double bottomLeft,
                        RoundedCornerStyle style);
    void addEllipse(const Rect& rect);
    // An arc of a circle; angles from the positive x axis, clockwise on screen when `clockwise`.
    void addArc(Point center, double radius, Angle startAngle, Angle endAngle, bool clockwise);
    void addLines(const std::vector<Point>& points);
    void addPath(const Path& other, const AffineTransform& transform = {});

    // The outline as elements (rectangles, rounded rectangles and ellipses expanded).
    const std::vector<Element>& elements() const;
    bool isEmpty() const { return primitive_ == Primitive::none && elements_.empty(); }
    Rect boundingRect() const;
    // Whether `point` is inside the filled area (non-zero winding unless `evenOdd`).
    bool contains(Point point, bool evenOdd = false) const;
    Path applying(const AffineTransform& transform) const;
    // The part of the outline between fractions `from` and `to` of its length.
    Path trimmed(double from, double to) const;
    // The outline flattened into polylines, one per subpath (curves subdivided within
    // `tolerance` points); closed subpaths repeat their first point at the end.
    std::vector<std::vector<Point>> polylines(double tolerance = 0.25) const;

    Primitive primitive() const { return primitive_; }
    // The rectangle of a rect, rounded rect or ellipse primitive.
    const Rect& primitiveRect() const { return primitiveRect_; }
    // Radii of a rounded rect primitive: top-left, top-right, bottom-right, bottom-left.
    const double* primitiveRadii() const { return primitiveRadii_; }
    RoundedCornerStyle primitiveCornerStyle() const { return primitiveStyle_; }

    // "rect(x,y,w,h)", "roundedRect(x,y,w,h;r...;continuous)", "ellipse(...)" or the elements.
    std::string description() const;

    friend bool operator==(const Path& a, const Path& b);

private:
    // A path made by one addRect/addRoundedRect/addEllipse keeps only that description until
    // its elements are asked for (most paths of a frame never are).
    void materialize() const;
    void append(const Element& element);
    void notePrimitive(Primitive primitive, const Rect& rect);

    mutable std::vector<Element> elements_;
    mutable bool isMaterialized_ = true;
    Primitive primitive_ = Primitive::none;
    Rect primitiveRect_;
    double primitiveRadii_[4] = {0, 0, 0, 0};  // top-left, top-right, bottom-right, bottom-left
    RoundedCornerStyle primitiveStyle_ = RoundedCornerStyle::circular;
};

}  // namespace ui
