#include "Platform/Render/internal/PolygonFiller.h"

#include "Platform/Render/internal/Compositing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace render {
namespace {

struct Edge {
    double x0, y0, x1, y1;
};

// The accumulation rows of one fill: `width` + 2 cells a row (an edge adds to the cell after
// the one it ends in), and per row the first and last cell an edge touched. The cells are
// kept zero between fills: blending zeroes the cells it read, so no fill clears them all.
struct Accumulator {
    int width = 0;
    int height = 0;
    std::vector<float> cells;
    std::vector<int> first;
    std::vector<int> last;

    void reset(int w, int h) {
        width = w;
        height = h;
        const std::size_t needed = std::size_t(w + 2) * std::size_t(h);
        if (cells.size() < needed) cells.resize(needed, 0.0f);
        first.assign(std::size_t(h), w + 2);
        last.assign(std::size_t(h), -1);
    }

    float* row(int y) { return cells.data() + std::size_t(y) * std::size_t(width + 2); }

    // One edge within 0 ≤ x ≤ width: its signed area, row by row, shared between the cells
    // it crosses (positive downwards).
    void line(double ax, double ay, double bx, double by) {
        if (ay == by) return;
        const float direction = ay < by ? 1.0f : -1.0f;
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        const double slope = (bx - ax) / (by - ay);
        const int firstRow = std::max(0, int(std::floor(ay)));
        const int endRow = std::min(height, int(std::ceil(by)));
        for (int y = firstRow; y < endRow; ++y) {
            const double top = std::max(double(y), ay);
            const double bottom = std::min(double(y + 1), by);
            const double dy = bottom - top;
            if (dy <= 0) continue;
            const double xTop = ax + (top - ay) * slope;
            const double xBottom = ax + (bottom - ay) * slope;
            const float d = float(dy) * direction;
            const double left = std::min(xTop, xBottom);
            const double right = std::max(xTop, xBottom);
            const int leftCell = std::clamp(int(left), 0, width);
            const int rightCell = std::clamp(int(std::ceil(right)), leftCell, width + 1);
            float* cell = row(y);
            if (rightCell <= leftCell + 1) {
                // Within one cell: the part right of the edge's middle goes to the next cell.
                const float middle = float(0.5 * (xTop + xBottom) - leftCell);
                cell[leftCell] += d * (1 - middle);
                cell[leftCell + 1] += d * middle;
                first[y] = std::min(first[y], leftCell);
                last[y] = std::max(last[y], leftCell + 1);
                continue;
            }
            // Across several cells: the area right of the edge in each, as a trapezoid.
            const float s = float(1.0 / (right - left));
            const float leftFraction = float(left - leftCell);
            const float firstArea = 0.5f * s * (1 - leftFraction) * (1 - leftFraction);
            const float rightFraction = float(right - rightCell + 1);
            const float lastArea = 0.5f * s * rightFraction * rightFraction;
            cell[leftCell] += d * firstArea;
            if (rightCell == leftCell + 2) {
                cell[leftCell + 1] += d * (1 - firstArea - lastArea);
            } else {
                const float secondArea = s * (1.5f - leftFraction);
                cell[leftCell + 1] += d * (secondArea - firstArea);
                const float middle = d * s;
                for (int x = leftCell + 2; x < rightCell - 1; ++x) cell[x] += middle;
                const float beforeLast = secondArea + float(rightCell - leftCell - 3) * s;
                cell[rightCell - 1] += d * (1 - beforeLast - lastArea);
            }
            cell[rightCell] += d * lastArea;
            first[y] = std::min(first[y], leftCell);
            last[y] = std::max(last[y], rightCell);
        }
    }

    // An edge anywhere: the parts left of 0 or right of the width run along that side, which
    // keeps the winding right of them.
    void edge(Edge e) {
        const auto clampX = [this](double x) { return std::clamp(x, 0.0, double(width)); };
        double cuts[2];
        int count = 0;
        for (const double side : {0.0, double(width)}) {
            if ((e.x0 - side) * (e.x1 - side) < 0) cuts[count++] = (side - e.x0) / (e.x1 - e.x0);
        }
        if (count == 2 && cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
        double fromX = e.x0;
        double fromY = e.y0;
        for (int i = 0; i <= count; ++i) {
            const double toT = i < count ? cuts[i] : 1;
            const double toX = i < count ? e.x0 + (e.x1 - e.x0) * toT : e.x1;
            const double toY = i < count ? e.y0 + (e.y1 - e.y0) * toT : e.y1;
            line(clampX(fromX), fromY, clampX(toX), toY);
            fromX = toX;
            fromY = toY;
        }
    }
};

Accumulator& accumulator() {
    static Accumulator kept;
    return kept;
}

// Calls `edge` for each edge of the outline in pixels, closing every subpath.
template <class EdgeAction>
void forEachEdge(const ui::Path& path, const QTransform& transform, EdgeAction&& edge) {
    QPointF start;
    QPointF previous;
    bool isOpen = false;
    const auto close = [&] {
        if (isOpen && previous != start) edge(Edge{previous.x(), previous.y(), start.x(), start.y()});
        isOpen = false;
    };
    for (const ui::Path::Element& element : path.elements()) {
        using Kind = ui::Path::Element::Kind;
        if (element.kind == Kind::close) {
            close();
            continue;
        }
        const QPointF point = transform.map(QPointF(element.points[0].x, element.points[0].y));
        if (element.kind == Kind::move) {
            close();
            start = previous = point;
            isOpen = true;
            continue;
        }
        if (!isOpen) {
            start = previous;
            isOpen = true;
        }
        edge(Edge{previous.x(), previous.y(), point.x(), point.y()});
        previous = point;
    }
    close();
}

// Calls `segment` for each line of the outline in pixels, without closing subpaths that are
// not closed.
template <class SegmentAction>
void forEachSegment(const ui::Path& path, const QTransform& transform, SegmentAction&& segment) {
    QPointF start;
    QPointF previous;
    for (const ui::Path::Element& element : path.elements()) {
        using Kind = ui::Path::Element::Kind;
        if (element.kind == Kind::close) {
            if (previous != start) segment(previous, start);
            previous = start;
            continue;
        }
        const QPointF point = transform.map(QPointF(element.points[0].x, element.points[0].y));
        if (element.kind == Kind::move)
            start = point;
        else
            segment(previous, point);
        previous = point;
    }
}

float coverageOf(float winding, bool isEvenOdd) {
    const float w = std::abs(winding);
    if (w <= 1) return w;
    if (!isEvenOdd) return 1;
    const float part = w - 2 * std::floor(w * 0.5f);
    return part > 1 ? 2 - part : part;
}

// Sums each row's cells into coverage, lays the colour over the target by it, and zeroes
// the cells again.
void blend(QImage& target, const QRect& drawn, Accumulator& cells, bool isEvenOdd, std::uint32_t color) {
    const bool isOpaque = (color >> 24) == 255;
    for (int y = 0; y < drawn.height(); ++y) {
        if (cells.last[y] < 0) continue;
        auto* line = reinterpret_cast<std::uint32_t*>(target.scanLine(drawn.top() + y)) + drawn.left();
        float* row = cells.row(y);
        float winding = 0;
        const int end = std::min(cells.last[y], drawn.width() - 1);
        int x = cells.first[y];
        while (x <= end) {
            winding += row[x];
            const float covered = coverageOf(winding, isEvenOdd);
            // A run of whole coverage ends at the next cell an edge touched.
            if (covered >= 0.999f) {
                int runEnd = x + 1;
                while (runEnd <= end && row[runEnd] == 0.0f) ++runEnd;
                if (isOpaque)
                    std::fill_n(line + x, runEnd - x, color);
                else
                    Compositing::fillOver(line + x, runEnd - x, color);
                x = runEnd;
                continue;
            }
            const auto factor = std::uint32_t(covered * 255 + 0.5f);
            if (factor == 0) {
                // So is a run of no coverage (water between islands).
                ++x;
                while (x <= end && row[x] == 0.0f) ++x;
                continue;
            }
            line[x] = Compositing::over(Compositing::scaled(color, factor), line[x]);
            ++x;
        }
        std::fill(row + cells.first[y], row + cells.last[y] + 1, 0.0f);
    }
}

}  // namespace

bool PolygonFiller::canFill(const ui::Path& path) {
    using Kind = ui::Path::Element::Kind;
    return std::all_of(path.elements().begin(), path.elements().end(),
                       [](const ui::Path::Element& e) { return e.kind != Kind::quad && e.kind != Kind::cubic; });
}

QRectF PolygonFiller::extent(const ui::Path& path, const QTransform& transform) {
    if (path.elements().empty()) return {};
    double left = path.elements().front().points[0].x, right = left;
    double top = path.elements().front().points[0].y, bottom = top;
    for (const ui::Path::Element& element : path.elements()) {
        if (element.kind == ui::Path::Element::Kind::close) continue;
        const ui::Point& p = element.points[0];
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return transform.mapRect(QRectF(left, top, right - left, bottom - top));
}

QRect PolygonFiller::area(const ui::Path& path, const QTransform& transform, const QRect& bounds) {
    if (path.elements().empty()) return {};
    return extent(path, transform).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(bounds);
}

void PolygonFiller::fill(QImage& target, const ui::Path& path, const QTransform& transform, bool isEvenOdd,
                         std::uint32_t color, const QRect& bounds) {
    const QRect drawn = area(path, transform, bounds.intersected(target.rect()));
    if (drawn.isEmpty() || color == 0) return;
    Accumulator& cells = accumulator();
    cells.reset(drawn.width(), drawn.height());
    const QTransform toCells = transform * QTransform::fromTranslate(-drawn.left(), -drawn.top());
    forEachEdge(path, toCells, [&cells](const Edge& e) { cells.edge(e); });
    blend(target, drawn, cells, isEvenOdd, color);
}

void PolygonFiller::strokeThin(QImage& target, const ui::Path& path, const QTransform& transform, double width,
                               std::uint32_t color, const QRect& bounds) {
    const int reach = int(std::ceil(width));
    const QRect drawn = area(path, transform, bounds.intersected(target.rect()).adjusted(-reach, -reach, reach, reach))
                            .adjusted(-reach, -reach, reach, reach)
                            .intersected(bounds.intersected(target.rect()));
    if (drawn.isEmpty() || color == 0 || !(width > 0)) return;
    Accumulator& cells = accumulator();
    cells.reset(drawn.width(), drawn.height());
    const QTransform toCells = transform * QTransform::fromTranslate(-drawn.left(), -drawn.top());
    const double half = width / 2;
    forEachSegment(path, toCells, [&cells, half](QPointF a, QPointF b) {
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double length = std::hypot(dx, dy);
        if (length == 0) return;
        // Along and across the segment, half the width each; corners turning one way, so the
        // rectangles of a line all wind alike and their overlaps stay covered once.
        const double ux = dx / length * half, uy = dy / length * half;
        const QPointF p0(a.x() - ux - uy, a.y() - uy + ux);
        const QPointF p1(b.x() + ux - uy, b.y() + uy + ux);
        const QPointF p2(b.x() + ux + uy, b.y() + uy - ux);
        const QPointF p3(a.x() - ux + uy, a.y() - uy - ux);
        cells.edge({p0.x(), p0.y(), p1.x(), p1.y()});
        cells.edge({p1.x(), p1.y(), p2.x(), p2.y()});
        cells.edge({p2.x(), p2.y(), p3.x(), p3.y()});
        cells.edge({p3.x(), p3.y(), p0.x(), p0.y()});
    });
    blend(target, drawn, cells, false, color);
}

}  // namespace render
