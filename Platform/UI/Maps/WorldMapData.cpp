/*
 * Finds the map data folder, reads its layer files and turns them into projected rings and lines
 * at several levels of detail. The bytes of each file go through the parser into prepare, which
 * projects the points once at full detail and derives each coarser level from the next finer one.
 * The first layer that fails ends the load with an error, so a returned world has all its layers.
 * The installed world is loaded on first request, and the result is kept whether it succeeded or
 * not.
 */
#include "Platform/UI/Maps/WorldMapData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Platform/Foundation/Files.h"
#include "Platform/UI/Maps/WebMercator.h"
#include "Platform/UI/Maps/internal/Pn2Reader.h"
#include "Platform/UI/Maps/internal/Simplify.h"

namespace ui {

namespace {

// Far above the largest layer (about 250 kB): a bigger file is not one of ours.
constexpr std::uint64_t maximumFileBytes = 32u << 20;
// Just over half a point at the scale a level is drawn at: finer detail would not show.
constexpr double toleranceInPoints = 0.6;

// In units of the square: level 0 allows 0.6 / 256, about 0.0023, and each further level half as
// much as the one before.
double levelTolerance(int level) { return toleranceInPoints / (256.0 * std::ldexp(1.0, level)); }

bool isAreaLayer(WorldMapLayer layer) { return layer != WorldMapLayer::rivers && layer != WorldMapLayer::borders; }

// The coarsest level a layer shows at: towns are specks on a map of the whole world.
int firstLevel(WorldMapLayer layer) { return layer == WorldMapLayer::urbanAreas ? 4 : 0; }

// Rings whose bounds are smaller than this many tolerances either way vanish at a level.
constexpr double smallestRing = 2.5;

using Kind = detail::Pn2Record::Kind;

// The records a layer draws: rings of an area layer, lines of a line layer.
bool belongs(const detail::Pn2Record& record, bool isArea) {
    // Three points are the least that enclose an area, two the least that make a line; shorter
    // records are dropped here, so addRing gets at least one point.
    if (isArea) return record.kind != Kind::lineString && record.points.size() >= 3;
    return record.points.size() >= 2;
}

// Needs at least one point, since the bounds start from the first. `xy` must not point into the
// same level's coordinates, because the insertion below may reallocate them.
void addRing(WorldMapData::Level& level, const float* xy, std::size_t count, bool isHole) {
    WorldMapData::Ring ring;
    ring.isHole = isHole;
    // Taken before the points are appended, so it is the index where they will start.
    ring.offset = static_cast<std::uint32_t>(level.coordinates.size());
    ring.count = static_cast<std::uint32_t>(count);
    ring.minX = ring.maxX = xy[0];
    ring.minY = ring.maxY = xy[1];
    for (std::size_t i = 1; i < count; ++i) {
        ring.minX = std::min(ring.minX, xy[2 * i]);
        ring.maxX = std::max(ring.maxX, xy[2 * i]);
        ring.minY = std::min(ring.minY, xy[2 * i + 1]);
        ring.maxY = std::max(ring.maxY, xy[2 * i + 1]);
    }
    level.coordinates.insert(level.coordinates.end(), xy, xy + 2 * count);
    level.rings.push_back(ring);
}

// Fills the last level from the file, then works down to `coarsest`; levels below that stay empty,
// so urban areas have no rings at levels 0 to 3.
WorldMapData::Layer prepare(const detail::Pn2File& file, bool isArea, int coarsest) {
    WorldMapData::Layer layer;
    layer.isArea = isArea;
    WorldMapData::Level& full = layer.levels[WorldMapData::levelCount - 1];
    full.coordinates.reserve(2 * file.pointCount);
    std::vector<float> xy;
    for (const detail::Pn2Record& record : file.records) {
        if (!belongs(record, isArea)) continue;
        xy.clear();
        for (const detail::Pn2Point& point : record.points) {
            // The division gives the degrees that the projection takes: a stored 5400 becomes 45.
            const Point projected = WebMercator::project({point.latitude / 120.0, point.longitude / 120.0});
            xy.insert(xy.end(), {float(projected.x), float(projected.y)});
        }
        addRing(full, xy.data(), record.points.size(), isArea && record.kind == Kind::innerBoundary);
    }
    // Each coarser level simplifies the one above it; rings smaller than the tolerance vanish.
    std::vector<float> kept;
    // The order matters: each pass reads the level filled just before it, so a ring dropped at one
    // level is missing from all coarser ones as well.
    for (int index = WorldMapData::levelCount - 2; index >= coarsest; --index) {
        const WorldMapData::Level& finer = layer.levels[index + 1];
        WorldMapData::Level& level = layer.levels[index];
        const double tolerance = levelTolerance(index);
        for (const WorldMapData::Ring& ring : finer.rings) {
            // Both sides must be small for a ring to go, so a long thin one stays. The limit is
            // 2.5 × 0.6 = 1.5 points at the level's nominal scale.
            if (ring.maxX - ring.minX < smallestRing * tolerance && ring.maxY - ring.minY < smallestRing * tolerance)
                continue;
            kept.clear();
            detail::simplify(finer.coordinates.data() + ring.offset, ring.count, tolerance, isArea, kept);
            // `kept` holds two floats per point, hence the halving; what simplification leaves too
            // short to draw is dropped.
            if (kept.size() / 2 < (isArea ? 3u : 2u)) continue;
            addRing(level, kept.data(), kept.size() / 2, ring.isHole);
        }
    }
    return layer;
}

}  // namespace

std::string WorldMapError::message() const { return file + ": " + detail; }

const char* WorldMapData::fileName(WorldMapLayer layer) {
    switch (layer) {
        case WorldMapLayer::land: return "ne_50m_land.pn2";
        case WorldMapLayer::lakes: return "ne_50m_lakes.pn2";
        case WorldMapLayer::glaciers: return "ne_50m_glaciated_areas.pn2";
        case WorldMapLayer::urbanAreas: return "ne_50m_urban_areas.pn2";
        case WorldMapLayer::rivers: return "ne_50m_rivers_lake_centerlines.pn2";
        case WorldMapLayer::borders: return "ne_50m_admin_0_boundary_lines_land.pn2";
    }
    return "";
}

std::vector<std::string> WorldMapData::searchFolders() {
    const char* variable = std::getenv("XDG_DATA_DIRS");
    const std::string list = variable && *variable ? variable : "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    std::size_t start = 0;
    // When no colon is left, `end` becomes the list's length and `start` then passes it, which
    // ends the loop after the last entry. An empty list or a trailing colon yields an empty entry,
    // skipped below.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        std::string entry = list.substr(start, end - start);
        // Relative entries are invalid in the variable and would depend on the working folder.
        if (!entry.empty() && entry.front() == '/') {
            // "/usr/share/" and "/usr/share" thus give the same folder, without a doubled slash.
            if (entry.back() == '/') entry.pop_back();
            folders.push_back(entry + "/marble/data/naturalearth");
        }
        start = end + 1;
    }
    return folders;
}

WorldMapLoad WorldMapData::load(const std::string& folder) {
    auto data = std::make_shared<WorldMapData>();
    for (WorldMapLayer which : allWorldMapLayers) {
        const std::string path = folder + "/" + fileName(which);
        auto bytes = fnd::Files::readAll(path, maximumFileBytes);
        if (!bytes) {
            // Only a file that was not found counts as not installed; any other failure to read it
            // is reported as damaged, with the reader's own message.
            const bool isMissing = bytes.error().kind == fnd::FileError::Kind::notFound;
            return WorldMapError{isMissing ? WorldMapError::Kind::notInstalled : WorldMapError::Kind::damaged, path,
                                 isMissing ? "the file is missing" : bytes.error().message};
        }
        auto file = detail::readPn2(*bytes);
        if (!file)
            return WorldMapError{WorldMapError::Kind::damaged, path,
                                 file.error().reason + " (byte " + std::to_string(file.error().offset) + ")"};
        Layer& layer = data->layers_[static_cast<std::size_t>(which)];
        layer = prepare(*file, isAreaLayer(which), firstLevel(which));
        // Counts the full level only, at two floats per point, so the simplified copies do not add
        // to the total.
        data->pointCount_ += layer.levels[levelCount - 1].coordinates.size() / 2;
    }
    return std::shared_ptr<const WorldMapData>(std::move(data));
}

const WorldMapLoad& WorldMapData::installed() {
    // The static is initialised once, so a failure is kept too: data installed later is not
    // noticed until the process restarts.
    static const WorldMapLoad world = [] {
        const std::vector<std::string> folders = searchFolders();
        // The first folder with a land file decides: if another layer is missing there, load's
        // error is returned and later folders are not tried.
        for (const std::string& folder : folders)
            if (fnd::Files::exists(folder + "/" + fileName(WorldMapLayer::land))) return load(folder);
        return WorldMapLoad(WorldMapError{WorldMapError::Kind::notInstalled, folders.empty() ? "" : folders.back(),
                                          "no world map data is installed (Debian package marble-qt-data)"});
    }();
    return world;
}

int WorldMapData::levelFor(double scale) {
    // Written as a negation so that a NaN scale also ends at level 0 and never reaches the
    // logarithm.
    if (!(scale > 256)) return 0;
    // The nearest level: its tolerance is then at most 1.4 times its nominal size in points.
    const int level = static_cast<int>(std::lround(std::log2(scale / 256)));
    // A scale of 1000 gives log2(3.9) ≈ 1.97, so level 2; from about 46,341 points per unit the
    // full detail is used.
    return std::clamp(level, 0, levelCount - 1);
}

}  // namespace ui
