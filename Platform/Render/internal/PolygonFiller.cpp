#include "Platform/Render/internal/PolygonFiller.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Render/internal/Compositing.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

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
            const int first = (word * 64 + std::countr_zero(pending)) << chunkShift;
            x = std::max(x, first);
            // The chunk's cells that hold something, found at once: blending asks this after
            // every run.
#if defined(__SSE2__)
            const __m128 zero = _mm_setzero_ps();
            unsigned held = unsigned(_mm_movemask_ps(_mm_cmpneq_ps(_mm_loadu_ps(cell + first), zero))) |
                            unsigned(_mm_movemask_ps(_mm_cmpneq_ps(_mm_loadu_ps(cell + first + 4), zero))) << 4;
#else
            unsigned held = 0;
            for (int i = 0; i < chunkCells; ++i) held |= cell[first + i] != 0.0f ? 1u << i : 0u;
#endif
            held &= ~0u << (x - first);
            if (held != 0) {
                const int found = first + std::countr_zero(held);
                return found <= end ? found : end + 1;
            }
            x = first + chunkCells;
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
// or overlaps, and its ends reach half the width past its last points. A sweep is cut square
// to its own axis, which leaves a notch outside a bend, an overlap inside it, a step where two
// segments change axis and square ends; where that differs from round ends and joins by more
// than a line this thin shows, the pixels around the point take the coverage of the two
// segments' capsules (the discs along them) in place of what their sweeps laid. Crossing lines
// add up, and the blend saturates, as a union of their areas does.
class ThinLinePlotter {
public:
    // Plots a polyline `half` the width to either side.
    static void plot(Accumulator& cells, const std::vector<QPointF>& points, double half) {
        const std::size_t count = points.size();
        // A closed line's last point is its first, which joins the two segments around it.
        const bool isClosed = count > 2 && points.front() == points.back();
        const std::size_t vertices = isClosed ? count - 1 : count;
        const auto previous = [&](std::size_t i) { return i > 0 ? i - 1 : vertices - 1; };
        const auto next = [&](std::size_t i) { return i + 1 < vertices ? i + 1 : 0; };
        const auto isEnd = [&](std::size_t i) { return !isClosed && (i == 0 || i + 1 == vertices); };
        // The segment from point `i` to the next.
        const auto segment = [&](std::size_t i) {
            return Band(points[i], points[next(i)], half, {.isStart = isEnd(i) && i == 0, .isEnd = isEnd(next(i))});
        };
        for (std::size_t i = 0; i + 1 < count; ++i) segment(i).sweep(cells);
        const auto isRounded = [&](std::size_t i) {
            return isEnd(i) ? isCapNotched(half) : isNotched(points[previous(i)], points[i], points[next(i)], half);
        };
        bool isPreviousRounded = isClosed && isRounded(vertices - 1);
        bool isRoundedHere = isRounded(0);
        for (std::size_t i = 0; i < vertices; ++i) {
            const bool isNextRounded = (i + 1 < vertices || isClosed) && isRounded(next(i));
            if (isRoundedHere) {
                // Neighbours rounded too share the pixels between them by which point is nearer.
                const Corner corner{.at = points[i],
                                    .before = isPreviousRounded ? &points[previous(i)] : nullptr,
                                    .after = isNextRounded ? &points[next(i)] : nullptr};
                const bool hasBefore = i > 0 || isClosed;
                const bool hasAfter = i + 1 < vertices || isClosed;
                if (hasBefore && hasAfter)
                    round(cells, corner, half, segment(previous(i)), segment(i));
                else
                    round(cells, corner, half, segment(hasBefore ? previous(i) : i), std::nullopt);
            }
            isPreviousRounded = isRoundedHere;
            isRoundedHere = isNextRounded;
        }
    }

private:
    // Which ends of a segment are the line's, and so reach half its width further.
    struct Ends {
        bool isStart = false;
        bool isEnd = false;
    };

    // One segment's sweep: along the major axis `p` (x, or y when steep), across the minor `q`,
    // `across` half the width measured across the major axis; in single precision, ample for a
    // frame's coordinates.
    struct Band {
        bool isSteep;
        float p0, q0, p1, q1;
        float slope, across;
        // The segment itself, for distances.
        float ax, ay, dx, dy, lengthSquared, inverseLength, inverseNorm;

        Band(QPointF a, QPointF b, double half, Ends ends) {
            ax = float(a.x());
            ay = float(a.y());
            dx = float(b.x() - a.x());
            dy = float(b.y() - a.y());
            lengthSquared = dx * dx + dy * dy;
            inverseLength = lengthSquared > 0 ? 1 / lengthSquared : 0;
            inverseNorm = std::sqrt(inverseLength);
            const double length = std::sqrt(double(lengthSquared));
            if (length > 0) {
                const QPointF reach = (b - a) * (half / length);
                if (ends.isStart) a -= reach;
                if (ends.isEnd) b += reach;
            }
            isSteep = std::abs(dy) > std::abs(dx);
            p0 = float(isSteep ? a.y() : a.x());
            q0 = float(isSteep ? a.x() : a.y());
            p1 = float(isSteep ? b.y() : b.x());
            q1 = float(isSteep ? b.x() : b.y());
            if (p0 > p1) {
                std::swap(p0, p1);
                std::swap(q0, q1);
            }
            const float major = p1 - p0;
            slope = major > 0 ? (q1 - q0) / major : 0;
            across = major > 0 ? float(half * length) / std::abs(isSteep ? dy : dx) : 0;
        }

        // Where a band crosses column (row, when steep) `p`: from `from` to `to` along it, and
        // spanning the rows (columns) from `low` to `high` there.
        struct Span {
            float from, to, low, high;
            bool isCrossed() const { return to > from; }
        };

        // Taken apart from the band's members, which the compiler would otherwise read again
        // after every store into the cells.
        static Span spanAt(int p, float p0, float q0, float p1, float slope, float across) {
            const float from = std::max(p0, float(p));
            const float to = std::min(p1, float(p + 1));
            const float middle = q0 + (0.5f * (from + to) - p0) * slope;
            return {from, to, middle - across, middle + across};
        }

        void sweep(Accumulator& cells) const {
            if (!(lengthSquared > 0)) return;
            if (isSteep)
                sweepAlong<true>(cells, p0, q0, p1, slope, across);
            else
                sweepAlong<false>(cells, p0, q0, p1, slope, across);
        }

        template <bool isSteepHere>
        static void sweepAlong(Accumulator& cells, float p0, float q0, float p1, float slope, float across) {
            const int majorCells = isSteepHere ? cells.height : cells.width;
            const int minorCells = isSteepHere ? cells.width : cells.height;
            const int first = std::max(0, int(std::floor(p0)));
            const int end = std::min(majorCells, int(std::ceil(p1)));
            for (int p = first; p < end; ++p) {
                const Span span = spanAt(p, p0, q0, p1, slope, across);
                if (!span.isCrossed()) continue;
                const float share = span.to - span.from;
                const int lowest = std::max(0, int(std::floor(span.low)));
                const int highest = std::min(minorCells - 1, int(std::floor(span.high)));
                for (int q = lowest; q <= highest; ++q) {
                    const int y = isSteepHere ? p : q;
                    const int x = isSteepHere ? q : p;
                    cells.row(y)[x] += covered(q, share, span.low, span.high);
                    cells.markOne(y, x);
                }
            }
        }

        // What the sweep laid into the pixel (x, y), to the last bit.
        float laid(int x, int y) const {
            if (!(lengthSquared > 0)) return 0;
            const int p = isSteep ? y : x;
            const int q = isSteep ? x : y;
            const Span span = spanAt(p, p0, q0, p1, slope, across);
            if (!span.isCrossed() || q < int(std::floor(span.low)) || q > int(std::floor(span.high))) return 0;
            return covered(q, span.to - span.from, span.low, span.high);
        }

        static float covered(int q, float share, float low, float high) {
            return (std::min(high, float(q + 1)) - std::max(low, float(q))) * share;
        }

        // How far (squared) the point (x, y) lies from the segment, and whether its nearest point
        // is within the segment rather than at an end.
        struct Distance {
            float squared;
            bool isAlongside;
        };
        Distance distance(float x, float y) const {
            const float ex = x - ax;
            const float ey = y - ay;
            const float along = (ex * dx + ey * dy) * inverseLength;
            const float t = std::clamp(along, 0.0f, 1.0f);
            const float fx = ex - t * dx;
            const float fy = ey - t * dy;
            return {fx * fx + fy * fy, t == along && along > 0 && along < 1};
        }

        // How far the point (x, y) lies to the left of the segment's line (negative: right).
        float side(float x, float y) const { return ((x - ax) * dy - (y - ay) * dx) * inverseNorm; }
    };

    // Whether the sweeps of the two segments meeting at `at` differ from a round join by more
    // than a fifth of a pixel's coverage, about. Measured, their largest difference is about
    // a third of a pixel (75 of 255) for each unit of half² times the tangent of half the bend
    // (the notch outside it and the overlap inside), or 1.7 units where the segments change
    // axis however little they bend (each is cut square to its own, which leaves a step).
    static bool isNotched(QPointF before, QPointF at, QPointF after, double half) {
        const QPointF in = at - before;
        const QPointF out = after - at;
        const double dot = in.x() * out.x() + in.y() * out.y();
        const double cross = std::abs(in.x() * out.y() - in.y() * out.x());
        const bool isTurned = (std::abs(in.y()) > std::abs(in.x())) != (std::abs(out.y()) > std::abs(out.x()));
        const double squared = half * half;
        // Most points of a line bend a little: lengths + dot ≥ 2 dot tells them apart without a root.
        if (squared * (isTurned ? turnedNotch : 0) <= largestNotch && dot > 0 &&
            squared * cross <= largestNotch * 2 * dot)
            return false;
        const double lengths = std::sqrt((in.x() * in.x() + in.y() * in.y()) * (out.x() * out.x() + out.y() * out.y()));
        if (lengths + dot <= 0) return true;  // folded straight back
        // tan(bend / 2) = sin / (1 + cos)
        const double halfTangent = cross / (lengths + dot);
        return squared * std::max(halfTangent, isTurned ? turnedNotch : 0.0) > largestNotch;
    }

    // Whether a line's square end (cut along the sweep's axis) differs from a round one by more
    // than a fifth of a pixel, about: measured, by up to 1.2 units of half².
    static bool isCapNotched(double half) { return half * half * capNotch > largestNotch; }

    static constexpr double largestNotch = 0.45;
    static constexpr double turnedNotch = 1.7;
    static constexpr double capNotch = 1.2;

    // The share of a pixel whose centre lies `distance` from a line's middle that a band `half`
    // wide to either side covers, measured across it: exact for a line along an axis, and
    // within a few hundredths for any other.
    static float coverage(float distance, float half) {
        return std::clamp(std::min(half, distance + 0.5f) - std::max(-half, distance - 0.5f), 0.0f, 1.0f);
    }

    // The same from the distance squared, sparing the root for the pixels out of reach.
    static float coverageSquared(float squared, float half) {
        const float reach = half + 0.5f;
        return squared < reach * reach ? coverage(std::sqrt(squared), half) : 0.0f;
    }

    // The share of the pixel centred at (x, y) that the capsules of `in` and `out` (if any)
    // cover together. Mostly the larger of their shares: where both lie alongside the pixel and
    // each covers part of it (inside a sharp bend, where a line folds back across itself), the
    // two parts may be different ones. Then the two are taken as straight bands, parallel when
    // they are within 45° of it, each a stretch across them, or else independent.
    static float unionCoverage(float x, float y, float h, const Band& in, const std::optional<Band>& out) {
        const Band::Distance fromIn = in.distance(x, y);
        const float inCoverage = coverageSquared(fromIn.squared, h);
        if (!out) return inCoverage;
        const Band::Distance fromOut = out->distance(x, y);
        const float outCoverage = coverageSquared(fromOut.squared, h);
        const auto isPartial = [](float c) { return c > 0 && c < 1; };
        if (!fromIn.isAlongside || !fromOut.isAlongside || !isPartial(inCoverage) || !isPartial(outCoverage))
            return std::max(inCoverage, outCoverage);
        const float cosine = (in.dx * out->dx + in.dy * out->dy) * in.inverseNorm * out->inverseNorm;
        if (std::abs(cosine) < std::sqrt(0.5f)) return inCoverage + outCoverage - inCoverage * outCoverage;
        // Across `in`, from the pixel's centre: the pixel spans -0.5…0.5, `in` a band around
        // its line and `out` one around its own, which lies at the side it is seen from.
        const float inCentre = -in.side(x, y);
        const float outCentre = cosine > 0 ? -out->side(x, y) : out->side(x, y);
        const auto within = [](float from, float to) {
            return std::max(0.0f, std::min(to, 0.5f) - std::max(from, -0.5f));
        };
        const float both = within(std::max(inCentre, outCentre) - h, std::min(inCentre, outCentre) + h);
        return std::clamp(within(inCentre - h, inCentre + h) + within(outCentre - h, outCentre + h) - both, 0.0f, 1.0f);
    }

    // A point to round, and its neighbours along the line that are rounded too, if any.
    struct Corner {
        QPointF at;
        const QPointF* before;
        const QPointF* after;
    };

    // Sets the pixels around a corner, where the segments `in` and `out` meet (`out` is missing
    // at an end), to the coverage of the union of their capsules, in place of what their sweeps
    // laid; a pixel nearer a rounded neighbour is left to that one.
    static void round(Accumulator& cells, const Corner& corner, double half, const Band& in,
                      const std::optional<Band>& out) {
        const float h = float(half);
        const float reach = h + 0.5f;
        const float cx = float(corner.at.x());
        const float cy = float(corner.at.y());
        const auto squared = [](float x, float y) { return x * x + y * y; };
        // The sweeps of a sharp bend overlap inside it as far as the two lines' edges cross, half
        // over the cosine of half the bend from the point: as far, at most, along each segment.
        float fromX = cx, toX = cx, fromY = cy, toY = cy;
        if (out) {
            const float cosine = (in.dx * out->dx + in.dy * out->dy) * std::sqrt(in.inverseLength * out->inverseLength);
            const float overlap = h / std::sqrt(std::max(0.5f * (1 + cosine), 1e-6f));
            const float inShare = std::min(1.0f, overlap * std::sqrt(in.inverseLength));
            const float outShare = std::min(1.0f, overlap * std::sqrt(out->inverseLength));
            for (const auto [x, y] : {std::pair(cx - in.dx * inShare, cy - in.dy * inShare),
                                      std::pair(cx + out->dx * outShare, cy + out->dy * outShare)}) {
                fromX = std::min(fromX, x);
                toX = std::max(toX, x);
                fromY = std::min(fromY, y);
                toY = std::max(toY, y);
            }
        }
        const int left = std::max(0, int(std::floor(fromX - reach)));
        const int right = std::min(cells.width - 1, int(std::floor(toX + reach)));
        const int top = std::max(0, int(std::floor(fromY - reach)));
        const int bottom = std::min(cells.height - 1, int(std::floor(toY + reach)));
        for (int y = top; y <= bottom; ++y) {
            const float py = float(y) + 0.5f;
            for (int x = left; x <= right; ++x) {
                const float px = float(x) + 0.5f;
                const float here = squared(px - cx, py - cy);
                // Ties go to the earlier point, so that no pixel is mended twice.
                if (corner.before && squared(px - float(corner.before->x()), py - float(corner.before->y())) <= here)
                    continue;
                if (corner.after && squared(px - float(corner.after->x()), py - float(corner.after->y())) < here)
                    continue;
                const float difference =
                    unionCoverage(px, py, h, in, out) - (in.laid(x, y) + (out ? out->laid(x, y) : 0));
                // Less than a blend can show would only leave the cell for the blend to visit.
                if (std::abs(difference) < 1.0f / 512) continue;
                cells.row(y)[x] += difference;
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
            // Rounding a bend may take back a little more than the sweeps laid.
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
