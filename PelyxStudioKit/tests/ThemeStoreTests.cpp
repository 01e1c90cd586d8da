/*
 * Drives the theme library through its life on disk: a store reads themes.json when it is
 * constructed, and each change it accepts is written back before the call returns. Most tests
 * write a library or backup first, open a store on it, make changes, and open a second store to
 * see what a restart would find. The results are checked in the list in memory, in the bytes of
 * themes.json and its .bak, and in the recovery notice. The notice tells how the start or a save
 * went wrong, and names the file concerned. Refused changes must leave both the list and the file
 * as they were.
 */
#include "PelyxStudioKit/Stores/ThemeStore.h"

#include <sys/stat.h>

#include <functional>
#include <variant>

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxThemeCodec.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Json.h"
#include "support/BlockedWrites.h"
#include "support/ObeyedPermissions.h"
#include "support/TemporaryFolder.h"

namespace {

using Notice = ThemeStore::Notice;

// The id is passed on as given, since several tests need a theme with an id the store must refuse,
// such as "Not Valid".
PelyxTheme custom(const std::string& id, const std::string& name = "Custom") { return PelyxTheme(id, name); }

// The key and the version can be replaced to make libraries that are valid JSON but misspelt, of
// another schema, or with a version of the wrong type.
std::string libraryText(const std::vector<fnd::JsonValue>& entries, const std::string& key = "themes",
                        fnd::JsonValue version = 1) {
    return fnd::writeJson(fnd::JsonObject{{"schemaVersion", std::move(version)}, {key, fnd::JsonArray(entries)}})
        .value();
}

// Keeps the order of the list, so comparisons also check where a theme was put.
std::vector<std::string> ids(const std::vector<PelyxTheme>& themes) {
    std::vector<std::string> list;
    for (const PelyxTheme& theme : themes) list.push_back(theme.id.rawValue);
    return list;
}

// The reason of a refused change, none for a success.
std::optional<ThemeStoreError> refusal(const fnd::Result<void, ThemeStoreError>& result) {
    return result ? std::nullopt : std::optional<ThemeStoreError>(result.error());
}

// Each test gets an empty folder of its own, shared by the library, its backup and any copies kept
// aside.
class ThemeStoreTests : public ::testing::Test {
protected:
    std::string file() const { return folder.path("themes.json"); }
    // Each call reads the folder afresh, so a second call stands for a restart: it sees only what
    // earlier stores wrote to disk.
    ThemeStore open() const { return ThemeStore(folder.path()); }
    // Has to come before open(), because the store reads the library while it is constructed.
    void writeLibrary(const std::string& text) const { TemporaryFolder::write(file(), text); }

    TemporaryFolder folder;
};

TEST_F(ThemeStoreTests, SaveRefusesBuiltInIdsAndInvalidThemes) {
    ThemeStore store = open();
    EXPECT_EQ(refusal(store.saveTheme(custom("system"))), ThemeStoreError::builtin);
    // The ids of the example themes are reserved in the same way as those of the built-in ones.
    EXPECT_EQ(refusal(store.saveTheme(custom("example-ezan"))), ThemeStoreError::builtin);
    EXPECT_EQ(refusal(store.saveTheme(custom("Not Valid"))), ThemeStoreError::invalid);
    EXPECT_TRUE(store.customThemes().empty());
    // A refused save does not even create the library file.
    EXPECT_FALSE(TemporaryFolder::exists(file()));

    EXPECT_TRUE(store.saveTheme(custom("mine")));
    // Read from the file and not from the store, which shows that the save had reached the disk
    // when it returned.
    EXPECT_EQ(ids(ThemeStore::decodeLibrary(TemporaryFolder::read(file())).value().themes),
              std::vector<std::string>{"mine"});
}

TEST_F(ThemeStoreTests, FullLibraryRefusesNewIdsButReplacesInPlace) {
    std::vector<fnd::JsonValue> entries;
    // Written straight to the file, which fills the library to its limit of 200 themes without 200
    // saves.
    for (int index = 0; index < 200; ++index) entries.push_back(custom("theme-" + std::to_string(index)).toJson());
    writeLibrary(libraryText(entries));
    ThemeStore store = open();
    ASSERT_EQ(store.customThemes().size(), 200u);

    EXPECT_EQ(refusal(store.saveTheme(custom("one-more"))), ThemeStoreError::full);
    // A duplicate needs a new id, so it meets the same limit as a new theme.
    const auto copy = store.duplicate(store.customThemes()[0]);
    ASSERT_FALSE(copy.ok());
    EXPECT_EQ(copy.error(), ThemeStoreError::full);

    // An id already in the list takes no new place: the theme is replaced at index 7 and the count
    // stays 200.
    EXPECT_TRUE(store.saveTheme(custom("theme-7", "Renamed")));
    EXPECT_EQ(store.customThemes()[7].name, "Renamed");
    EXPECT_EQ(store.customThemes().size(), 200u);
}

// Eighty letters each carrying many combining accents pass the limit in characters; the store
// limits names in bytes too, so no run of imports can grow the library past what it reads back.
TEST_F(ThemeStoreTests, NamesLongInBytesAreRefusedAndNothingIsWritten) {
    std::string accented;
    for (int letter = 0; letter < 80; ++letter) {
        // One letter with its marks is 1 + 20 * 2 = 41 bytes, so the name has 80 letters but 3280
        // bytes, well over the 1024 allowed.
        accented += "e";
        for (int mark = 0; mark < 20; ++mark) accented += "\u0301";
    }
    ThemeStore store = open();
    ASSERT_TRUE(store.saveTheme(custom("kept")));
    const std::string before = TemporaryFolder::read(file());

    const auto imported = store.importTheme(PelyxThemeCodec::encode(custom("heavy", accented)).value());
    ASSERT_FALSE(imported.ok());
    // An import fails either with an error of the codec or with one of the store; the text decoded
    // well here, so it is the store's.
    EXPECT_EQ(imported.error(), ThemeImportError(ThemeStoreError::tooLarge));
    EXPECT_EQ(refusal(store.saveTheme(custom("heavy", accented))), ThemeStoreError::tooLarge);
    EXPECT_EQ(ids(store.customThemes()), std::vector<std::string>{"kept"});
    EXPECT_EQ(TemporaryFolder::read(file()), before);

    // 24 accented letters and 40 plain ones: 64 characters in exactly 1024 bytes.
    const std::string atTheLimit = accented.substr(0, 24 * 41) + std::string(40, 'e');
    // 24 * 41 = 984 bytes of accented letters and 40 plain ones make 1024.
    ASSERT_EQ(atTheLimit.size(), ThemeStore::maximumNameBytes);
    EXPECT_TRUE(store.saveTheme(custom("at-limit", atTheLimit)).ok());
    // One more letter gives 65 characters, fewer than the 80 above, so it is the 1025th byte that
    // gets the name refused.
    EXPECT_EQ(refusal(store.saveTheme(custom("past-limit", atTheLimit + "e"))), ThemeStoreError::tooLarge);
}

// A theme file may leave members out and need no indentation; written, a theme holds every
// member, indented, so a file just under the reader's 256 KiB can make a theme above it, one
// that could never be saved and read again. The reader refuses it at once, with the size it
// would take written, so an import changes nothing; a theme up to the last byte of the limit,
// written, is kept and read back at the next start.
TEST_F(ThemeStoreTests, ThemesAreKeptOnlyWhenTheirWrittenFormReadsBack) {
    // Each mark takes two bytes in UTF-8, so a text grows by twice the count given.
    const auto accents = [](std::size_t count) {
        std::string marks;
        for (std::size_t mark = 0; mark < count; ++mark) marks += "\u0301";
        return marks;
    };
    const std::string head = R"({"schemaVersion": 1, "id": "heavy", "name": "Heavy", "summary": "a)";
    const std::string tail = "\"}";
    // Aims ten bytes below the limit; the division rounds down, so the text ends up 10 or 11 bytes
    // short of it.
    std::string sparse = head + accents((PelyxThemeCodec::maximumBytes - 10 - head.size() - tail.size()) / 2) + tail;
    ASSERT_LE(sparse.size(), PelyxThemeCodec::maximumBytes);
    const auto read = PelyxThemeCodec::decode(sparse);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().kind(), PelyxThemeError::Case::tooLarge);
    // The text itself is within the limit, so a size above it can only be that of the theme
    // written out in full.
    EXPECT_GT(read.error().bytes(), static_cast<std::int64_t>(PelyxThemeCodec::maximumBytes));

    ThemeStore store = open();
    ASSERT_TRUE(store.saveTheme(custom("kept")));
    const std::string before = TemporaryFolder::read(file());
    const auto imported = store.importTheme(sparse);
    ASSERT_FALSE(imported.ok());
    // The import passes on the codec's error unchanged, with the same size in it.
    EXPECT_EQ(imported.error(), ThemeImportError(read.error()));
    EXPECT_EQ(ids(store.customThemes()), std::vector<std::string>{"kept"});
    EXPECT_EQ(TemporaryFolder::read(file()), before);

    // A summary that brings the written theme to exactly the limit is kept and read back.
    PelyxTheme fitting = custom("fitting");
    const std::size_t plain = PelyxThemeCodec::encode(fitting).value().size();
    const std::size_t room = PelyxThemeCodec::maximumBytes - plain;
    // The marks fill two bytes at a time, so the letters must leave an even rest. With a room of 7
    // that is one letter and three marks, with a room of 8 two letters and three marks.
    const std::size_t letters = room % 2 == 1 ? 1 : 2;
    fitting.summary = std::string(letters, 'a') + accents((room - letters) / 2);
    // Everything after this depends on hitting the limit to the byte, so the sum is checked
    // against the real encoder.
    ASSERT_EQ(PelyxThemeCodec::encode(fitting).value().size(), PelyxThemeCodec::maximumBytes);
    EXPECT_TRUE(store.saveTheme(fitting).ok());
    EXPECT_TRUE(PelyxThemeCodec::decode(PelyxThemeCodec::encode(fitting).value()).ok());
    PelyxTheme past = fitting;
    past.id = PelyxThemeID("toolong");  // as long as "fitting"
    // One more mark puts the written theme two bytes over the limit, with nothing else in its
    // length changed.
    past.summary += "\u0301";
    EXPECT_EQ(refusal(store.saveTheme(past)), ThemeStoreError::tooLarge);

    const ThemeStore restarted = open();
    EXPECT_EQ(ids(restarted.customThemes()), (std::vector<std::string>{"kept", "fitting"}));
    EXPECT_EQ(restarted.customThemes()[1].summary, fitting.summary);
    // No notice means the restarted store took the whole library, the theme of the largest size
    // included.
    EXPECT_EQ(restarted.recoveryNotice(), std::nullopt);
}

TEST_F(ThemeStoreTests, UniqueIdsTakeTheFirstFreeSuffixOnTheStem) {
    ThemeStore store = open();
    // A free id comes back as it is; a suffix is added only to a taken one, and counting starts at
    // 2.
    EXPECT_EQ(store.uniqueID("custom-ocean"), PelyxThemeID("custom-ocean"));
    ASSERT_TRUE(store.saveTheme(custom("custom-ocean")));
    EXPECT_EQ(store.uniqueID("custom-ocean"), PelyxThemeID("custom-ocean-2"));
    ASSERT_TRUE(store.saveTheme(custom("custom-ocean-2")));
    EXPECT_EQ(store.uniqueID("custom-ocean"), PelyxThemeID("custom-ocean-3"));

    EXPECT_EQ(store.uniqueID("ocean"), PelyxThemeID("ocean-2"));  // built-in ids are taken too
    // A stem that is no valid id, here for its trailing hyphen and below for its capital letter,
    // is replaced by custom-theme.
    EXPECT_EQ(store.uniqueID("custom-"), PelyxThemeID("custom-theme"));
    EXPECT_EQ(store.uniqueID("Upper"), PelyxThemeID("custom-theme"));
    // Stems are cut to 56 characters. Here that leaves 55 letters and the hyphen, which is not a
    // valid id, while the 70 letters below are still valid after the cut.
    EXPECT_EQ(store.uniqueID(std::string(55, 'a') + "-tail"), PelyxThemeID("custom-theme"));  // cut after the hyphen
    EXPECT_EQ(store.uniqueID(std::string(70, 'b')), PelyxThemeID(std::string(56, 'b')));
}

TEST_F(ThemeStoreTests, DuplicatesGetCustomIdsAndCopyNames) {
    ThemeStore store = open();
    const auto copy = store.duplicate(PelyxTheme::aurora());
    ASSERT_TRUE(copy.ok());
    // The copy's id is the original's with "custom-" in front.
    EXPECT_EQ(copy->id, PelyxThemeID("custom-aurora"));
    EXPECT_EQ(copy->name, "Aurora Copy");
    EXPECT_EQ(copy->light, PelyxTheme::aurora().light);

    const auto second = store.duplicate(copy.value());
    ASSERT_TRUE(second.ok());
    // The prefix is not added twice: custom-aurora is already a custom id, so it is numbered
    // instead.
    EXPECT_EQ(second->id, PelyxThemeID("custom-aurora-2"));
    EXPECT_EQ(second->name, "Aurora Copy Copy");

    const auto named = store.duplicate(PelyxTheme::system(), "Mine");
    EXPECT_EQ(named->id, PelyxThemeID("custom-system"));
    // A name that is given is used as it stands, without "Copy".
    EXPECT_EQ(named->name, "Mine");
    EXPECT_EQ(ids(store.customThemes()),
              (std::vector<std::string>{"custom-aurora", "custom-aurora-2", "custom-system"}));
}

TEST_F(ThemeStoreTests, ImportKeepsFreeIdsAndRenamesTakenOnes) {
    ThemeStore store = open();
    PelyxTheme ocean = PelyxTheme::ocean();
    // Renamed so that the check below can tell the name in the file from that of the built-in
    // theme.
    ocean.name = "My Ocean";
    const auto imported = store.importTheme(PelyxThemeCodec::encode(ocean).value());
    ASSERT_TRUE(imported.ok());
    // The id "ocean" is taken by a built-in theme, so the import moves to a custom id, while the
    // free "brand-new" below is kept.
    EXPECT_EQ(imported.value().id, PelyxThemeID("custom-ocean"));
    EXPECT_EQ(imported.value().name, "My Ocean");

    const auto fresh = store.importTheme(PelyxThemeCodec::encode(custom("brand-new")).value());
    EXPECT_EQ(fresh.value().id, PelyxThemeID("brand-new"));

    const auto unreadable = store.importTheme("[1, 2]");
    ASSERT_FALSE(unreadable.ok());
    EXPECT_EQ(unreadable.error(), ThemeImportError(PelyxThemeError::notAnObject()));
    // The unreadable text added nothing to the two themes imported before it.
    EXPECT_EQ(store.customThemes().size(), 2u);
}

// Every change the library file cannot take is refused with "write" and leaves the list as the
// file holds it, so no preview shows a theme that would be gone at the next start.
class ThemeStoreBlockedTests : public ThemeStoreTests, public ::testing::WithParamInterface<BlockedWrites::Kind> {};

TEST_P(ThemeStoreBlockedTests, AChangeTheFileCannotTakeIsNotKept) {
    // The block rests on permissions for one of the kinds, and these do not hold back root;
    // without the skip the changes would succeed and the test would fail for no fault of the
    // store.
    if (!BlockedWrites::works(GetParam())) GTEST_SKIP() << "running as root: folder permissions do not stop writes";
    {
        ThemeStore store = open();
        ASSERT_TRUE(store.saveTheme(custom("kept", "Kept")));
        ASSERT_TRUE(store.saveTheme(custom("other")));
        const std::vector<PelyxTheme> before = store.customThemes();
        const std::string onDisk = TemporaryFolder::read(file());
        // Put in place after the two saves above, which must succeed to give the store something
        // to lose.
        BlockedWrites blocked(GetParam(), file());

        struct Case {
            std::string change;
            std::function<std::optional<ThemeStoreError>()> attempt;
        };
        // The attempts run one after the other on the same store. Each is refused and must leave
        // the list as it was, so none prepares the ground for the next.
        const std::vector<Case> cases{
            {"new theme", [&] { return refusal(store.saveTheme(custom("new"))); }},
            {"replaced theme", [&] { return refusal(store.saveTheme(custom("kept", "Renamed"))); }},
            {"duplicate",
             [&] {
                 const auto copy = store.duplicate(store.customThemes()[0]);
                 return copy ? std::nullopt : std::optional<ThemeStoreError>(copy.error());
             }},
            {"import",
             [&] {
                 const auto imported = store.importTheme(PelyxThemeCodec::encode(custom("imported")).value());
                 if (imported) return std::optional<ThemeStoreError>();
                 // std::get throws if the import failed with a codec error instead, so a text that
                 // could not be decoded would not pass as a refused write.
                 return std::optional<ThemeStoreError>(std::get<ThemeStoreError>(imported.error()));
             }},
            {"deletion", [&] { return refusal(store.delete_("kept")); }},
        };
        for (const Case& c : cases) {
            const auto notifications = store.notificationCount();
            EXPECT_EQ(c.attempt(), ThemeStoreError::write) << c.change;
            EXPECT_EQ(store.customThemes(), before) << c.change;
            // An unchanged count shows that nobody was told of a change that did not happen.
            EXPECT_EQ(store.notificationCount(), notifications) << c.change;
        }
        // The block is taken away before the file is read back and compared with its bytes from
        // before.
        blocked.lift();
        EXPECT_EQ(TemporaryFolder::read(file()), onDisk);
    }
    // The next start reads what the file held before the refused changes.
    const ThemeStore restarted = open();
    EXPECT_EQ(ids(restarted.customThemes()), (std::vector<std::string>{"kept", "other"}));
    EXPECT_EQ(restarted.customThemes()[0].name, "Kept");
    EXPECT_EQ(restarted.recoveryNotice(), std::nullopt);
}

// Runs the test once for each kind of block, and names each run after its kind.
INSTANTIATE_TEST_SUITE_P(Blockers, ThemeStoreBlockedTests,
                         ::testing::Values(BlockedWrites::Kind::readOnlyFolder, BlockedWrites::Kind::directoryInPlace),
                         [](const auto& info) { return blockerName(info.param); });

TEST_F(ThemeStoreTests, DeleteRewritesEvenWhenNothingMatched) {
    ThemeStore store = open();
    ASSERT_TRUE(store.saveTheme(custom("a")));
    ASSERT_TRUE(store.saveTheme(custom("b")));
    // A refused save writes nothing, so the backup still holds only "a" at this point.
    EXPECT_FALSE(store.saveTheme(custom("system")));
    // No theme has this id, yet the library is written again. That turns the backup over from "a"
    // alone to "a" and "b", which is how the next check can see the rewrite.
    EXPECT_TRUE(store.delete_("nothing"));
    EXPECT_EQ(ids(ThemeStore::decodeLibrary(TemporaryFolder::read(file() + ".bak")).value().themes),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(store.delete_("a"));
    EXPECT_EQ(ids(store.customThemes()), std::vector<std::string>{"b"});
}

TEST_F(ThemeStoreTests, LenientReaderKeepsTheGoodThemesOfTheFirstTwoHundredEntries) {
    std::vector<fnd::JsonValue> entries;
    entries.push_back(custom("first", "First").toJson());
    entries.push_back(custom("first", "Second with the same id").toJson());
    // Besides the repeated id above, three entries are left out: one that is no object, one
    // without a name and one with an invalid id.
    entries.push_back("not an object");
    entries.push_back(fnd::JsonObject{{"id", "no-name"}});
    entries.push_back(custom("Bad Id").toJson());
    for (int index = 5; index < 250; ++index) entries.push_back(custom("theme-" + std::to_string(index)).toJson());
    const auto document = ThemeStore::decodeLibrary(libraryText(entries));
    ASSERT_TRUE(document.ok());
    // Refused entries count towards the limit of 200. Of the indices 0 to 199 the reader keeps
    // index 0 and the 195 from 5 to 199, so the last theme is theme-199.
    ASSERT_EQ(document.value().themes.size(), 1u + 195u);
    // Of two entries with the same id the first one wins.
    EXPECT_EQ(document.value().themes.front().name, "First");
    EXPECT_EQ(document.value().themes.back().id, PelyxThemeID("theme-199"));
}

TEST_F(ThemeStoreTests, LenientReaderSchemaAndListKeys) {
    const fnd::JsonValue theme = custom("listed").toJson();
    // "items" is read as the list when there is no "themes".
    EXPECT_EQ(ThemeStore::decodeLibrary(libraryText({theme}, "items")).value().themes.size(), 1u);
    // A version of -4, or the string "2" below, does not stop the reading; the number 2 further
    // down does.
    EXPECT_EQ(ThemeStore::decodeLibrary(libraryText({theme}, "items", -4)).value().themes.size(), 1u);
    EXPECT_EQ(ThemeStore::decodeLibrary(libraryText({theme}, "items", "2")).value().themes.size(), 1u);
    // "themes" decides as soon as it is present, even holding an object: the good list under
    // "items" is not used, and the result is empty but no error.
    EXPECT_EQ(ThemeStore::decodeLibrary(R"({"themes": {}, "items": [)" + fnd::writeJson(theme).value() + "]}")
                  .value()
                  .themes.size(),
              0u);
    EXPECT_EQ(ThemeStore::decodeLibrary(R"({})").value().themes.size(), 0u);

    EXPECT_EQ(ThemeStore::decodeLibrary(libraryText({}, "themes", 2)).error(), PelyxThemeError::unsupportedSchema(2));
    EXPECT_EQ(ThemeStore::decodeLibrary("[]").error(), PelyxThemeError::notAnObject());
    EXPECT_FALSE(ThemeStore::decodeLibrary("{").ok());
}

TEST_F(ThemeStoreTests, LibraryWrittenWithItemsIsRewrittenWithThemes) {
    writeLibrary(libraryText({custom("listed").toJson()}, "items"));
    ThemeStore store = open();
    EXPECT_EQ(store.recoveryNotice(), std::nullopt);
    // Reading leaves the file alone, so it takes a save to bring it to the current key.
    ASSERT_TRUE(store.saveTheme(custom("added")));
    const auto written = fnd::parseJson(TemporaryFolder::read(file())).value();
    EXPECT_NE(written.find("themes"), nullptr);
    EXPECT_EQ(written.find("items"), nullptr);
}

TEST_F(ThemeStoreTests, DamagedLibraryIsQuarantinedWithANotice) {
    // A library of schema 2 cannot be read, and with no backup beside it the store starts empty: a
    // reset.
    writeLibrary(libraryText({}, "themes", 2));
    ThemeStore reset = open();
    ASSERT_TRUE(reset.recoveryNotice().has_value());
    EXPECT_EQ(reset.recoveryNotice()->kind, Notice::Kind::reset);
    EXPECT_TRUE(reset.recoveryNotice()->file.starts_with("themes.json.corrupted-"));
    EXPECT_TRUE(TemporaryFolder::exists(folder.path(reset.recoveryNotice()->file)));
    EXPECT_TRUE(reset.customThemes().empty());

    // Written only now, since the first start would have found it and recovered from it instead of
    // resetting.
    TemporaryFolder::write(file() + ".bak", libraryText({custom("saved").toJson()}));
    writeLibrary("{ damaged");
    ThemeStore recovered = open();
    ASSERT_TRUE(recovered.recoveryNotice().has_value());
    EXPECT_EQ(recovered.recoveryNotice()->kind, Notice::Kind::recovered);
    EXPECT_TRUE(recovered.recoveryNotice()->file.starts_with("themes.json.corrupted-"));
    // The list comes from the backup, as nothing can be read from the damaged file.
    EXPECT_EQ(ids(recovered.customThemes()), std::vector<std::string>{"saved"});

    const auto before = recovered.notificationCount();
    recovered.clearRecoveryNotice();
    // With no notice left, the second call does nothing, so the count goes up by one and not by
    // two.
    recovered.clearRecoveryNotice();
    EXPECT_EQ(recovered.recoveryNotice(), std::nullopt);
    EXPECT_EQ(recovered.notificationCount(), before + 1);
}

// A library the studio is not allowed to open is the user's to mend, not damaged: it is said so
// once, nothing is moved aside, and no change replaces it.
TEST_F(ThemeStoreTests, LibraryThatMayNotBeOpenedIsLeftAsItIsAndRefusesChanges) {
    const std::string text = libraryText({custom("mine").toJson()});
    writeLibrary(text);
    // Mode 0 takes away the right to read while the folder stays writable, so the store could
    // still rename or replace the file if it tried.
    ASSERT_EQ(::chmod(file().c_str(), 0), 0);
    {
        const ObeyedPermissions permissions;
        // A process that permissions do not stop would simply read the library, and there would be
        // nothing to check.
        if (!permissions.holds()) GTEST_SKIP() << "file permissions cannot be made to stop this process";
        ThemeStore store = open();
        ASSERT_TRUE(store.recoveryNotice().has_value());
        EXPECT_EQ(store.recoveryNotice()->kind, Notice::Kind::unreadable);
        // The notice names the library itself and not a copy, because none is made.
        EXPECT_EQ(store.recoveryNotice()->file, "themes.json");
        EXPECT_TRUE(store.customThemes().empty());
        // The store does not know what the file holds, so any save would replace themes the user
        // still has.
        EXPECT_EQ(refusal(store.saveTheme(custom("other"))), ThemeStoreError::write);
        EXPECT_EQ(refusal(store.delete_(PelyxThemeID("mine"))), ThemeStoreError::write);
        EXPECT_TRUE(store.customThemes().empty());
    }
    // The library is the only file, so neither a quarantined copy nor a backup was made.
    EXPECT_EQ(fnd::Files::list(folder.path()).value(), std::vector<std::string>{"themes.json"});
    ASSERT_EQ(::chmod(file().c_str(), 0600), 0);
    EXPECT_EQ(TemporaryFolder::read(file()), text);
    // Once the file may be read again, the next start finds the theme with no further repair.
    EXPECT_EQ(ids(open().customThemes()), std::vector<std::string>{"mine"});
}

// Entries the lenient reader leaves out stay on disk: the original goes to quarantine as it was,
// the user is told once, and saves after that keep what was taken.
TEST_F(ThemeStoreTests, LibraryReadInPartKeepsTheOriginalAndSaysSoOnce) {
    fnd::JsonValue spacious = custom("roomy").toJson();
    ASSERT_NE(spacious.asObject(), nullptr);
    // A density the reader does not know makes it leave out the whole entry, though the rest of it
    // is valid.
    spacious.asObject()->insert_or_assign("density", "spacious");
    std::vector<fnd::JsonValue> many;
    for (int index = 0; index < 250; ++index) many.push_back(custom("theme-" + std::to_string(index)).toJson());
    struct Case {
        const char* name;
        std::string text;
        std::size_t taken;
    };
    // `taken` is how many themes the reader gets from the text. In each case that is less than the
    // text holds, which is what makes the notice a partial one.
    const std::vector<Case> cases = {
        {"an entry refused", libraryText({custom("first").toJson(), spacious, custom("last").toJson()}), 2},
        {"only invalid entries", libraryText({custom("Bad Id").toJson()}), 0},
        {"entries past the limit", libraryText(many), 200},
        // JSON, but no library: what a save would write holds none of it.
        {"a misspelt themes key", libraryText({custom("kept").toJson()}, "themse"), 0},
        {"themes holding an object",
         fnd::writeJson(
             fnd::JsonObject{{"schemaVersion", 1}, {"themes", fnd::JsonObject{{"kept", custom("kept").toJson()}}}})
             .value(),
         0},
        {"items beside themes",
         fnd::writeJson(
             fnd::JsonObject{{"items", fnd::JsonArray{custom("kept").toJson()}}, {"themes", fnd::JsonArray{}}})
             .value(),
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A folder for each case, so that copies and backups of one case cannot be found by the
        // next.
        TemporaryFolder cleanFolder;
        const std::string path = cleanFolder.path("themes.json");
        TemporaryFolder::write(path, each.text);
        {
            ThemeStore store(cleanFolder.path());
            EXPECT_EQ(store.customThemes().size(), each.taken);
            ASSERT_TRUE(store.recoveryNotice().has_value());
            ASSERT_EQ(store.recoveryNotice()->kind, Notice::Kind::partial);
            ASSERT_TRUE(store.recoveryNotice()->file.starts_with("themes.json.corrupted-"));
            // The copy must be the original to the byte, since it is the only place where the
            // entries left out survive the saves below.
            EXPECT_EQ(TemporaryFolder::read(cleanFolder.path(store.recoveryNotice()->file)), each.text);
            // Two saves, so the backup turns over as well.
            ASSERT_TRUE(store.delete_("absent"));
            // Deleting an id that is not there still writes the library, so this saves without
            // changing the list.
            ASSERT_TRUE(store.delete_("absent"));
        }
        ThemeStore restarted(cleanFolder.path());
        // The library now holds only what the store wrote itself, which reads in full, so the user
        // is not told a second time.
        EXPECT_EQ(restarted.recoveryNotice(), std::nullopt);
        EXPECT_EQ(restarted.customThemes().size(), each.taken);
    }

    // A backup read in part while recovering is kept too, since the next save replaces it.
    const std::string backup = libraryText({custom("saved").toJson(), spacious});
    // Here the library cannot be read at all and its backup only in part, so both have something
    // to lose.
    TemporaryFolder::write(file() + ".bak", backup);
    writeLibrary("{ damaged");
    ThemeStore recovered = open();
    ASSERT_TRUE(recovered.recoveryNotice().has_value());
    EXPECT_EQ(recovered.recoveryNotice()->kind, Notice::Kind::recovered);
    ASSERT_TRUE(recovered.saveTheme(custom("added")));
    // The second save is the one that would replace the last trace of the old backup if it had no
    // copy.
    ASSERT_TRUE(recovered.saveTheme(custom("again")));
    std::size_t backupCopies = 0;
    const auto names = fnd::Files::list(folder.path());
    ASSERT_TRUE(names.ok());
    // The damaged library is kept under the same prefix, so the copy of the backup is told apart
    // by its contents. Exactly one is expected, as the saves must not add more.
    for (const std::string& name : names.value())
        if (name.starts_with("themes.json.corrupted-") && TemporaryFolder::read(folder.path(name)) == backup)
            ++backupCopies;
    EXPECT_EQ(backupCopies, 1u);
}

// A library with nothing in it is simply empty: no copy, no notice.
TEST_F(ThemeStoreTests, AnEmptyLibraryIsReadInFull) {
    // The list may be empty, absent or null, and the version absent; none of these hides a theme,
    // so none counts as read in part.
    for (const char* text : {R"({"schemaVersion": 1, "themes": []})", R"({"items": []})", "{}",
                             R"({"schemaVersion": 1})", R"({"schemaVersion": 1, "themes": null})"}) {
        SCOPED_TRACE(text);
        TemporaryFolder cleanFolder;
        TemporaryFolder::write(cleanFolder.path("themes.json"), text);
        ThemeStore store(cleanFolder.path());
        EXPECT_EQ(store.recoveryNotice(), std::nullopt);
        EXPECT_TRUE(store.customThemes().empty());
        // Opening an empty library also writes nothing: no copy and no backup appear beside it.
        EXPECT_EQ(fnd::Files::list(cleanFolder.path()).value(), std::vector<std::string>{"themes.json"});
    }
}

// The backup of a good library outlives a file the studio could read only in part: neither
// that file nor what was taken of it replaces the backup, and the first save is the user's. The
// backup is also kept aside with the original, named by the notice, since later saves turn it
// over.
TEST_F(ThemeStoreTests, AFileReadInPartNeverReplacesAGoodBackup) {
    const std::string good = libraryText({custom("one").toJson(), custom("two").toJson(), custom("three").toJson()});
    TemporaryFolder::write(file() + ".bak", good);
    // The misspelt key makes a file that is valid JSON but yields no themes, although it holds
    // one.
    const std::string misspelt = libraryText({custom("one").toJson()}, "themse");
    writeLibrary(misspelt);
    // Kept outside the block so that the name of the copy is still known after the store is gone.
    Notice kept;
    {
        ThemeStore store = open();
        ASSERT_TRUE(store.recoveryNotice().has_value());
        ASSERT_EQ(store.recoveryNotice()->kind, Notice::Kind::partial);
        kept = *store.recoveryNotice();
        EXPECT_EQ(TemporaryFolder::read(folder.path(kept.file)), misspelt);
        ASSERT_TRUE(kept.backupCopy.has_value());
        EXPECT_EQ(TemporaryFolder::read(folder.path(*kept.backupCopy)), good);
        EXPECT_TRUE(store.customThemes().empty());
        ASSERT_TRUE(store.saveTheme(custom("added")));
        // An ordinary save would have put the previous library in the backup. This one leaves it,
        // as that library was the file read in part.
        EXPECT_EQ(TemporaryFolder::read(file() + ".bak"), good);
        // By the second save the library is one the store wrote itself, so the backup turns over
        // as usual and holds "added". From here on the three good themes exist only in the copy.
        ASSERT_TRUE(store.saveTheme(custom("again")));
        EXPECT_EQ(ids(ThemeStore::decodeLibrary(TemporaryFolder::read(file() + ".bak")).value().themes),
                  std::vector<std::string>{"added"});
    }
    ThemeStore restarted = open();
    EXPECT_EQ(restarted.recoveryNotice(), std::nullopt);
    EXPECT_EQ(ids(restarted.customThemes()), (std::vector<std::string>{"added", "again"}));
    ASSERT_TRUE(restarted.saveTheme(custom("third")));
    // A restart and a further save leave the copy alone.
    EXPECT_EQ(TemporaryFolder::read(folder.path(*kept.backupCopy)), good);
}

// A backup that cannot be copied aside (one larger than the store reads, say) is kept through
// every save of the start instead.
TEST_F(ThemeStoreTests, ABackupThatCannotBeCopiedAsideIsKeptThroughTheStart) {
    const std::string good = libraryText({custom("one").toJson()});
    // With as many spaces as the store reads at most, the file is over the limit by the length of
    // its JSON. The spaces do not harm the JSON, so size is the only obstacle.
    TemporaryFolder::write(file() + ".bak", good + std::string(ThemeStore::maximumBytes, ' '));
    writeLibrary(libraryText({custom("lost").toJson()}, "themse"));
    ThemeStore store = open();
    ASSERT_TRUE(store.recoveryNotice().has_value());
    EXPECT_EQ(store.recoveryNotice()->kind, Notice::Kind::partial);
    // The notice cannot name a copy that was not made, though the start is still reported as
    // partial.
    EXPECT_FALSE(store.recoveryNotice()->backupCopy.has_value());
    // Three saves, because the first would spare the backup in any case; the second and third are
    // the ones that would turn it over if a copy existed.
    for (const char* id : {"added", "again", "third"}) ASSERT_TRUE(store.saveTheme(custom(id)));
    EXPECT_EQ(TemporaryFolder::read(file() + ".bak"), good + std::string(ThemeStore::maximumBytes, ' '));
}

// A backup that cannot be written (a folder has its name) does not stop a save, and is said
// once, not at every save; the folder is left as it is.
TEST_F(ThemeStoreTests, SavesWithoutABackupSaySoOnce) {
    ThemeStore store = open();
    ASSERT_TRUE(store.saveTheme(custom("first")));
    // A folder takes the backup's name only after the first save, so that the second save is the
    // first to meet it.
    ASSERT_TRUE(fnd::Files::createDirectories(file() + ".bak").ok());
    // With a file inside, the folder cannot be removed by rmdir or replaced by a rename, and the
    // file shows at the end whether it was touched.
    TemporaryFolder::write(file() + ".bak/notes.txt", "mine");
    ASSERT_TRUE(store.saveTheme(custom("second")));
    // The save itself succeeded; the notice only reports that it has no backup.
    ASSERT_TRUE(store.recoveryNotice().has_value());
    EXPECT_EQ(store.recoveryNotice()->kind, Notice::Kind::noBackup);
    EXPECT_EQ(store.recoveryNotice()->file, "themes.json.bak");
    // Cleared so that a notice after the third save could only be a new one.
    store.clearRecoveryNotice();
    ASSERT_TRUE(store.saveTheme(custom("third")));
    EXPECT_EQ(store.recoveryNotice(), std::nullopt);
    // All three themes reached the library, the last two without a backup.
    EXPECT_EQ(ids(open().customThemes()), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(TemporaryFolder::read(file() + ".bak/notes.txt"), "mine");
}

TEST_F(ThemeStoreTests, LookupPrefersCustomThemesThenBuiltInAndExamples) {
    ThemeStore store = open();
    ASSERT_TRUE(store.saveTheme(custom("mine", "Mine")));
    EXPECT_EQ(store.theme("mine")->name, "Mine");
    // An id that is not among the custom themes is looked up among the built-in ones.
    EXPECT_EQ(store.theme("ocean"), PelyxTheme::ocean());
    EXPECT_FALSE(store.theme("nobody").has_value());
    EXPECT_TRUE(store.isCustom("mine"));
    EXPECT_FALSE(store.isCustom("ocean"));
    const auto all = store.allThemes();
    ASSERT_EQ(all.size(), PelyxTheme::builtIn().size() + 1 + PelyxTheme::examples().size());
    // The full list starts with the built-in themes, so the first custom one stands at the index
    // equal to their number, followed by the examples.
    EXPECT_EQ(all[PelyxTheme::builtIn().size()].id, PelyxThemeID("mine"));
}

TEST_F(ThemeStoreTests, WindowsOnOneFolderNeverEraseEachOthersThemes) {
    auto first = ThemeStore::shared(folder.path());
    auto second = ThemeStore::shared(folder.path());
    // Both windows get the same store and not two equal ones, so they also share one list in
    // memory.
    ASSERT_EQ(first, second);
    ASSERT_TRUE(first->saveTheme(custom("from-first")));
    // This save writes the shared list, which already holds the first window's theme.
    ASSERT_TRUE(second->saveTheme(custom("from-second")));
    // Read by a separate store, so the result comes from the file and not from the shared list.
    EXPECT_EQ(ids(open().customThemes()), (std::vector<std::string>{"from-first", "from-second"}));
}

}  // namespace
