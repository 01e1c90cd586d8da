#include "Platform/Render/internal/PolygonFiller.h"

#include "Platform/Render/internal/Compositing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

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

// Lays a line `width` wide along polylines into the cells as coverage rather than winding,
// with round caps and joins. Each segment is swept along its longer axis one pixel at a time,
// and at the middle of its part in each pixel it covers the rows (columns, for a steep one) its
// width spans across, each by the share it spans, times the share of the pixel the segment
// crosses: segments meet end to end, so a straight line adds up to whole coverage without gaps
// or overlaps. Where that differs from the union of the discs along the line (round caps, the
// wedge outside a bend, the corners a sweep leaves past a bend and the overlap inside it), the
// cells near the point are corrected by what sixteen samples in each find of the difference.
// Crossing lines add up, and the blend saturates, as a union of their areas does.
class ThinLinePlotter {
public:
    // Plots a polyline `half` the width to either side.
    static void plot(Accumulator& cells, const std::vector<QPointF>& points, double half) {
        const std::size_t count = points.size();
        const bool isClosed = count > 2 && points.front() == points.back();
        for (std::size_t i = 0; i + 1 < count; ++i) Band(points[i], points[i + 1], half).sweep(cells);
        for (std::size_t i = 0; i < count; ++i) {
            const bool hasBefore = i > 0 || isClosed;
            const bool hasAfter = i + 1 < count || isClosed;
            if (isClosed && i + 1 == count) break;  // the first point's join
            const std::size_t before = i > 0 ? i - 1 : count - 2;
            const std::size_t after = i + 1 < count ? i + 1 : 1;
            if (hasBefore && hasAfter && !needsRounding(points[before], points[i], points[after])) continue;
            std::optional<Band> in, out;
            if (hasBefore) in.emplace(points[before], points[i], half);
            if (hasAfter) out.emplace(points[i], points[after], half);
            round(cells, points[i], half, in ? &*in : nullptr, out ? &*out : nullptr);
        }
    }

private:
    // One segment's sweep: along the major axis `p` (x, or y when steep), across the minor `q`,
    // `across` half the width measured across the major axis; in single precision, ample for a
    // frame's coordinates.
    struct Band {
        bool isSteep;
        float p0, q0, p1, q1;
        float slope, across;
        // The segment itself, for distances.
        float ax, ay, dx, dy, lengthSquared;

        Band(QPointF a, QPointF b, double half) {
            ax = float(a.x());
            ay = float(a.y());
            dx = float(b.x() - a.x());
            dy = float(b.y() - a.y());
            lengthSquared = dx * dx + dy * dy;
            isSteep = std::abs(dy) > std::abs(dx);
            p0 = isSteep ? ay : ax;
            q0 = isSteep ? ax : ay;
            p1 = isSteep ? float(b.y()) : float(b.x());
            q1 = isSteep ? float(b.x()) : float(b.y());
            if (p0 > p1) {
                std::swap(p0, p1);
                std::swap(q0, q1);
            }
            const float major = p1 - p0;
            slope = major > 0 ? (q1 - q0) / major : 0;
            across = major > 0 ? float(half) * std::sqrt(lengthSquared) / major : 0;
        }

        // The rows (columns) the band spans in column (row) `p`, from `from` to `to` along it,
        // or nothing when it does not reach the column.
        bool span(int p, float& from, float& to, float& low, float& high) const {
            from = std::max(p0, float(p));
            to = std::min(p1, float(p + 1));
            if (!(to > from)) return false;
            const float middle = q0 + (0.5f * (from + to) - p0) * slope;
            low = middle - across;
            high = middle + across;
            return true;
        }

        void sweep(Accumulator& cells) const {
            if (!(lengthSquared > 0)) return;
            const int majorCells = isSteep ? cells.height : cells.width;
            const int minorCells = isSteep ? cells.width : cells.height;
            const int first = std::max(0, int(std::floor(p0)));
            const int end = std::min(majorCells, int(std::ceil(p1)));
            for (int p = first; p < end; ++p) {
                float from, to, low, high;
                if (!span(p, from, to, low, high)) continue;
                const float share = to - from;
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

        // Whether the sweep covered the point (x, y).
        bool sweeps(float x, float y) const {
            const float p = isSteep ? y : x;
            const float q = isSteep ? x : y;
            float from, to, low, high;
            return p >= p0 && p < p1 && span(int(std::floor(p)), from, to, low, high) && q >= low && q <= high;
        }

        float distanceSquared(float x, float y) const {
            const float ex = x - ax;
            const float ey = y - ay;
            const float t = lengthSquared > 0 ? std::clamp((ex * dx + ey * dy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
            const float fx = ex - t * dx;
            const float fy = ey - t * dy;
            return fx * fx + fy * fy;
        }
    };

    // Whether the sweeps of the two segments meeting at `at` leave a difference worth mending:
    // a bend of more than a few degrees, or a change of the axis they are swept along (each is
    // cut square to its own axis).
    static bool needsRounding(QPointF before, QPointF at, QPointF after) {
        const QPointF in = at - before;
        const QPointF out = after - at;
        const bool inSteep = std::abs(in.y()) > std::abs(in.x());
        const bool outSteep = std::abs(out.y()) > std::abs(out.x());
        if (inSteep != outSteep) return true;
        const double cross = in.x() * out.y() - in.y() * out.x();
        const double dot = in.x() * out.x() + in.y() * out.y();
        return dot <= 0 || std::abs(cross) > 0.05 * dot;  // about three degrees
    }

    // Corrects the cells around `at`, where the segments `in` and `out` (either may be missing,
    // at an end) meet, from what their sweeps laid to the union of the two segments' capsules.
    static void round(Accumulator& cells, QPointF at, double half, const Band* in, const Band* out) {
        constexpr int samples = 4;  // a side
        const float h = float(half);
        const float reach = h + 1.0f;
        const float cx = float(at.x());
        const float cy = float(at.y());
        const int left = std::max(0, int(std::floor(cx - reach)));
        const int right = std::min(cells.width - 1, int(std::floor(cx + reach)));
        const int top = std::max(0, int(std::floor(cy - reach)));
        const int bottom = std::min(cells.height - 1, int(std::floor(cy + reach)));
        const float h2 = h * h;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                int difference = 0;
                for (int j = 0; j < samples; ++j) {
                    const float sy = float(y) + (float(j) + 0.5f) / samples;
                    for (int i = 0; i < samples; ++i) {
                        const float sx = float(x) + (float(i) + 0.5f) / samples;
                        const bool isInside =
                            (in && in->distanceSquared(sx, sy) <= h2) || (out && out->distanceSquared(sx, sy) <= h2);
                        const int swept = (in && in->sweeps(sx, sy) ? 1 : 0) + (out && out->sweeps(sx, sy) ? 1 : 0);
                        difference += (isInside ? 1 : 0) - swept;
                    }
                }
                if (difference == 0) continue;
                cells.row(y)[x] += float(difference) / (samples * samples);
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
            // A correction may take a little more than the sweeps laid.
            if (kind == CellKind::coverage) return std::clamp(row[x], 0.0f, 1.0f);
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
