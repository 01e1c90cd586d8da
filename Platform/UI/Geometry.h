#pragma once

// Plane geometry in points: positions, sizes, rectangles, edge insets, edges and axes.
// Coordinates grow right and down; the origin of a view is its top-left corner.

#include <cmath>
#include <cstdint>
#include <limits>

namespace ui {

// An unbounded length, used for "as much as offered" frames and infinite proposals.
inline constexpr double infinity = std::numeric_limits<double>::infinity();

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// A rectangle by origin and size. Sizes are expected not negative; `standardized()` repairs.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr double x() const { return origin.x; }
    constexpr double y() const { return origin.y; }
    constexpr double width() const { return size.width; }
    constexpr double height() const { return size.height; }
    constexpr double minX() const { return origin.x; }
    constexpr double minY() const { return origin.y; }
    constexpr double midX() const { return origin.x + size.width / 2; }
    constexpr double midY() const { return origin.y + size.height / 2; }
    constexpr double maxX() const { return origin.x + size.width; }
    constexpr double maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return {midX(), midY()}; }
    constexpr bool isEmpty() const { return !(size.width > 0) || !(size.height > 0); }

    // Whether `p` lies inside; the right and bottom edges are outside, as with pixels.
    constexpr bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    // Whether `other` lies wholly inside (edges may touch).
    constexpr bool encloses(const Rect& other) const {
        return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() && other.maxY() <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() && other.minY() < maxY();
    }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    constexpr Rect insetBy(double dx, double dy) const {
        return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy};
    }
    constexpr Rect offsetBy(double dx, double dy) const {
        return {origin.x + dx, origin.y + dy, size.width, size.height};
    }
    Rect standardized() const;
};

enum class Edge : std::uint8_t { top, leading, bottom, trailing };

// The edge across from `edge`: top and bottom, leading and trailing (two steps round the
// declaration order).
constexpr Edge opposite(Edge edge) { return Edge((unsigned(edge) + 2) % 4); }

// A set of edges, e.g. `EdgeSet::horizontal`.
struct EdgeSet {
    std::uint8_t bits = 0;

    static const EdgeSet top, leading, bottom, trailing, horizontal, vertical, all;

    constexpr EdgeSet() = default;
    constexpr explicit EdgeSet(std::uint8_t bits) : bits(bits) {}
    constexpr EdgeSet(Edge edge) : bits(std::uint8_t(1u << unsigned(edge))) {}
    constexpr bool contains(Edge edge) const { return bits & (1u << unsigned(edge)); }
    constexpr EdgeSet operator|(EdgeSet other) const { return EdgeSet(std::uint8_t(bits | other.bits)); }
    friend constexpr bool operator==(EdgeSet, EdgeSet) = default;
};
inline constexpr EdgeSet EdgeSet::top{Edge::top};
inline constexpr EdgeSet EdgeSet::leading{Edge::leading};
inline constexpr EdgeSet EdgeSet::bottom{Edge::bottom};
inline constexpr EdgeSet EdgeSet::trailing{Edge::trailing};
inline constexpr EdgeSet EdgeSet::horizontal{std::uint8_t(0b1010)};
inline constexpr EdgeSet EdgeSet::vertical{std::uint8_t(0b0101)};
inline constexpr EdgeSet EdgeSet::all{std::uint8_t(0b1111)};

// Insets by edge, in points; leading and trailing follow the layout direction. Negative
// insets grow the view.
struct EdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;

    static constexpr EdgeInsets uniform(double length) { return {length, length, length, length}; }
    friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
    constexpr double horizontal() const { return leading + trailing; }
    constexpr double vertical() const { return top + bottom; }
};

enum class Axis : std::uint8_t { horizontal, vertical };

// A set of axes, for scroll views and fixedSize.
struct AxisSet {
    bool horizontal = false;
    bool vertical = false;

    static constexpr AxisSet both() { return {true, true}; }
    static constexpr AxisSet only(Axis axis) { return {axis == Axis::horizontal, axis == Axis::vertical}; }
    constexpr bool contains(Axis axis) const { return axis == Axis::horizontal ? horizontal : vertical; }
    friend constexpr bool operator==(AxisSet, AxisSet) = default;
};

// Which way text and horizontal layouts run.
enum class LayoutDirection : std::uint8_t { leftToRight, rightToLeft };

}  // namespace ui
