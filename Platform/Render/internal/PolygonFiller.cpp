#include "Platform/Render/internal/PolygonFiller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "Platform/Render/internal/Compositing.h"
#include "Platform/Render/internal/CoverageCells.h"
#include "Platform/Render/internal/ThinLineStroker.h"

namespace render {
namespace {

// One set of cells for every fill and stroke: the frame is painted on the main thread.
CoverageCells& accumulator() {
    static CoverageCells kept;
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
        if (isOpen && previous != start) edge(CoverageCells::Edge{previous.x(), previous.y(), start.x(), start.y()});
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
        edge(CoverageCells::Edge{previous.x(), previous.y(), point.x(), point.y()});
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

// The rule by which the winding summed along each row covers a pixel. A stroke's is non-zero:
// its outlines all wind the same way round.
enum class CellKind { nonZero, evenOdd };

float coverageOf(float winding, CellKind kind) {
    const float w = std::abs(winding);
    if (w <= 1) return w;
    if (kind != CellKind::evenOdd) return 1;
    const float part = w - 2 * std::floor(w * 0.5f);
    return part > 1 ? 2 - part : part;
}

// `color` scaled by each coverage of 0…255: made again only when a fill or stroke's colour
// differs from the last one's (a map draws its layers of lines in a few colours).
const std::array<std::uint32_t, 256>& shadesOf(std::uint32_t color) {
    static std::array<std::uint32_t, 256> shades{};  // of no colour at first
    static std::uint32_t shadesColor = 0;
    if (shadesColor != color) {
        for (std::uint32_t factor = 0; factor < 256; ++factor) shades[factor] = Compositing::scaled(color, factor);
        shadesColor = color;
    }
    return shades;
}

// Sums each row's cells into coverage, lays the colour over the target by it, and zeroes
// the cells again.
template <CellKind kind>
void blend(QImage& target, const QRect& drawn, CoverageCells& cells, std::uint32_t color) {
    const bool isOpaque = (color >> 24) == 255;
    const std::array<std::uint32_t, 256>& shades = shadesOf(color);
    std::uint8_t* const bits = target.bits();
    const qsizetype bytesPerLine = target.bytesPerLine();
    const auto lineAt = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(bits + (drawn.top() + y) * bytesPerLine) + drawn.left();
    };
    for (int y = 0; y < drawn.height(); ++y) {
        if (!cells.isTouched(y)) continue;
        auto* line = lineAt(y);
        // The pixels the next row blends, asked for ahead: they are seldom near what was read.
        if (y + 1 < drawn.height()) cells.forEachTouched(y + 1, [&](int x) { __builtin_prefetch(lineAt(y + 1) + x); });
        float* row = cells.row(y);
        float winding = 0;
        const auto coverageAt = [&](int x) {
            winding += row[x];
            return coverageOf(winding, kind);
        };
        const int end = drawn.width() - 1;
        int x = cells.nextTouched(y, 0, end);
        while (x <= end) {
            const float covered = coverageAt(x);
            // A run of whole winding ends at the next cell an edge touched.
            if (covered >= 0.999f) {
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
            line[x] = Compositing::over(shades[factor], line[x]);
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
    CoverageCells& cells = accumulator();
    cells.reset(drawn.width(), drawn.height());
    const Mapping toCells(transform * QTransform::fromTranslate(-drawn.left(), -drawn.top()));
    forEachEdge(path, toCells, [&cells](const CoverageCells::Edge& e) { cells.edge(e); });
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
    CoverageCells& cells = accumulator();
    cells.reset(drawn.width(), drawn.height());
    const Mapping toCells(transform * QTransform::fromTranslate(-drawn.left(), -drawn.top()));
    ThinLineStroker stroker(cells, width / 2);
    forEachPolyline(path, toCells, [&stroker](const std::vector<QPointF>& points) { stroker.stroke(points); });
    blend<CellKind::nonZero>(target, drawn, cells, color);
}

}  // namespace render
