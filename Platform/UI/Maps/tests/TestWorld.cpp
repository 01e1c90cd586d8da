/*
 * Builds a throwaway world folder that the real loader can read. The constructor first gives every
 * layer a valid file without records, then overwrites land, and lakes and rivers if there is an
 * island to put them on. Tests may then replace or remove single files; load() reads the folder as
 * it stands at that moment, so such changes must come before it. The destructor removes the
 * folder.
 */
#include "TestWorld.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"
#include "Pn2Bytes.h"

namespace test_world {

namespace {

// Six bytes: version 2, no records, no colour index.
std::string empty() {
    pn2_bytes::Writer w;
    w.header(0);
    return w.bytes();
}

}  // namespace

// Failures are added without ending the test, because the fatal assertions of GoogleTest cannot be
// used in a constructor.
Folder::Folder(const std::vector<Island>& islands) {
    auto made = fnd::Files::makeTemporaryDirectory("pelyx-world-");
    if (!made) ADD_FAILURE() << made.error().message;
    path_ = made.valueOr(std::string());
    for (ui::WorldMapLayer layer : ui::allWorldMapLayers) write(layer, empty());
    pn2_bytes::Writer land;
    land.header(std::uint32_t(islands.size()));
    std::uint32_t id = 1;
    for (const Island& island : islands)
        land.ring(2, id++, pn2_bytes::square(island.latitude, island.longitude, island.degrees));
    write(ui::WorldMapLayer::land, land.bytes());
    if (!islands.empty()) {
        // Only the first island gets water. For (0, 0) of 10 degrees the lake is 2 degrees wide
        // and the river runs from (0, -600), the middle of the western edge, to (300, 0).
        const Island& first = islands.front();
        pn2_bytes::Writer lakes;
        lakes.header(1).ring(2, 1, pn2_bytes::square(first.latitude, first.longitude, first.degrees / 5));
        write(ui::WorldMapLayer::lakes, lakes.bytes());
        pn2_bytes::Writer rivers;
        rivers.header(1).ring(0, 1,
                              {{int(first.latitude * 120), int((first.longitude - first.degrees / 2) * 120)},
                               {int((first.latitude + first.degrees / 4) * 120), int(first.longitude * 120)}});
        write(ui::WorldMapLayer::rivers, rivers.bytes());
    }
}

Folder::~Folder() {
    // The path is empty when the folder could not be made; then there is nothing to remove.
    if (!path_.empty()) (void)fnd::Files::remove(path_);
}

void Folder::write(ui::WorldMapLayer layer, const std::string& bytes) const {
    const auto written = fnd::Files::writeAtomically(path_ + "/" + ui::WorldMapData::fileName(layer), bytes);
    if (!written) ADD_FAILURE() << written.error().message;
}

void Folder::remove(ui::WorldMapLayer layer) const {
    (void)fnd::Files::remove(path_ + "/" + ui::WorldMapData::fileName(layer));
}

std::shared_ptr<const ui::WorldMapLoad> Folder::load() const {
    return std::make_shared<const ui::WorldMapLoad>(ui::WorldMapData::load(path_));
}

// The order matters: the lake and river go on the first island, and the tests expect it as the
// first land ring.
std::vector<Island> sampleIslands() { return {{0, 0, 10}, {48, 2, 4}, {-30, 150, 20}}; }

}  // namespace test_world
