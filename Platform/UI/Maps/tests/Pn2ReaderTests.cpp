// The world files are untrusted input: every rule of the format is checked, and any damage
// rejects the whole file with the place it was found.

#include "Platform/UI/Maps/internal/Pn2Reader.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"
#include "Platform/UI/Maps/WorldMapData.h"
#include "Pn2Bytes.h"

namespace {

using ui::detail::Pn2Record;
using ui::detail::readPn2;

// Two ways of writing geometry meet in one file here: plain rings with relative nodes, and a
// multi-geometry whose members come back as records of their own. The bytes are written by hand
// where Writer::ring has no room for a colour index or relative nodes.
TEST(Pn2Reader, ReadsRingsRelativeNodesColoursAndMultiGeometryMembers) {
    pn2_bytes::Writer w;
    // The 4 counts rings, not entries: the outer boundary, its hole and the two lines. The
    // multi-geometry that holds the lines is not counted and yields no record itself.
    w.header(4, true);
    // An outer boundary with a colour index, one absolute node followed by two relative ones
    // (both relative to the absolute node), then two more absolute nodes.
    w.u8(2).u32(7).u8(3).u32(3);
    // The 2 after the first position is its number of relative nodes. Their offsets give (100+1,
    // -200-1) = (101, -201) and (100+5, -200+4) = (105, -196); chaining them would give (106,
    // -197) for the second instead.
    w.i16(100).i16(-200).i16(2).i8(1).i8(-1).i8(5).i8(4);
    w.node(110, -190).node(120, -180);
    // Its hole: the same id, so no colour index.
    w.ring(3, 7, {{101, -199}, {102, -198}, {103, -199}});
    // A multi-geometry of two lines, with a new id (a colour index) and members without one.
    w.u8(4).u32(9).u8(5).u8(2);
    // Each member repeats the id 9 of the multi-geometry, so the reader must take colour 5 from
    // there and expect no index byte here.
    w.u8(0).u32(9).u32(2).node(0, 0).node(10, 10);
    w.u8(0).u32(9).u32(2).node(20, 20).node(30, 30);

    const auto file = readPn2(w.bytes());
    // The assertion has to stop the test, since the lines below read the value that only a
    // successful result holds.
    ASSERT_TRUE(file.ok()) << file.error().reason;
    ASSERT_EQ(file->records.size(), 4u);
    EXPECT_TRUE(file->hasColorIndex);
    const Pn2Record& outer = file->records[0];
    EXPECT_EQ(outer.kind, Pn2Record::Kind::outerBoundary);
    EXPECT_EQ(outer.colorIndex, 3);
    const std::vector<ui::detail::Pn2Point> expected{{100, -200}, {101, -201}, {105, -196}, {110, -190}, {120, -180}};
    EXPECT_EQ(outer.points, expected);
    EXPECT_EQ(file->records[1].kind, Pn2Record::Kind::innerBoundary);
    EXPECT_EQ(file->records[1].colorIndex, 3);
    EXPECT_EQ(file->records[2].kind, Pn2Record::Kind::lineString);
    EXPECT_EQ(file->records[2].colorIndex, 5);
    EXPECT_EQ(file->records[3].points.back(), (ui::detail::Pn2Point{30, 30}));
    // Relative nodes count as points: the outer ring announces 3 absolute nodes but gives 5
    // points, for 12 in all.
    EXPECT_EQ(file->pointCount, 5u + 3 + 2 + 2);
}

// One broken file and the reason expected for it. The name becomes the end of a test's name, so it
// must be unique and hold only letters, digits or underscores.
struct DamageCase {
    const char* name;
    std::string bytes;
    const char* reason;  // a part of the reason given
};

// A valid file of 33 bytes to cut: 6 of header, 9 of ring head (kind, id, node count) and 3 nodes
// of 6 bytes each.
pn2_bytes::Writer oneRing() {
    pn2_bytes::Writer w;
    w.header(1).ring(2, 1, {{0, 0}, {10, 0}, {10, 10}});
    return w;
}

// Each case breaks one rule and keeps the rest of the file valid as far as it can, so that the
// expected reason can come only from that rule. The cuts of the good file end inside the record
// count (3 bytes), inside the ring head (9) and one byte short of the last node (32).
std::vector<DamageCase> damageCases() {
    const pn2_bytes::Writer good = oneRing();
    std::vector<DamageCase> cases{
        {"empty", "", "header"},
        {"headerCut", good.cut(3), "header"},
        {"lastNodeCut", good.cut(good.bytes().size() - 1), "more nodes"},
        {"ringCountCut", good.cut(9), "more rings"},
    };
    pn2_bytes::Writer version;
    version.u8(3).u32(0).u8(0);
    cases.push_back({"unknownVersion", version.bytes(), "version 3"});
    // 90 degrees is 90 * 120 = 10800, so 10801 is the first latitude past the pole.
    pn2_bytes::Writer latitude;
    latitude.header(1).ring(1, 1, {{10801, 0}, {0, 0}, {1, 1}});
    cases.push_back({"latitudeOutOfRange", latitude.bytes(), "outside the world"});
    // The absolute node is in range at 10790; only the sum with its relative node, 10790 + 20 =
    // 10810, passes 10800. The range must therefore be checked after adding.
    pn2_bytes::Writer relative;
    relative.header(1).u8(0).u32(1).u32(1).i16(10790).i16(0).i16(1).i8(20).i8(0);
    cases.push_back({"relativeNodeOutOfRange", relative.bytes(), "outside the world"});
    pn2_bytes::Writer negative;
    negative.header(1).u8(0).u32(1).u32(1).i16(0).i16(0).i16(-1);
    cases.push_back({"negativeRelativeCount", negative.bytes(), "negative"});
    // The count claims 4294967295 nodes while 6 bytes follow, so it has to be refused by comparing
    // it with what is left of the file.
    pn2_bytes::Writer huge;
    huge.header(1).u8(0).u32(1).u32(0xFFFFFFFF).node(0, 0);
    cases.push_back({"nodeCountBeyondTheFile", huge.bytes(), "more nodes"});
    // 16777215 rings cannot fit in the 21 bytes after the header. In the next case two ring heads
    // of 9 bytes would fit in the same 21, so the shortage shows only once the first ring is read,
    // and a different reason is expected.
    pn2_bytes::Writer records;
    records.header(0xFFFFFF).ring(0, 1, {{0, 0}, {1, 1}});
    cases.push_back({"recordCountBeyondTheFile", records.bytes(), "more rings"});
    pn2_bytes::Writer fewer;
    fewer.header(2).ring(0, 1, {{0, 0}, {1, 1}});
    cases.push_back({"fewerRingsThanAnnounced", fewer.bytes(), "announces 2 rings"});
    pn2_bytes::Writer kind;
    kind.header(1).u8(5).u32(1).u32(0);
    cases.push_back({"unknownKind", kind.bytes(), "kind 5"});
    // The one member of this multi-geometry is again of kind 4, which is allowed only at the top
    // level.
    pn2_bytes::Writer nested;
    nested.header(1).u8(4).u32(1).u8(1).u8(4).u32(1).u32(0);
    cases.push_back({"nestedMultiGeometry", nested.bytes(), "multi-geometry"});
    // With no records announced, the flag value 2 is the only thing wrong.
    pn2_bytes::Writer flag;
    flag.u8(2).u32(0).u8(2);
    cases.push_back({"colourFlagNotBoolean", flag.bytes(), "colour index flag"});
    return cases;
}

class Pn2Damage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Pn2Damage, RejectsTheFileSayingWhy) {
    const auto file = readPn2(GetParam().bytes);
    ASSERT_FALSE(file.ok());
    EXPECT_NE(file.error().reason.find(GetParam().reason), std::string::npos) << file.error().reason;
    // The offset may equal the size, for damage found at the very end; for the empty file it can
    // only be 0.
    EXPECT_LE(file.error().offset, GetParam().bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, Pn2Damage, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The files the system installs parse to their last byte.
TEST(Pn2Reader, ReadsEveryInstalledLayer) {
    // Folders or layers that are not there are skipped, so the test also passes on a machine
    // without the data. An unreadable file ends the test, while one that fails to parse is
    // reported and the loop goes on.
    for (const std::string& folder : ui::WorldMapData::searchFolders()) {
        for (ui::WorldMapLayer layer : ui::allWorldMapLayers) {
            const std::string path = folder + "/" + ui::WorldMapData::fileName(layer);
            if (!fnd::Files::exists(path)) continue;
            const auto bytes = fnd::Files::readAll(path, 64u << 20);
            ASSERT_TRUE(bytes.ok()) << path;
            const auto file = readPn2(*bytes);
            EXPECT_TRUE(file.ok()) << path << ": " << (file.ok() ? "" : file.error().reason);
        }
    }
}

}  // namespace
