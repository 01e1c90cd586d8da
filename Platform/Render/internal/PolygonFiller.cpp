#include "Platform/Render/internal/PolygonFiller.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "Platform/Render/internal/Compositing.h"

namespace render {
namespace {

struct Edge {
    double x0, y0, x1, y1;
};

// The accumulation rows of one fill: at least `width` + 2 cells a row (an edge adds to the
// cell after the one it ends in), in chunks of eight, and per row one bit for each chunk an
// edge wrote into, so that blending skips the long untouched runs inside areas and between
// them without reading them. The cells and bits are kept zero between fills: blending zeroes
// what it read, so no fill clears them all.
struct Accumulator {
    static constexpr int chunkShift = 3;
    static constexpr int chunkCells = 1 << chunkShift;

    int width = 0;
    int height = 0;
    int stride = 0;  // cells a row
    int words = 0;   // words of chunk bits a row
    std::vector<float> cells;
    std::vector<std::uint64_t> touched;

    void reset(int w, int h) {
        width = w;
        height = h;
        stride = (w + 2 + chunkCells - 1) / chunkCells * chunkCells;
        words = (stride / chunkCells + 63) / 64;
        const std::size_t needed = std::size_t(stride) * std::size_t(h);
        if (cells.size() < needed) cells.resize(needed, 0.0f);
        const std::size_t neededWords = std::size_t(words) * std::size_t(h);
        if (touched.size() < neededWords) touched.resize(neededWords, 0);
    }

    float* row(int y) { return cells.data() + std::size_t(y) * std::size_t(stride); }
    std::uint64_t* bits(int y) { return touched.data() + std::size_t(y) * std::size_t(words); }

    // Notes that cells `from` to `to` of row `y` hold something.
    void mark(int y, int from, int to) {
        std::uint64_t* b = bits(y);
        for (int chunk = from >> chunkShift; chunk <= to >> chunkShift; ++chunk) b[chunk >> 6] |= 1ull << (chunk & 63);
    }

    void markOne(int y, int x) {
        const int chunk = x >> chunkShift;
        bits(y)[chunk >> 6] |= 1ull << (chunk & 63);
    }

    bool isTouched(int y) {
        const std::uint64_t* b = bits(y);
        return std::any_of(b, b + words, [](std::uint64_t word) { return word != 0; });
    }

    // The first cell of row `y` from `x` to `end` that holds something, or end + 1.
    int nextTouched(int y, int x, int end) {
        const float* cell = row(y);
        const std::uint64_t* b = bits(y);
        while (x <= end) {
            int word = x >> chunkShift >> 6;
            std::uint64_t pending = b[word] & (~0ull << ((x >> chunkShift) & 63));
            while (pending == 0) {
                if (++word >= words) return end + 1;
                pending = b[word];
            }
            const int chunk = word * 64 + std::countr_zero(pending);
            x = std::max(x, chunk << chunkShift);
            const int chunkEnd = std::min(end, (chunk << chunkShift) + chunkCells - 1);
            for (; x <= chunkEnd; ++x)
                if (cell[x] != 0.0f) return x;
        }
        return end + 1;
    }

    // Zeroes what row `y` holds.
    void clear(int y) {
        float* cell = row(y);
        std::uint64_t* b = bits(y);
        for (int word = 0; word < words; ++word) {
            for (std::uint64_t pending = b[word]; pending != 0; pending &= pending - 1)
                std::fill_n(cell + ((word * 64 + std::countr_zero(pending)) << chunkShift), chunkCells, 0.0f);
            b[word] = 0;
        }
    }

    // One edge within 0 ≤ x ≤ width: its signed area, row by row, shared between the cells
    // it crosses (positive downwards). Single precision is ample for a frame's coordinates.
    void line(float ax, float ay, float bx, float by) {
        if (ay == by) return;
        float direction = 1.0f;
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
            direction = -1.0f;
        }
        const float slope = (bx - ax) / (by - ay);
        const int firstRow = std::max(0, int(std::floor(ay)));
        const int endRow = std::min(height, int(std::ceil(by)));
        for (int y = firstRow; y < endRow; ++y) {
            const float top = std::max(float(y), ay);
            const float bottom = std::min(float(y + 1), by);
            const float dy = bottom - top;
            if (dy <= 0) continue;
            const float xTop = ax + (top - ay) * slope;
            const float xBottom = ax + (bottom - ay) * slope;
            const float d = dy * direction;
            const float left = std::min(xTop, xBottom);
            const float right = std::max(xTop, xBottom);
            // Both lie within 0…width but for rounding.
            const int leftCell = std::clamp(int(left), 0, width);
            const int rightCell = std::clamp(int(std::ceil(right)), leftCell, width + 1);
            float* cell = row(y);
            if (rightCell <= leftCell + 1) {
                // Within one cell: the part right of the edge's middle goes to the next cell.
                const float middle = 0.5f * (xTop + xBottom) - float(leftCell);
                cell[leftCell] += d * (1 - middle);
                cell[leftCell + 1] += d * middle;
                mark(y, leftCell, leftCell + 1);
                continue;
            }
            // Across several cells: the area right of the edge in each, as a trapezoid.
            const float s = 1.0f / (right - left);
            const float leftFraction = left - float(leftCell);
            const float firstArea = 0.5f * s * (1 - leftFraction) * (1 - leftFraction);
            const float rightFraction = right - float(rightCell - 1);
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
            mark(y, leftCell, rightCell);
        }
    }

    // An edge anywhere: the parts left of 0 or right of the width run along that side, which
    // keeps the winding right of them.
    void edge(Edge e) {
        const double right = width;
        if (e.x0 >= 0 && e.x1 >= 0 && e.x0 <= right && e.x1 <= right)
            return line(float(e.x0), float(e.y0), float(e.x1), float(e.y1));
        const auto clampX = [right](double x) { return float(std::clamp(x, 0.0, right)); };
        double cuts[2];
        int count = 0;
        for (const double side : {0.0, right}) {
            if ((e.x0 - side) * (e.x1 - side) < 0) cuts[count++] = (side - e.x0) / (e.x1 - e.x0);
        }
        if (count == 2 && cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
        double fromX = e.x0;
        double fromY = e.y0;
        for (int i = 0; i <= count; ++i) {
            const double toT = i < count ? cuts[i] : 1;
            const double toX = i < count ? e.x0 + (e.x1 - e.x0) * toT : e.x1;
            const double toY = i < count ? e.y0 + (e.y1 - e.y0) * toT : e.y1;
            line(clampX(fromX), float(fromY), clampX(toX), float(toY));
            fromX = toX;
            fromY = toY;
        }
    }
};

Accumulator& accumulator() {
    static Accumulator kept;
    return kept;
}

// A transform of scale and translation only, applied inline: a frame maps tens of thousands
// of points.
struct Mapping {
    double sx, sy, tx, ty;
    explicit Mapping(const QTransform& t) : sx(t.m11()), sy(t.m22()), tx(t.dx()), ty(t.dy()) {}
    QPointF operator()(const ui::Point& p) const { return {p.x * sx + tx, p.y * sy + ty}; }
};

// Calls `edge` for each edge of the outline in pixels, closing every subpath.
template <class EdgeAction>
void forEachEdge(const ui::Path& path, const Mapping& map, EdgeAction&& edge) {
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
        const QPointF point = map(element.points[0]);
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

// Calls `polyline` with the points in pixels of each run of lines of the outline, without
// repeated points; a closed subpath ends where it started.
template <class PolylineAction>
void forEachPolyline(const ui::Path& path, const Mapping& map, PolylineAction&& polyline) {
    std::vector<QPointF> points;
    const auto flush = [&] {
        if (points.size() >= 2) polyline(points);
        points.clear();
    };
    QPointF start;
    for (const ui::Path::Element& element : path.elements()) {
        using Kind = ui::Path::Element::Kind;
        if (element.kind == Kind::close) {
            if (!points.empty() && points.back() != start) points.push_back(start);
            flush();
            points.push_back(start);
            continue;
        }
        const QPointF point = map(element.points[0]);
        if (element.kind == Kind::move) {
            flush();
            start = point;
        } else if (!points.empty() && points.back() == point) {
            continue;
        }
        points.push_back(point);
    }
    flush();
}

// Lays a line `width` wide along polylines into the cells as coverage rather than winding:
// each segment is swept along its longer axis one pixel at a time, and at the middle of its
// part in each pixel it covers the rows (columns, for a steep one) its width spans across,
// each by the share it spans, times the share of the pixel the segment crosses. Segments
// meet end to end, so a line adds up to whole coverage without gaps or overlaps but at sharp
// bends; its ends reach half the width past its last points. Crossing lines add up, and
// the blend saturates, as a union of their areas does.
class ThinLinePlotter {
public:
    // Plots the segments of a polyline `half` the width to either side, its ends reaching half
    // the width further.
    static void plot(Accumulator& cells, const std::vector<QPointF>& points, double half) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            QPointF a = points[i], b = points[i + 1];
            const double dx = b.x() - a.x();
            const double dy = b.y() - a.y();
            const double length = std::sqrt(dx * dx + dy * dy);
            if (!(length > 0)) continue;
            const QPointF reach(dx / length * half, dy / length * half);
            if (i == 0) a -= reach;
            if (i + 2 == points.size()) b += reach;
            if (std::abs(dy) > std::abs(dx))
                sweep<true>(cells, float(a.y()), float(a.x()), float(b.y()), float(b.x()),
                            float(half * length / std::abs(dy)));
            else
                sweep<false>(cells, float(a.x()), float(a.y()), float(b.x()), float(b.y()),
                             float(half * length / std::abs(dx)));
        }
    }

private:
    // Along the major axis `p` (x, or y when `isSteep`), across the minor `q`, `across` half the
    // width measured across the major axis; in single precision, ample for a frame's coordinates.
    template <bool isSteep>
    static void sweep(Accumulator& cells, float p0, float q0, float p1, float q1, float across) {
        if (p0 > p1) {
            std::swap(p0, p1);
            std::swap(q0, q1);
        }
        const int majorCells = isSteep ? cells.height : cells.width;
        const int minorCells = isSteep ? cells.width : cells.height;
        const float slope = (q1 - q0) / (p1 - p0);
        const int first = std::max(0, int(std::floor(p0)));
        const int end = std::min(majorCells, int(std::ceil(p1)));
        for (int p = first; p < end; ++p) {
            const float from = std::max(p0, float(p));
            const float to = std::min(p1, float(p + 1));
            const float share = to - from;
            if (share <= 0) continue;
            const float middle = q0 + (0.5f * (from + to) - p0) * slope;
            const float low = middle - across;
            const float high = middle + across;
            const int lowest = std::max(0, int(std::floor(low)));
            const int highest = std::min(minorCells - 1, int(std::floor(high)));
            for (int q = lowest; q <= highest; ++q) {
                const float covered = (std::min(high, float(q + 1)) - std::max(low, float(q))) * share;
                const int y = isSteep ? p : q;
                const int x = isSteep ? q : p;
                cells.row(y)[x] += covered;
                cells.markOne(y, x);
            }
        }
    }
};

// What the cells hold: winding to sum along each row by one of the fill rules, or coverage.
enum class CellKind { nonZero, evenOdd, coverage };

float coverageOf(float winding, CellKind kind) {
    const float w = std::abs(winding);
    if (w <= 1) return w;
    if (kind != CellKind::evenOdd) return 1;
    const float part = w - 2 * std::floor(w * 0.5f);
    return part > 1 ? 2 - part : part;
}

// Sums each row's cells into coverage, lays the colour over the target by it, and zeroes
// the cells again.
template <CellKind kind>
void blend(QImage& target, const QRect& drawn, Accumulator& cells, std::uint32_t color) {
    const bool isOpaque = (color >> 24) == 255;
    for (int y = 0; y < drawn.height(); ++y) {
        if (!cells.isTouched(y)) continue;
        auto* line = reinterpret_cast<std::uint32_t*>(target.scanLine(drawn.top() + y)) + drawn.left();
        float* row = cells.row(y);
        float winding = 0;
        const auto coverageAt = [&](int x) {
            if (kind == CellKind::coverage) return std::min(1.0f, row[x]);
            winding += row[x];
            return coverageOf(winding, kind);
        };
        const int end = drawn.width() - 1;
        int x = cells.nextTouched(y, 0, end);
        while (x <= end) {
            const float covered = coverageAt(x);
            // A run of whole winding ends at the next cell an edge touched.
            if (covered >= 0.999f && kind != CellKind::coverage) {
                const int runEnd = cells.nextTouched(y, x + 1, end);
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
                x = cells.nextTouched(y, x + 1, end);
                continue;
            }
            line[x] = Compositing::over(Compositing::scaled(color, factor), line[x]);
            ++x;
        }
        cells.clear(y);
    }
}

}  // namespace

std::optional<QRectF> PolygonFiller::extentOfLines(const ui::Path& path, const QTransform& transform) {
    using Kind = ui::Path::Element::Kind;
    if (path.elements().empty()) return QRectF();
    double left = path.elements().front().points[0].x, right = left;
    double top = path.elements().front().points[0].y, bottom = top;
    for (const ui::Path::Element& element : path.elements()) {
        if (element.kind == Kind::quad || element.kind == Kind::cubic) return std::nullopt;
        if (element.kind == Kind::close) continue;
        const ui::Point& p = element.points[0];
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return transform.mapRect(QRectF(left, top, right - left, bottom - top));
}

QRect PolygonFiller::area(const QRectF& extent, const QRect& bounds) {
    if (extent.isNull()) return {};
    return extent.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(bounds);
}

void PolygonFiller::fill(QImage& target, const ui::Path& path, const QTransform& transform, const QRectF& extent,
                         bool isEvenOdd, std::uint32_t color, const QRect& bounds) {
    const QRect drawn = area(extent, bounds.intersected(target.rect()));
    if (drawn.isEmpty() || color == 0) return;
    Accumulator& cells = accumulator();
    cells.reset(drawn.width(), drawn.height());
    const Mapping toCells(transform * QTransform::fromTranslate(-drawn.left(), -drawn.top()));
    forEachEdge(path, toCells, [&cells](const Edge& e) { cells.edge(e); });
    if (isEvenOdd)
        blend<CellKind::evenOdd>(target, drawn, cells, color);
    else
        blend<CellKind::nonZero>(target, drawn, cells, color);
}

void PolygonFiller::strokeThin(QImage& target, const ui::Path& path, const QTransform& transform, const QRectF& extent,
                               double width, std::uint32_t color, const QRect& bounds) {
    const int reach = int(std::ceil(width));
    const QRect drawn = area(extent, bounds.intersected(target.rect()).adjusted(-reach, -reach, reach, reach))
                            .adjusted(-reach, -reach, reach, reach)
                            .intersected(bounds.intersected(target.rect()));
    if (drawn.isEmpty() || color == 0 || !(width > 0)) return;
    Accumulator& cells = accumulator();
    cells.reset(drawn.width(), drawn.height());
    const Mapping toCells(transform * QTransform::fromTranslate(-drawn.left(), -drawn.top()));
    forEachPolyline(path, toCells, [&cells, width](const std::vector<QPointF>& points) {
        ThinLinePlotter::plot(cells, points, width / 2);
    });
    blend<CellKind::coverage>(target, drawn, cells, color);
}

}  // namespace render
