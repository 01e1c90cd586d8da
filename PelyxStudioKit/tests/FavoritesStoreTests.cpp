/*
 * Exercises the favourites store against real files in a temporary folder. A store reads
 * favorites.json when opened, shows the known ids, and writes the file after a change, with the
 * previous contents going to a .bak file beside it. The tests therefore check two sides: the list
 * in memory, and the document decoded from disk. Opening a second store on the same folder stands
 * for a restart, while the shared accessor gives all users of a folder one store.
 */
#include "PelyxStudioKit/Stores/FavoritesStore.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"
#include "support/TemporaryFolder.h"

namespace {

using IDs = std::vector<std::string>;

// A compact file of unknown ids just under the limit: written indented, it would pass it.
std::string nearLimitCompact() {
    // Each id is written in 21 bytes: 18 characters, two quotes and a comma.
    FavoritesDocument document;
    // Whole division rounds down, and dropping two more ids leaves at least 42 bytes for the keys
    // and brackets around the list.
    const std::size_t count = FavoritesStore::maximumBytes / 21 - 2;
    // Counting from 100000 keeps each number at six digits, so each id has the same 18 characters
    // the size calculation relies on.
    for (std::size_t index = 0; index < count; ++index)
        document.componentIDs.push_back("pelyx-other-" + std::to_string(100'000 + index));
    const std::string text = fnd::writeJson(document.toJson()).value();
    // Checks the helper's own premise: compact it fits, indented it does not. If the format
    // changed, the damaged-file case using it would otherwise test nothing.
    EXPECT_LE(text.size(), static_cast<std::size_t>(FavoritesStore::maximumBytes));
    EXPECT_GT(fnd::writePrettyJson(document.toJson()).value().size(),
              static_cast<std::size_t>(FavoritesStore::maximumBytes));
    return text;
}

class FavoritesStoreTests : public ::testing::Test {
protected:
    std::string file() const { return folder.path("favorites.json"); }
    void writeFile(const std::string& contents) const { TemporaryFolder::write(file(), contents); }
    // Reads the folder afresh on each call, so it shows what a newly started program would load.
    FavoritesStore open() const { return FavoritesStore(folder.path()); }

    TemporaryFolder folder;
};

// Ids of components this kit does not know (another version's) are not shown, but every save
// keeps them, after the known ones, so a run of this version loses none of them. An id listed
// twice is one favourite: read once, where it first stands, so one press of the star removes it.
TEST_F(FavoritesStoreTests, LoadsEachKnownIdOnceInFileOrderAndKeepsUnknownOnesInTheFile) {
    const std::string contents =
        R"({"componentIDs": ["pelyx-card", "pelyx-gone", "pelyx-badge", "pelyx-card", "pelyx-new", "pelyx-gone"], "schemaVersion": 7})";
    writeFile(contents);
    {
        FavoritesStore store = open();
        EXPECT_EQ(store.componentIDs(), (IDs{"pelyx-card", "pelyx-badge"}));
        // Loading a readable file does not rewrite it, even with duplicates and unknown ids in it.
        // They are tidied only by the next save.
        EXPECT_EQ(TemporaryFolder::read(file()), contents);

        store.toggle("pelyx-card");
        EXPECT_EQ(store.componentIDs(), (IDs{"pelyx-badge"}));
        EXPECT_FALSE(store.contains("pelyx-card"));
        EXPECT_EQ(FavoritesDocument::decode(TemporaryFolder::read(file()))->componentIDs,
                  (IDs{"pelyx-badge", "pelyx-gone", "pelyx-new"}));
        // Adding puts the id at the end, so the card that stood first now follows the badge, as
        // the restarted store shows.
        store.toggle("pelyx-card");
    }
    FavoritesStore restarted = open();
    EXPECT_EQ(restarted.componentIDs(), (IDs{"pelyx-badge", "pelyx-card"}));
    // Moves the card from index 1 to the front, then the badge is removed. The unknown ids survive
    // this second run as well and still follow the known one.
    restarted.move({1}, 0);
    restarted.toggle("pelyx-badge");
    EXPECT_EQ(restarted.componentIDs(), (IDs{"pelyx-card"}));
    EXPECT_EQ(FavoritesDocument::decode(TemporaryFolder::read(file()))->componentIDs,
              (IDs{"pelyx-card", "pelyx-gone", "pelyx-new"}));
}

TEST_F(FavoritesStoreTests, ToggleTwiceRestoresTheListAndTheBackupHoldsTheStepBetween) {
    FavoritesStore store = open();
    store.toggle("pelyx-button");
    store.toggle("pelyx-button");
    EXPECT_TRUE(store.componentIDs().empty());
    // The second save moved the first one's contents to the backup, so the backup lists the button
    // while the main file lists nothing.
    EXPECT_EQ(FavoritesDocument::decode(TemporaryFolder::read(file() + ".bak"))->componentIDs, (IDs{"pelyx-button"}));
    EXPECT_EQ(FavoritesDocument::decode(TemporaryFolder::read(file()))->componentIDs, IDs{});
    const std::string written = TemporaryFolder::read(file());
    EXPECT_LT(written.find("componentIDs"), written.find("schemaVersion"));
}

TEST_F(FavoritesStoreTests, UnknownIdChangesAndWritesNothing) {
    FavoritesStore store = open();
    const auto before = store.notificationCount();
    store.toggle("pelyx-nothing");
    EXPECT_TRUE(store.componentIDs().empty());
    EXPECT_EQ(store.notificationCount(), before);
    // The folder starts without a file, so its absence proves that no save took place.
    EXPECT_FALSE(TemporaryFolder::exists(file()));
}

TEST_F(FavoritesStoreTests, MoveFollowsListReorderingRules) {
    const IDs start{"pelyx-button", "pelyx-card", "pelyx-badge", "pelyx-chart"};
    // The destination is a position in the list before anything is removed. Moving {0, 2} to 4
    // first leaves card and chart; two removed items stood before 4, so they go in at 4 - 2 = 2,
    // the end. Offsets outside the list are ignored, and a destination past the end means the end.
    const struct {
        std::set<std::size_t> offsets;
        std::size_t destination;
        IDs expected;
    } cases[] = {
        {{0}, 2, {"pelyx-card", "pelyx-button", "pelyx-badge", "pelyx-chart"}},
        {{3}, 0, {"pelyx-chart", "pelyx-button", "pelyx-card", "pelyx-badge"}},
        {{0, 2}, 4, {"pelyx-card", "pelyx-chart", "pelyx-button", "pelyx-badge"}},
        {{1, 3}, 1, {"pelyx-button", "pelyx-card", "pelyx-chart", "pelyx-badge"}},
        {{1}, 1, start},
        {{9}, 0, start},
        {{0}, 99, {"pelyx-card", "pelyx-badge", "pelyx-chart", "pelyx-button"}},
    };
    for (const auto& each : cases) {
        FavoritesStore store = open();
        // The cases share one folder, so each store opens with the previous case's result. Setting
        // the list gives every case the same start.
        store.setComponentIDs(start);
        store.move(each.offsets, each.destination);
        EXPECT_EQ(store.componentIDs(), each.expected) << each.destination;
        EXPECT_EQ(FavoritesDocument::decode(TemporaryFolder::read(file()))->componentIDs, each.expected);
    }
}

TEST_F(FavoritesStoreTests, DamagedFileFallsBackSilently) {
    // Each row is a main file the store must reject and the backup it may use instead: a missing
    // list, an id that is not text, one byte over the limit, and a wrong top-level type. Without a
    // usable backup the list is empty.
    const struct {
        std::string file;
        std::string backup;
        IDs expected;
    } cases[] = {
        {R"({"schemaVersion": 1})", R"({"componentIDs": ["pelyx-toggle"], "schemaVersion": 1})", {"pelyx-toggle"}},
        {R"({"componentIDs": [1], "schemaVersion": 1})", "", {}},
        {std::string(FavoritesStore::maximumBytes + 1, ' '), "", {}},
        {"[]", "not json either", {}},
        // Within the limit as a file, above it as the store would write it back: every save
        // would fail.
        {nearLimitCompact(), R"({"componentIDs": ["pelyx-card"], "schemaVersion": 1})", {"pelyx-card"}},
    };
    for (const auto& each : cases) {
        writeFile(each.file);
        // An empty backup text means no backup file at all. The one left by an earlier row must
        // go, or this row would load it.
        if (each.backup.empty())
            (void)fnd::Files::remove(file() + ".bak");
        else
            TemporaryFolder::write(file() + ".bak", each.backup);
        EXPECT_EQ(open().componentIDs(), each.expected);
        // Opening alone already replaces the rejected contents, without waiting for a change by
        // the user.
        EXPECT_NE(TemporaryFolder::read(file()), each.file);
    }
}

TEST_F(FavoritesStoreTests, SettingAnEqualListNotifiesNoOne) {
    FavoritesStore store = open();
    store.setComponentIDs({"pelyx-card"});
    // The first call is a real change and may notify, so the count is taken after it.
    const auto after = store.notificationCount();
    store.setComponentIDs({"pelyx-card"});
    EXPECT_EQ(store.notificationCount(), after);
    EXPECT_TRUE(store.contains("pelyx-card"));
    EXPECT_FALSE(store.contains("pelyx-badge"));
}

TEST_F(FavoritesStoreTests, WindowsOnOneFolderShareTheStoreAndKeepEachOthersChanges) {
    auto first = FavoritesStore::shared(folder.path());
    // The same folder spelled differently must give the same store, so paths are compared in a
    // normalised form.
    auto second = FavoritesStore::shared(folder.path() + "/./");
    EXPECT_EQ(first, second);
    first->toggle("pelyx-card");
    second->toggle("pelyx-badge");
    // Read back from disk, both changes are there. Two separate stores would each save their own
    // list, and the later save could drop the other's favourite.
    EXPECT_EQ(FavoritesStore(folder.path()).componentIDs(), (IDs{"pelyx-card", "pelyx-badge"}));

    TemporaryFolder other;
    EXPECT_NE(FavoritesStore::shared(other.path()), first);
}

}  // namespace
