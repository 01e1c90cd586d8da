#pragma once

// A small world written as the system's files into a fresh temporary folder: square islands
// in the land layer, a lake, a river and a border, and empty glacier and urban layers.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/Maps/WorldMapData.h"

namespace test_world {

struct Island {
    double latitude;
    double longitude;
    double degrees;  // side
};

// The folder (removed when the returned holder goes).
class Folder {
public:
    explicit Folder(const std::vector<Island>& islands);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& path() const { return path_; }
    // Replaces one layer's file with these bytes.
    void write(ui::WorldMapLayer layer, const std::string& bytes) const;
    void remove(ui::WorldMapLayer layer) const;
    // The folder loaded, for a map view's environment.
    std::shared_ptr<const ui::WorldMapLoad> load() const;

private:
    std::string path_;
};

// Islands at (0, 0) of 10°, at (48, 2) of 4° and at (−30, 150) of 20°.
std::vector<Island> sampleIslands();

}  // namespace test_world
