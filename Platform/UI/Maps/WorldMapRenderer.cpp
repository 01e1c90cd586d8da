#include "Platform/UI/Maps/WorldMapRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "Platform/UI/GraphicsContext.h"
#include "Platform/UI/Maps/MapViewport.h"
#include "Platform/UI/Maps/WorldMapData.h"
#include "Platform/UI/Maps/internal/Clip.h"
#include "Platform/UI/Path.h"

namespace ui {

namespace {

// How far beyond the view's edges geometry is kept, so line ends and joins never show.
constexpr double viewMargin = 8;
// At most this many copies of the world side by side (a view zoomed far out).
constexpr int maximumWorldCopies = 4;
// Small areas are gathered into one path per tile of the view this many points wide: the
// rasteriser's cost grows with the extent of a path and with the number of paths, so neither
// one path for the whole layer nor one per islet is cheap.
constexpr double tileSide = 160;
// Areas narrower and lower than this (points) would not show.
constexpr double smallestArea = 0.6;

struct Bounds {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    void add(Point p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

Bounds boundsOf(const std::array<Point, 4>& quad) {
    Bounds b;
    for (const Point& p : quad) b.add(p);
    return b;
}

class LayerPainter {
public:
    LayerPainter(const MapViewport& viewport, int level, WorldMapDrawing& drawing)
        : viewport_(viewport),
          quad_(viewport.footprint(viewMargin)),
          clip_(quad_),
          bounds_(boundsOf(quad_)),
          level_(level),
          drawing_(drawing),
          columns_(std::max(1, static_cast<int>(std::ceil(viewport.size().width / tileSide)))),
          rows_(std::max(1, static_cast<int>(std::ceil(viewport.size().height / tileSide)))) {}

    // The layer's rings in view, projected and handed to `draw`: small areas (each with its
    // holes) and lines gathered by tile, larger ones on their own.
    void paths(const WorldMapData::Layer& layer, const std::function<void(const Path&)>& draw) {
        tiles_.assign(static_cast<std::size_t>(columns_ * rows_), Path());
        Path feature;
        Bounds featureBounds;
        const auto flush = [&] {
            if (feature.isEmpty()) return;
            place(feature, featureBounds, draw);
            feature = Path();
            featureBounds = Bounds();
        };
        const WorldMapData::Level& level = layer.levels[level_];
        const int firstCopy = static_cast<int>(std::floor(bounds_.minX));
        const int lastCopy = std::min(static_cast<int>(std::floor(bounds_.maxX)), firstCopy + maximumWorldCopies - 1);
        for (int copy = firstCopy; copy <= lastCopy; ++copy)
            for (const WorldMapData::Ring& ring : level.rings) {
                if (ring.minX + copy > bounds_.maxX || ring.maxX + copy < bounds_.minX || ring.minY > bounds_.maxY ||
                    ring.maxY < bounds_.minY)
                    continue;
                if (!ring.isHole) flush();
                add(feature, featureBounds, level.coordinates.data() + ring.offset, ring, copy, layer.isArea);
            }
        flush();
        for (const Path& tile : tiles_)
            if (!tile.isEmpty()) draw(tile);
    }

private:
    void place(const Path& feature, const Bounds& bounds, const std::function<void(const Path&)>& draw) {
        if (bounds.width() < smallestArea && bounds.height() < smallestArea) return;
        if (bounds.width() > tileSide || bounds.height() > tileSide) return draw(feature);
        const int column = std::clamp(static_cast<int>((bounds.minX + bounds.maxX) / 2 / tileSide), 0, columns_ - 1);
        const int row = std::clamp(static_cast<int>((bounds.minY + bounds.maxY) / 2 / tileSide), 0, rows_ - 1);
        tiles_[static_cast<std::size_t>(row * columns_ + column)].addPath(feature);
    }

    void add(Path& path, Bounds& bounds, const float* xy, const WorldMapData::Ring& ring, int copy, bool isArea) {
        ++drawing_.rings;
        points_.resize(ring.count);
        for (std::uint32_t i = 0; i < ring.count; ++i) points_[i] = {double(xy[2 * i]) + copy, double(xy[2 * i + 1])};
        if (isInside(ring, copy)) return addProjected(path, bounds, points_, isArea);
        if (isArea) {
            clip_.clipRing(points_, clipped_, scratch_);
            if (!clipped_.empty()) addProjected(path, bounds, clipped_, true);
            return;
        }
        pieces_.clear();
        clip_.clipLine(points_, pieces_);
        for (const auto& piece : pieces_) addProjected(path, bounds, piece, false);
    }

    bool isInside(const WorldMapData::Ring& ring, int copy) const {
        return clip_.contains({ring.minX + copy, ring.minY}) && clip_.contains({ring.maxX + copy, ring.minY}) &&
               clip_.contains({ring.maxX + copy, ring.maxY}) && clip_.contains({ring.minX + copy, ring.maxY});
    }

    void addProjected(Path& path, Bounds& bounds, const std::vector<Point>& points, bool isClosed) {
        drawing_.points += points.size();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point p = viewport_.project(points[i]);
            bounds.add(p);
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        if (isClosed) path.closeSubpath();
    }

    const MapViewport& viewport_;
    std::array<Point, 4> quad_;
    detail::ConvexClip clip_;
    Bounds bounds_;
    int level_;
    WorldMapDrawing& drawing_;
    int columns_;
    int rows_;
    std::vector<Path> tiles_;
    std::vector<Point> points_, clipped_, scratch_;
    std::vector<std::vector<Point>> pieces_;
};

}  // namespace

WorldMapDrawing WorldMapRenderer::draw(GraphicsContext& context, const WorldMapData* world, const MapViewport& viewport,
                                       const MapColors& colors) {
    WorldMapDrawing drawing;
    const Size size = context.size();
    context.fill(Path(Rect(0, 0, size.width, size.height)), colors.water);
    if (!world) return drawing;
    drawing.level = WorldMapData::levelFor(viewport.scale());
    LayerPainter painter(viewport, drawing.level, drawing);
    const FillStyle evenOdd{.isEvenOdd = true};
    const auto fill = [&](WorldMapLayer layer, const Color& color) {
        painter.paths(world->layer(layer), [&](const Path& path) { context.fill(path, color, evenOdd); });
    };
    // Lines grow a little as the map comes closer, as printed maps of larger scale draw them.
    const double lineWidth = std::clamp(0.5 + 0.12 * drawing.level, 0.5, 1.5);
    const auto stroke = [&](WorldMapLayer layer, const Color& color, double width) {
        const StrokeStyle style{.lineWidth = width, .lineCap = LineCap::round, .lineJoin = LineJoin::round};
        painter.paths(world->layer(layer), [&](const Path& path) { context.stroke(path, color, style); });
    };
    fill(WorldMapLayer::land, colors.land);
    fill(WorldMapLayer::glaciers, colors.glacier);
    fill(WorldMapLayer::urbanAreas, colors.urban);
    fill(WorldMapLayer::lakes, colors.water);
    stroke(WorldMapLayer::rivers, colors.river, lineWidth);
    stroke(WorldMapLayer::borders, colors.border, lineWidth * 0.9);
    return drawing;
}

}  // namespace ui
