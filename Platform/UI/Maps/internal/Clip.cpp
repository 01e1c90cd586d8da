/*
 * Cuts rings and lines to a convex quadrilateral given by its corners in either winding.
 * Everything rests on one signed side test per edge, zero or positive inside, whose values also
 * give the crossing points. Rings are cut by one edge after another and stay closed; lines are cut
 * segment by segment and may fall into several pieces.
 */
#include "Platform/UI/Maps/internal/Clip.h"

#include <algorithm>
#include <utility>

namespace ui::detail {

namespace {

Point intersection(Point a, Point b, double sideA, double sideB) {
    // The sides must differ in sign: with −1 at `a` and 3 at `b`, t is −1 / −4 = 0.25, a quarter
    // of the way.
    const double t = sideA / (sideA - sideB);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

ConvexClip::ConvexClip(const std::array<Point, 4>& corners) : corners_(corners) {
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        const Point a = corners_[i];
        const Point b = corners_[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area; its sign tells the winding, and multiplying by it makes
    // the inside positive for both.
    orientation_ = area >= 0 ? 1 : -1;
}

double ConvexClip::side(int i, Point point) const {
    const Point a = corners_[i];
    const Point b = corners_[(i + 1) % 4];
    return orientation_ * ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x));
}

bool ConvexClip::contains(Point point) const {
    for (int i = 0; i < 4; ++i)
        if (side(i, point) < 0) return false;
    return true;
}

void ConvexClip::clipRing(const std::vector<Point>& ring, std::vector<Point>& out, std::vector<Point>& scratch) const {
    out = ring;
    for (int edge = 0; edge < 4 && !out.empty(); ++edge) {
        scratch.clear();
        // Starting from the last point makes the closing segment the first one tested.
        Point previous = out.back();
        double previousSide = side(edge, previous);
        for (const Point& point : out) {
            const double pointSide = side(edge, point);
            if (pointSide >= 0) {
                if (previousSide < 0) scratch.push_back(intersection(previous, point, previousSide, pointSide));
                scratch.push_back(point);
            } else if (previousSide >= 0) {
                scratch.push_back(intersection(previous, point, previousSide, pointSide));
            }
            previous = point;
            previousSide = pointSide;
        }
        // The next edge must cut what this one left, so the result becomes the input again.
        std::swap(out, scratch);
    }
    if (out.size() < 3) out.clear();
}

void ConvexClip::clipLine(const std::vector<Point>& line, std::vector<std::vector<Point>>& out) const {
    std::vector<Point> piece;
    const auto flush = [&] {
        if (piece.size() >= 2) out.push_back(std::move(piece));
        // A moved-from vector has unspecified contents; clearing makes it reusable.
        piece.clear();
    };
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Clip the segment to every edge (Cyrus–Beck on a convex quadrilateral).
        const Point a = line[i];
        const Point b = line[i + 1];
        double enter = 0;
        double leave = 1;
        bool isVisible = true;
        for (int edge = 0; edge < 4 && isVisible; ++edge) {
            const double sa = side(edge, a);
            const double sb = side(edge, b);
            // Past this test the two sides differ in sign wherever a division follows, so the
            // divisor is never zero.
            if (sa < 0 && sb < 0) {
                isVisible = false;
            } else if (sa < 0) {
                enter = std::max(enter, sa / (sa - sb));
            } else if (sb < 0) {
                leave = std::min(leave, sa / (sa - sb));
            }
        }
        // Entering after leaving means the segment passes a corner outside.
        if (!isVisible || enter > leave) {
            flush();
            continue;
        }
        const Point from{a.x + (b.x - a.x) * enter, a.y + (b.y - a.y) * enter};
        const Point to{a.x + (b.x - a.x) * leave, a.y + (b.y - a.y) * leave};
        // A segment visible from its start continues the piece, whose last point is already `a`.
        if (piece.empty() || enter > 0) {
            flush();
            piece.push_back(from);
        }
        piece.push_back(to);
        if (leave < 1) flush();
    }
    flush();
}

}  // namespace ui::detail
