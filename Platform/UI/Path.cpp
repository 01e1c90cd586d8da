/*
 * Stores an outline either as one remembered primitive (rectangle, rounded rectangle or ellipse)
 * or as a list of move, line, curve and close elements. A shape added to an empty path is only
 * noted, and its elements are generated when something first asks for them, even from a const
 * method. Adding more writes the noted shape out first and then gives the primitive up. Bounds,
 * hit tests, comparison and description use the primitive while there is one; otherwise bounds,
 * hit tests and trimming can work on curves flattened into polylines.
 */
#include "Platform/UI/Path.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace ui {

namespace {

// Cubic control distance that approximates a quarter circle.
constexpr double kappa = 0.5522847498;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Values within 1e-9 of zero print as 0, so rounding residue from sines or transforms does not
// show up as 6e-17 or -0.
std::string pathNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::abs(value) < 1e-9 ? 0.0 : value);
    return text;
}

// Flattens a cubic from p0 into `out` (p0 excluded).
void flattenCubic(Point p0, Point c1, Point c2, Point p3, double tolerance, std::vector<Point>& out) {
    // The length of the control polygon, which is never shorter than the curve and needs no
    // integration.
    const double length = distance(p0, c1) + distance(c1, c2) + distance(c2, p3);
    // The step count grows with the square root of length over tolerance: length 100 at tolerance
    // 0.25 gives sqrt(400) = 20 steps. The floor of 0.01 prevents a division by zero, and the cap
    // of 256 bounds the work for huge curves. Even a curve of no length gets one step, so its end
    // point is emitted.
    const int steps = std::clamp(int(std::ceil(std::sqrt(length / std::max(tolerance, 0.01)))), 1, 256);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double u = 1 - t;
        out.push_back({u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
                       u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y});
    }
}

void flattenQuad(Point p0, Point c, Point p2, double tolerance, std::vector<Point>& out) {
    // A quadratic is exactly a cubic whose control points lie two thirds of the way from each end
    // to the single control point, so nothing is lost here.
    flattenCubic(p0, lerp(p0, c, 2.0 / 3), lerp(p2, c, 2.0 / 3), p2, tolerance, out);
}

}  // namespace

namespace {

// Runs clockwise when y grows downwards, as the rounded rectangle and the ellipse below do. With
// the same direction, overlapping shapes of positive size add up under the winding rule instead of
// cutting holes into each other.
void appendRect(std::vector<Path::Element>& out, const Rect& rect) {
    using Kind = Path::Element::Kind;
    out.push_back({Kind::move, {rect.origin}});
    out.push_back({Kind::line, {Point{rect.maxX(), rect.minY()}}});
    out.push_back({Kind::line, {Point{rect.maxX(), rect.maxY()}}});
    out.push_back({Kind::line, {Point{rect.minX(), rect.maxY()}}});
    out.push_back({Kind::close, {}});
}

// Radii in clockwise order from the top-left corner, already clamped.
void appendRoundedRect(std::vector<Path::Element>& out, const Rect& r, const double radii[4],
                       RoundedCornerStyle style) {
    using Kind = Path::Element::Kind;
    const bool isContinuous = style == RoundedCornerStyle::continuous;
    // A continuous corner starts further along each side and eases into the curve; its
    // extent is limited by half the side so neighbouring corners never overlap.
    auto extent = [&](double radius, double side) { return isContinuous ? std::min(radius * 1.28, side / 2) : radius; };
    auto corner = [&](Point cornerPoint, Point fromDirection, Point toDirection, double radius, double sideIn,
                      double sideOut) {
        // fromDirection: unit vector from the corner back along the incoming side;
        // toDirection: unit vector from the corner along the outgoing side.
        const double inExtent = extent(radius, sideIn);
        const double outExtent = extent(radius, sideOut);
        const Point start{cornerPoint.x + fromDirection.x * inExtent, cornerPoint.y + fromDirection.y * inExtent};
        const Point end{cornerPoint.x + toDirection.x * outExtent, cornerPoint.y + toDirection.y * outExtent};
        // Distance of the control points from the corner, as a share of the extent. For a circular
        // corner of radius 10 they lie 4.48 from the corner, which is 5.52 from the curve's ends,
        // the usual quarter-circle distance. The smaller share of a continuous corner draws the
        // curve closer to the corner.
        const double pull = isContinuous ? 0.33 : (1 - kappa);
        const Point c1{cornerPoint.x + fromDirection.x * inExtent * pull,
                       cornerPoint.y + fromDirection.y * inExtent * pull};
        const Point c2{cornerPoint.x + toDirection.x * outExtent * pull,
                       cornerPoint.y + toDirection.y * outExtent * pull};
        out.push_back({Kind::line, {start}});
        // At radius 0 start and end both equal the corner, so the line above already reaches it
        // and a curve would add nothing.
        if (radius > 0) out.push_back({Kind::cubic, {c1, c2, end}});
    };
    const double w = r.width(), h = r.height();
    // Starts just past the top-left corner, so that corner is drawn last and its curve ends on
    // this very point. Each call gives the side it arrives along before the side it leaves along:
    // the top-right corner arrives along the width and leaves along the height.
    out.push_back({Kind::move, {Point{r.minX() + extent(radii[0], w), r.minY()}}});
    corner({r.maxX(), r.minY()}, {-1, 0}, {0, 1}, radii[1], w, h);
    corner({r.maxX(), r.maxY()}, {0, -1}, {-1, 0}, radii[2], h, w);
    corner({r.minX(), r.maxY()}, {1, 0}, {0, -1}, radii[3], w, h);
    corner({r.minX(), r.minY()}, {0, 1}, {1, 0}, radii[0], h, w);
    out.push_back({Kind::close, {}});
}

void appendEllipse(std::vector<Path::Element>& out, const Rect& r) {
    using Kind = Path::Element::Kind;
    // Four quarter curves, starting at the rightmost point and going through bottom, left and top.
    // The control points lie kappa times the radius from the ends of each quarter, scaled
    // separately for each axis.
    const double cx = r.midX(), cy = r.midY(), rx = r.width() / 2, ry = r.height() / 2;
    const double ox = rx * kappa, oy = ry * kappa;
    out.push_back({Kind::move, {Point{cx + rx, cy}}});
    out.push_back({Kind::cubic, {Point{cx + rx, cy + oy}, Point{cx + ox, cy + ry}, Point{cx, cy + ry}}});
    out.push_back({Kind::cubic, {Point{cx - ox, cy + ry}, Point{cx - rx, cy + oy}, Point{cx - rx, cy}}});
    out.push_back({Kind::cubic, {Point{cx - rx, cy - oy}, Point{cx - ox, cy - ry}, Point{cx, cy - ry}}});
    out.push_back({Kind::cubic, {Point{cx + ox, cy - ry}, Point{cx + rx, cy - oy}, Point{cx + rx, cy}}});
    out.push_back({Kind::close, {}});
}

}  // namespace

const std::vector<Path::Element>& Path::elements() const {
    materialize();
    return elements_;
}

// Generates the noted primitive's elements once. primitive_ stays set, so bounds, hit tests and
// comparison keep using the exact shape even after the elements have been read.
void Path::materialize() const {
    if (isMaterialized_) return;
    isMaterialized_ = true;
    switch (primitive_) {
        case Primitive::rect: appendRect(elements_, primitiveRect_); break;
        case Primitive::roundedRect:
            appendRoundedRect(elements_, primitiveRect_, primitiveRadii_, primitiveStyle_);
            break;
        case Primitive::ellipse: appendEllipse(elements_, primitiveRect_); break;
        case Primitive::none: break;
    }
}

// The order matters: materialize needs primitive_ to know which shape to write out, so it may be
// cleared only afterwards. It must be cleared, since the path is now more than that one shape.
void Path::append(const Element& element) {
    materialize();
    elements_.push_back(element);
    primitive_ = Primitive::none;
}

void Path::moveTo(Point point) { append({Element::Kind::move, {point}}); }

// On an empty path the point serves as the start as well, giving a move and a line to the same
// place, so the list begins with a move. The curve methods start at their first control point in
// the same way.
void Path::lineTo(Point point) {
    if (isEmpty()) moveTo(point);
    append({Element::Kind::line, {point}});
}

void Path::quadCurveTo(Point end, Point control) {
    if (isEmpty()) moveTo(control);
    append({Element::Kind::quad, {control, end}});
}

void Path::curveTo(Point end, Point control1, Point control2) {
    if (isEmpty()) moveTo(control1);
    append({Element::Kind::cubic, {control1, control2, end}});
}

void Path::closeSubpath() {
    if (isEmpty()) return;
    append({Element::Kind::close, {}});
}

// For empty paths only, because it does not clear elements_. Resetting the flag makes the next
// materialize generate the new shape. Radii and style are not set here, so a rounded rectangle's
// caller must fill them in right after.
void Path::notePrimitive(Primitive primitive, const Rect& rect) {
    primitive_ = primitive;
    primitiveRect_ = rect;
    isMaterialized_ = false;
}

void Path::addRect(const Rect& rect) {
    if (isEmpty()) return notePrimitive(Primitive::rect, rect);
    // A second shape turns the path into plain elements. A rectangle followed by an ellipse
    // becomes five elements and then six, with no primitive left.
    materialize();
    appendRect(elements_, rect);
    primitive_ = Primitive::none;
}

void Path::addRoundedRect(const Rect& rect, double radius, RoundedCornerStyle style) {
    addRoundedRect(rect, radius, radius, radius, radius, style);
}

void Path::addRoundedRect(const Rect& r, double topLeft, double topRight, double bottomRight, double bottomLeft,
                          RoundedCornerStyle style) {
    // No radius may exceed half the shorter side: on a 100 by 40 rectangle a radius of 30 becomes
    // 20. The outer max keeps the limit at 0 for negative sizes, as std::clamp requires a lower
    // bound that is not above the upper one.
    const double limit = std::max(0.0, std::min(r.width(), r.height()) / 2);
    const double radii[4] = {std::clamp(topLeft, 0.0, limit), std::clamp(topRight, 0.0, limit),
                             std::clamp(bottomRight, 0.0, limit), std::clamp(bottomLeft, 0.0, limit)};
    // Four square corners make a plain rectangle, so the path compares, prints and hit-tests like
    // one made by addRect.
    if (radii[0] == 0 && radii[1] == 0 && radii[2] == 0 && radii[3] == 0) return addRect(r);
    if (isEmpty()) {
        notePrimitive(Primitive::roundedRect, r);
        std::copy(std::begin(radii), std::end(radii), primitiveRadii_);
        primitiveStyle_ = style;
        return;
    }
    materialize();
    appendRoundedRect(elements_, r, radii, style);
    primitive_ = Primitive::none;
}

void Path::addEllipse(const Rect& r) {
    if (isEmpty()) return notePrimitive(Primitive::ellipse, r);
    materialize();
    appendEllipse(elements_, r);
    primitive_ = Primitive::none;
}

// Clockwise means growing angles, which looks clockwise when y points down. Whole turns are added
// until the sweep has the asked sign: from 270 to 0 degrees clockwise is -270 + 360 = 90, and from
// 0 to 90 counterclockwise is 90 - 360 = -270. Anything beyond a full turn is cut to one.
void Path::addArc(Point center, double radius, Angle startAngle, Angle endAngle, bool clockwise) {
    double start = startAngle.radians;
    double end = endAngle.radians;
    double sweep = end - start;
    const double fullTurn = 2 * std::numbers::pi;
    if (clockwise) {
        while (sweep < 0) sweep += fullTurn;
    } else {
        while (sweep > 0) sweep -= fullTurn;
    }
    sweep = std::clamp(sweep, -fullTurn, fullTurn);
    const Point first{center.x + radius * std::cos(start), center.y + radius * std::sin(start)};
    // Must precede the look at elements_, which can still be empty while a primitive is only
    // noted.
    materialize();
    // An open subpath is joined to the arc by a straight line. After a close, or on an empty path,
    // the arc starts a subpath of its own.
    if (elements_.empty() || elements_.back().kind == Element::Kind::close)
        moveTo(first);
    else
        lineTo(first);
    // At most a quarter turn per cubic, so 100 degrees become two curves of 50. Subtracting 1e-9
    // keeps a rounding error from splitting a full turn into five pieces instead of four.
    const int segments = std::max(1, int(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double step = sweep / segments;
    // The control distance for an arc of this step; for a quarter turn it equals kappa times the
    // radius. It takes the sign of the step, so the tangent formulas below also serve
    // counterclockwise arcs.
    const double handle = 4.0 / 3.0 * std::tan(step / 4) * radius;
    double angle = start;
    for (int i = 0; i < segments; ++i) {
        const double next = angle + step;
        const Point p0{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
        const Point p3{center.x + radius * std::cos(next), center.y + radius * std::sin(next)};
        const Point c1{p0.x - handle * std::sin(angle), p0.y + handle * std::cos(angle)};
        const Point c2{p3.x + handle * std::sin(next), p3.y - handle * std::cos(next)};
        curveTo(p3, c1, c2);
        angle = next;
    }
}

// Starts a new subpath and leaves it open. A single point adds just a move.
void Path::addLines(const std::vector<Point>& points) {
    if (points.empty()) return;
    moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
}

void Path::addPath(const Path& other, const AffineTransform& transform) {
    // Moving a primitive leaves its size and radii as they are, so the compact form survives.
    // Other transforms go through the elements.
    if (isEmpty() && transform.isTranslation() && other.primitive_ != Primitive::none) {
        notePrimitive(other.primitive_, other.primitiveRect_.offsetBy(transform.tx, transform.ty));
        std::copy(std::begin(other.primitiveRadii_), std::end(other.primitiveRadii_), primitiveRadii_);
        primitiveStyle_ = other.primitiveStyle_;
        return;
    }
    materialize();
    if (transform.isIdentity()) {
        // A layer of a map gathers thousands of outlines into one path this way.
        elements_.insert(elements_.end(), other.elements().begin(), other.elements().end());
        primitive_ = Primitive::none;
        return;
    }
    for (const Element& element : other.elements()) {
        Element copy = element;
        // Mapping end and control points is enough: an affine image of a Bézier curve is the curve
        // of the mapped points.
        for (Point& p : copy.points) p = transform.apply(p);
        elements_.push_back(copy);
    }
    primitive_ = Primitive::none;
}

// One list of points per move. The flatten helpers leave out a curve's first point, because the
// list already ends there. A rectangle yields five points, the last equal to the first.
std::vector<std::vector<Point>> Path::polylines(double tolerance) const {
    std::vector<std::vector<Point>> result;
    Point current, subpathStart;
    for (const Element& e : elements()) {
        switch (e.kind) {
            case Element::Kind::move:
                result.push_back({e.points[0]});
                current = subpathStart = e.points[0];
                break;
            case Element::Kind::line:
                if (result.empty()) result.push_back({current});
                result.back().push_back(e.points[0]);
                current = e.points[0];
                break;
            case Element::Kind::quad:
                if (result.empty()) result.push_back({current});
                flattenQuad(current, e.points[0], e.points[1], tolerance, result.back());
                current = e.points[1];
                break;
            case Element::Kind::cubic:
                if (result.empty()) result.push_back({current});
                flattenCubic(current, e.points[0], e.points[1], e.points[2], tolerance, result.back());
                current = e.points[2];
                break;
            case Element::Kind::close:
                // Adds the closing edge unless the outline has already come back to its start,
                // which avoids a doubled point. Elements that follow without a move go on from the
                // start point in the same list.
                if (!result.empty() && !result.back().empty() && result.back().back() != subpathStart)
                    result.back().push_back(subpathStart);
                current = subpathStart;
                break;
        }
    }
    return result;
}

Rect Path::boundingRect() const {
    // Without a primitive, additions have already written everything to elements_, so the code
    // below can read it directly.
    if (primitive_ != Primitive::none) return primitiveRect_;
    const bool isLinesOnly = !elements_.empty() && elements_.front().kind == Element::Kind::move &&
                             std::none_of(elements_.begin(), elements_.end(), [](const Element& e) {
                                 return e.kind == Element::Kind::quad || e.kind == Element::Kind::cubic;
                             });
    if (isLinesOnly) {
        // The points themselves, without flattening into polylines first (outlines of
        // thousands of points).
        double left = elements_.front().points[0].x, right = left;
        double top = elements_.front().points[0].y, bottom = top;
        for (const Element& e : elements_) {
            if (e.kind == Element::Kind::close) continue;
            left = std::min(left, e.points[0].x);
            right = std::max(right, e.points[0].x);
            top = std::min(top, e.points[0].y);
            bottom = std::max(bottom, e.points[0].y);
        }
        return {left, top, right - left, bottom - top};
    }
    bool hasPoint = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    // Curves are measured by their flattened points, not their control points, which may lie far
    // outside the curve. The result can therefore be slightly smaller than the true extent. A path
    // without points gives a zero rectangle at the origin.
    for (const auto& line : polylines(0.5)) {
        for (const Point& p : line) {
            if (!hasPoint) {
                left = right = p.x;
                top = bottom = p.y;
                hasPoint = true;
            }
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    return {left, top, right - left, bottom - top};
}

bool Path::contains(Point point, bool evenOdd) const {
    if (primitive_ == Primitive::rect) return primitiveRect_.contains(point);
    if (primitive_ == Primitive::roundedRect) {
        // Inside the rectangle and, near a corner, inside that corner's quarter circle.
        const Rect& r = primitiveRect_;
        if (!r.contains(point)) return false;
        const double corners[4][2] = {
            {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
        for (int i = 0; i < 4; ++i) {
            const double radius = primitiveRadii_[i];
            // The corner circle's centre lies one radius inwards on both axes. Indices follow the
            // radii: 0 and 3 are the left corners, 0 and 1 the top ones. In a 100 by 100 rectangle
            // at the origin with radius 20, point (2, 2) is about 25.5 from centre (20, 20) and so
            // outside, while (10, 10) is about 14.1 away and inside.
            const double cx = corners[i][0] + (i == 0 || i == 3 ? radius : -radius);
            const double cy = corners[i][1] + (i < 2 ? radius : -radius);
            const bool isInCornerBox =
                (i == 0 || i == 3 ? point.x < cx : point.x > cx) && (i < 2 ? point.y < cy : point.y > cy);
            if (isInCornerBox && std::hypot(point.x - cx, point.y - cy) > radius) return false;
        }
        return true;
    }
    if (primitive_ == Primitive::ellipse) {
        const Rect& r = primitiveRect_;
        // Rules out a division by zero below, where the point is scaled so that the ellipse
        // becomes the unit circle.
        if (r.width() <= 0 || r.height() <= 0) return false;
        const double dx = (point.x - r.midX()) / (r.width() / 2);
        const double dy = (point.y - r.midY()) / (r.height() / 2);
        return dx * dx + dy * dy <= 1;
    }
    // Casts a ray from the point to the right and counts the edges it meets, both plainly and by
    // direction.
    int winding = 0;
    int crossings = 0;
    for (const auto& line : polylines(0.25)) {
        const std::size_t count = line.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Every subpath counts as closed for filling.
            const Point a = line[i];
            const Point b = line[(i + 1) % count];
            // Treating one end as inclusive and the other as exclusive counts a vertex on the ray
            // once where the outline passes through it. It also skips horizontal edges, so the
            // division below never has a zero divisor.
            if ((a.y <= point.y) != (b.y <= point.y)) {
                const double x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (x > point.x) {
                    ++crossings;
                    winding += b.y > a.y ? 1 : -1;
                }
            }
        }
    }
    // For a point inside two nested rectangles of the same direction there are two crossings and a
    // winding of 2: outside by the even-odd rule, inside by the winding rule.
    return evenOdd ? (crossings % 2) == 1 : winding != 0;
}

// The result starts empty, so a mere translation keeps a primitive a primitive.
Path Path::applying(const AffineTransform& transform) const {
    Path result;
    result.addPath(*this, transform);
    return result;
}

// The fractions refer to the total length of all subpaths together. For a 100 by 50 rectangle
// (length 300), 0.25 to 0.4 means 75 to 120: a move to (75, 0), then lines to (100, 0) and (100,
// 20).
Path Path::trimmed(double from, double to) const {
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    if (to <= from) return Path();
    // The full range returns the path itself, with its curves or primitive intact; a partial range
    // comes back as straight segments.
    if (from == 0 && to == 1) return *this;
    const auto lines = polylines(0.1);
    double total = 0;
    for (const auto& line : lines)
        for (std::size_t i = 1; i < line.size(); ++i) total += distance(line[i - 1], line[i]);
    const double startLength = from * total, endLength = to * total;
    Path result;
    double walked = 0;
    for (const auto& line : lines) {
        // Reset for each subpath so that every drawn piece begins with its own move, while the
        // walked length carries on across them.
        bool isDrawing = false;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const double segment = distance(line[i - 1], line[i]);
            const double segmentStart = walked, segmentEnd = walked + segment;
            walked = segmentEnd;
            // Skipping segments of zero length also protects the divisions that follow.
            if (segmentEnd < startLength || segmentStart > endLength || segment == 0) continue;
            const double t0 = std::clamp((startLength - segmentStart) / segment, 0.0, 1.0);
            const double t1 = std::clamp((endLength - segmentStart) / segment, 0.0, 1.0);
            if (!isDrawing) {
                result.moveTo(lerp(line[i - 1], line[i], t0));
                isDrawing = true;
            }
            result.lineTo(lerp(line[i - 1], line[i], t1));
        }
    }
    return result;
}

// Two primitives of the same kind compare by their parameters without generating elements. In
// other cases the element lists decide, so a noted rectangle equals a path drawn by hand with the
// same five elements.
bool operator==(const Path& a, const Path& b) {
    if (a.primitive_ != Path::Primitive::none && a.primitive_ == b.primitive_)
        return a.primitiveRect_ == b.primitiveRect_ && a.primitiveStyle_ == b.primitiveStyle_ &&
               std::equal(std::begin(a.primitiveRadii_), std::end(a.primitiveRadii_), std::begin(b.primitiveRadii_));
    return a.elements() == b.elements();
}

std::string Path::description() const {
    // Built by appending: concatenating onto literals trips a false warning of GCC 12.
    std::string text;
    auto append = [&text](std::initializer_list<std::string> parts) {
        for (const auto& part : parts) text += part;
    };
    const Rect& r = primitiveRect_;
    const std::string box =
        pathNumber(r.x()) + "," + pathNumber(r.y()) + "," + pathNumber(r.width()) + "," + pathNumber(r.height());
    switch (primitive_) {
        case Primitive::rect: append({"rect(", box, ")"}); return text;
        case Primitive::ellipse: append({"ellipse(", box, ")"}); return text;
        case Primitive::roundedRect: {
            append({"roundedRect(", box, "; ", pathNumber(primitiveRadii_[0])});
            // Equal radii print once, as in "roundedRect(0,0,100,40; 8)"; otherwise all four
            // follow, clockwise from the top left, as in "; 8 8 0 0)".
            if (!(primitiveRadii_[0] == primitiveRadii_[1] && primitiveRadii_[1] == primitiveRadii_[2] &&
                  primitiveRadii_[2] == primitiveRadii_[3]))
                append({" ", pathNumber(primitiveRadii_[1]), " ", pathNumber(primitiveRadii_[2]), " ",
                        pathNumber(primitiveRadii_[3])});
            append({primitiveStyle_ == RoundedCornerStyle::continuous ? " continuous)" : ")"});
            return text;
        }
        case Primitive::none: break;
    }
    text = "path(";
    // Curves print only their end point, so paths that differ just in control points give the same
    // text.
    for (const Element& e : elements()) {
        switch (e.kind) {
            case Element::Kind::move:
                append({"M", pathNumber(e.points[0].x), ",", pathNumber(e.points[0].y), " "});
                break;
            case Element::Kind::line:
                append({"L", pathNumber(e.points[0].x), ",", pathNumber(e.points[0].y), " "});
                break;
            case Element::Kind::quad:
                append({"Q", pathNumber(e.points[1].x), ",", pathNumber(e.points[1].y), " "});
                break;
            case Element::Kind::cubic:
                append({"C", pathNumber(e.points[2].x), ",", pathNumber(e.points[2].y), " "});
                break;
            case Element::Kind::close: append({"Z "}); break;
        }
    }
    // Drops the space after the last element. The text is never empty here, and a path without
    // elements prints as "path()".
    if (text.back() == ' ') text.pop_back();
    text += ")";
    return text;
}

}  // namespace ui
