// Loading the world: every layer read and prepared at each level of detail, and a missing or
// damaged file refused with the file named.

#include "Platform/UI/Maps/WorldMapData.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "Pn2Bytes.h"
#include "TestWorld.h"

namespace {

using ui::WorldMapData;
using ui::WorldMapLayer;

TEST(WorldMapData, PreparesEveryLevelFromTheFiles) {
    const test_world::Folder folder(test_world::sampleIslands());
    const ui::WorldMapLoad world = WorldMapData::load(folder.path());
    ASSERT_TRUE(world.ok()) << world.error().message();
    const WorldMapData::Layer& land = world.value()->layer(WorldMapLayer::land);
    EXPECT_TRUE(land.isArea);
    EXPECT_FALSE(world.value()->layer(WorldMapLayer::rivers).isArea);
    const WorldMapData::Level& full = land.levels[WorldMapData::levelCount - 1];
    ASSERT_EQ(full.rings.size(), 3u);
    // The island at (0, 0), 10° wide, spans 10/360 of the square around its middle.
    EXPECT_NEAR(full.rings[0].minX, 0.5 - 5.0 / 360, 1e-6);
    EXPECT_NEAR(full.rings[0].maxX, 0.5 + 5.0 / 360, 1e-6);
    // At the coarsest level a world 256 points wide keeps the 10° and 20° islands (7 and 14
    // points) and their corners, and drops nothing it can show.
    for (int level = 0; level < WorldMapData::levelCount; ++level) {
        ASSERT_EQ(land.levels[level].rings.size(), 3u) << level;
        EXPECT_EQ(land.levels[level].rings[0].count, 4u) << level;
    }
    EXPECT_EQ(world.value()->pointCount(), 12u + 4 + 2);
}

TEST(WorldMapData, CoarseLevelsDropWhatIsTooSmallToSee) {
    // An island 0.02° wide is a tenth of a point on a world 256 points wide.
    const test_world::Folder folder({{10, 10, 0.02}});
    const ui::WorldMapLoad world = WorldMapData::load(folder.path());
    ASSERT_TRUE(world.ok());
    const WorldMapData::Layer& land = world.value()->layer(WorldMapLayer::land);
    EXPECT_TRUE(land.levels[0].rings.empty());
    EXPECT_EQ(land.levels[WorldMapData::levelCount - 1].rings.size(), 1u);
}

TEST(WorldMapData, ChoosesTheLevelForTheScale) {
    EXPECT_EQ(WorldMapData::levelFor(100), 0);
    EXPECT_EQ(WorldMapData::levelFor(256), 0);
    EXPECT_EQ(WorldMapData::levelFor(300), 0);  // nearer 256 than 512
    EXPECT_EQ(WorldMapData::levelFor(400), 1);
    EXPECT_EQ(WorldMapData::levelFor(256 * 128), 7);
    EXPECT_EQ(WorldMapData::levelFor(1e9), WorldMapData::levelCount - 1);
    EXPECT_EQ(WorldMapData::levelFor(NAN), 0);
}

TEST(WorldMapData, RefusesAMissingOrDamagedFileNamingIt) {
    const test_world::Folder folder(test_world::sampleIslands());
    folder.remove(WorldMapLayer::rivers);
    ui::WorldMapLoad world = WorldMapData::load(folder.path());
    ASSERT_FALSE(world.ok());
    EXPECT_EQ(world.error().kind, ui::WorldMapError::Kind::notInstalled);
    EXPECT_NE(world.error().message().find("ne_50m_rivers_lake_centerlines.pn2"), std::string::npos);

    pn2_bytes::Writer cut;
    cut.header(1).ring(0, 1, {{0, 0}, {1, 1}});
    folder.write(WorldMapLayer::rivers, cut.cut(cut.bytes().size() - 2));
    world = WorldMapData::load(folder.path());
    ASSERT_FALSE(world.ok());
    EXPECT_EQ(world.error().kind, ui::WorldMapError::Kind::damaged);
    EXPECT_NE(world.error().message().find("ne_50m_rivers_lake_centerlines.pn2: a ring announces more nodes"),
              std::string::npos)
        << world.error().message();

    EXPECT_FALSE(WorldMapData::load(folder.path() + "/nowhere").ok());
}

TEST(WorldMapData, LooksUnderEachDataFolderOfTheSystem) {
    const char* saved = std::getenv("XDG_DATA_DIRS");
    const std::string previous = saved ? saved : "";
    setenv("XDG_DATA_DIRS", "/opt/data/:relative:/usr/share", 1);
    const std::vector<std::string> expected{"/opt/data/marble/data/naturalearth",
                                            "/usr/share/marble/data/naturalearth"};
    EXPECT_EQ(WorldMapData::searchFolders(), expected);
    unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(WorldMapData::searchFolders().back(), "/usr/share/marble/data/naturalearth");
    if (saved) setenv("XDG_DATA_DIRS", previous.c_str(), 1);
}

}  // namespace
