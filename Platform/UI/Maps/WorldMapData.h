#pragma once

// ui::WorldMapData: the world a map view draws, read from the Natural Earth 1:50m layers that
// the system's map data package installs (land, lakes, glaciers, urban areas, rivers, country
// borders), projected into the Web Mercator square and prepared once: each ring or line is
// kept at several levels of detail (simplified for the scale it is drawn at) with its bounds,
// so a frame only visits what it shows at the detail it needs.
//
//   const ui::WorldMapLoad& world = ui::WorldMapData::installed();
//   if (!world) show(world.error().message());
//
// Loading reads untrusted files: a missing file or folder, one that cannot be read or does not
// parse, fails with a WorldMapError naming the file; nothing is drawn from a partial world.
// Main actor only; the installed world is read once per process and kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Result.h"

namespace ui {

enum class WorldMapLayer : std::uint8_t { land, lakes, glaciers, urbanAreas, rivers, borders };
inline constexpr std::array<WorldMapLayer, 6> allWorldMapLayers{WorldMapLayer::land,     WorldMapLayer::lakes,
                                                                WorldMapLayer::glaciers, WorldMapLayer::urbanAreas,
                                                                WorldMapLayer::rivers,   WorldMapLayer::borders};

struct WorldMapError {
    enum class Kind : std::uint8_t { notInstalled, damaged };
    Kind kind = Kind::notInstalled;
    std::string file;    // the file (or folder) at fault
    std::string detail;  // readable, English: what was wrong with it
    // "<file>: <detail>".
    std::string message() const;
};

class WorldMapData;
using WorldMapLoad = fnd::Result<std::shared_ptr<const WorldMapData>, WorldMapError>;

class WorldMapData {
public:
    // Levels 0…7 are simplified for a world 256 × 2^level points wide; the last holds every point.
    static constexpr int levelCount = 9;

    // A ring or line: its bounds in the square and its points in a level's coordinates.
    struct Ring {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        std::uint32_t offset = 0;  // index of its first x in `coordinates`
        std::uint32_t count = 0;   // number of points
        bool isHole = false;       // an inner boundary of the area ring before it
    };
    struct Level {
        std::vector<float> coordinates;  // x, y interleaved
        std::vector<Ring> rings;
    };
    struct Layer {
        bool isArea = true;  // filled rings (with holes) rather than lines
        std::array<Level, levelCount> levels;
    };

    // The layer's file name ("ne_50m_land.pn2"...).
    static const char* fileName(WorldMapLayer layer);
    // The folders looked in, in order: "marble/data/naturalearth" under each of $XDG_DATA_DIRS
    // (by default /usr/local/share and /usr/share).
    static std::vector<std::string> searchFolders();
    // Reads every layer from `folder`.
    static WorldMapLoad load(const std::string& folder);
    // The world from the first search folder holding the land layer, read on first use;
    // notInstalled when no folder holds it.
    static const WorldMapLoad& installed();

    // The level of detail for a map drawn at `scale` points per unit of the square: the one
    // whose world width is nearest on a logarithmic scale.
    static int levelFor(double scale);

    const Layer& layer(WorldMapLayer which) const { return layers_[static_cast<std::size_t>(which)]; }
    // Points of every layer at full detail.
    std::size_t pointCount() const { return pointCount_; }

private:
    std::array<Layer, allWorldMapLayers.size()> layers_;
    std::size_t pointCount_ = 0;
};

// The environment's world for map views: none (the default) means the installed world.
struct WorldMapKey {
    using Value = std::shared_ptr<const WorldMapLoad>;
    static Value defaultValue() { return nullptr; }
};

}  // namespace ui
