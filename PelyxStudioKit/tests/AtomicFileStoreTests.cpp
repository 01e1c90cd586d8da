/*
 * Drives a JSON file store through loads, saves and staged failures in a temporary folder, then
 * compares the bytes and names left on disk with what should be there. A load takes a default and
 * a decoder and yields a value with an outcome: loaded, missing, recovered from the backup, reset
 * to the default, or unreadable. Damaged files are moved aside under a name built from the store's
 * clock, which the fixture fixes so that the names can be predicted. Saves may first rotate the
 * previous file into the backup, and many tests check that neither damaged content nor a failed
 * save costs the last good copy.
 */
#include "PelyxStudioKit/Stores/AtomicFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"
#include "Platform/Foundation/JsonDecoder.h"
#include "support/ObeyedPermissions.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr AtomicFileStore::Backup keepingBackup = AtomicFileStore::Backup::keepPrevious;
constexpr AtomicFileStore::Backup withoutBackup = AtomicFileStore::Backup::none;

// The seconds appear in quarantine names, so a file set aside by the fixture's store is called
// "notes.json.corrupted-1700000000".
constexpr std::int64_t now = 1'700'000'000;

// The smallest document: {"text": "..."}.
struct Note {
    std::string text;

    fnd::JsonValue toJson() const { return fnd::JsonObject{{"text", text}}; }
    // Gives nothing for bytes that are not JSON and for a "text" that is not a string, such as
    // {"text": 5}. Further keys are ignored, so {"extra": 1, "text": "saved"} still reads as
    // "saved".
    static std::optional<Note> decode(std::string_view bytes) {
        const auto parsed = fnd::parseJson(bytes);
        if (!parsed) return std::nullopt;
        fnd::JsonDecoder decoder(parsed.value());
        Note note{decoder.root().string("text")};
        // The decoder records a failure while the field is read, so this check has to come after
        // the read.
        return decoder.failed() ? std::nullopt : std::optional<Note>(note);
    }
    friend bool operator==(const Note&, const Note&) = default;
};

// The exact bytes a save of this note should leave on disk. Tests also use its length to build
// documents that land precisely on the size limit.
std::string noteFile(const std::string& text) { return fnd::writePrettyJson(Note{text}.toJson()).value(); }

// Gives each test its own folder, a store with a 1000-byte limit and a fixed clock, and the name
// its first damaged file will receive.
class AtomicFileStoreTests : public ::testing::Test {
protected:
    AtomicFileStore storeNamed(const std::string& name, std::int64_t limit = 1000) {
        return AtomicFileStore(folder.path(name), limit, [] { return now; });
    }
    AtomicFileStore::Loaded<Note> load(const AtomicFileStore& store) const {
        return store.load(Note{"default"}, Note::decode);
    }

    // Must stay declared before `store`: members are initialised in declaration order, and
    // storeNamed() asks the folder for a path.
    TemporaryFolder folder;
    AtomicFileStore store = storeNamed("notes.json");
    const std::string quarantineName = "notes.json.corrupted-" + std::to_string(now);
};

TEST_F(AtomicFileStoreTests, MissingFileGivesTheDefaultAndWritesNothing) {
    const auto loaded = load(store);
    EXPECT_EQ(loaded.value, Note{"default"});
    EXPECT_EQ(loaded.outcome, AtomicFileStore::LoadOutcome::missing());
    EXPECT_TRUE(fnd::Files::list(folder.path()).value().empty());
}

TEST_F(AtomicFileStoreTests, FileOfExactlyTheLimitIsReadAndOneByteMoreIsQuarantined) {
    std::string exact = noteFile("x");
    // JSON allows trailing spaces, so the padding brings the file to exactly 1000 bytes without
    // changing what it says.
    exact += std::string(1000 - exact.size(), ' ');
    TemporaryFolder::write(store.path(), exact);
    EXPECT_EQ(load(store).outcome, AtomicFileStore::LoadOutcome::loaded());

    // At 1001 bytes the content would still parse; size alone makes the load refuse it. With no
    // backup present the result is the default, and the whole file is kept aside.
    TemporaryFolder::write(store.path(), exact + " ");
    const auto loaded = load(store);
    EXPECT_EQ(loaded.outcome, AtomicFileStore::LoadOutcome::resetToDefault(quarantineName));
    EXPECT_EQ(loaded.value, Note{"default"});
    EXPECT_EQ(TemporaryFolder::read(folder.path(quarantineName)), exact + " ");
    EXPECT_FALSE(TemporaryFolder::exists(store.path()));
}

// A document its own reader would refuse is never written: neither the file nor the backup moves.
TEST_F(AtomicFileStoreTests, SaveAboveTheReadLimitIsRefusedAndChangesNothing) {
    std::string exactText = "x";
    // Each further "x" adds one byte to the written file. If the note "x" takes N bytes, adding
    // 1000 - N more gives a file of exactly 1000, the largest that may be saved.
    exactText += std::string(1000 - noteFile("x").size(), 'x');
    // Saved first so that the next save has a file to rotate; the backup must still read "first"
    // after the refusal.
    ASSERT_TRUE(store.save(Note{"first"}.toJson(), keepingBackup));
    ASSERT_TRUE(store.save(Note{exactText}.toJson(), keepingBackup));
    EXPECT_EQ(load(store).value, Note{exactText});

    // One character more makes 1001 bytes. The refusal has to come before the rotation, or the
    // backup would already hold the longer note instead of "first".
    const auto refused = store.save(Note{exactText + "x"}.toJson(), keepingBackup);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, fnd::FileError::Kind::tooLarge);
    EXPECT_EQ(TemporaryFolder::read(store.path()), noteFile(exactText));
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), noteFile("first"));
}

// What loads can be saved again: a compact file within the limit whose document the store
// would write (indented) above it is refused at load like a damaged one, and kept aside.
TEST_F(AtomicFileStoreTests, AFileThatCouldNotBeWrittenBackIsRefusedAtLoad) {
    // The compact form {"text":""} takes 11 bytes, so 989 letters make exactly 1000. The indented
    // form adds whitespace and goes over the limit, which the two assertions below confirm before
    // the test relies on it.
    const std::string compact = fnd::writeJson(Note{std::string(1000 - 11, 'x')}.toJson()).value();
    ASSERT_EQ(compact.size(), 1000u);
    ASSERT_GT(noteFile(std::string(1000 - 11, 'x')).size(), 1000u);
    // An empty string stands for no backup at all. Both rounds use a fresh folder, since a second
    // quarantine in the same one would get a numbered name.
    for (const std::string backup : {"", R"({"text": "saved"})"}) {
        SCOPED_TRACE(backup);
        TemporaryFolder cleanFolder;
        const AtomicFileStore cleanStore(cleanFolder.path("notes.json"), 1000, [] { return now; });
        TemporaryFolder::write(cleanStore.path(), compact);
        if (!backup.empty()) TemporaryFolder::write(cleanStore.backupPath(), backup);
        const auto loaded = load(cleanStore);
        EXPECT_EQ(loaded.outcome, backup.empty() ? AtomicFileStore::LoadOutcome::resetToDefault(quarantineName)
                                                 : AtomicFileStore::LoadOutcome::recoveredFromBackup(quarantineName));
        EXPECT_EQ(loaded.value, backup.empty() ? Note{"default"} : Note{"saved"});
        EXPECT_EQ(TemporaryFolder::read(cleanFolder.path(quarantineName)), compact);
        // Whatever value a load hands out must be one the store accepts back.
        EXPECT_TRUE(cleanStore.save(loaded.value.toJson(), keepingBackup).ok());
    }
}

TEST_F(AtomicFileStoreTests, DamagedFileIsQuarantinedAndRewrittenFromTheBackup) {
    // Cut off after the colon, as a partly written file would be, so it does not parse.
    TemporaryFolder::write(store.path(), "{\"text\": ");
    // The extra key shows which bytes end up in the restored file: copying the backup would keep
    // it, while writing the decoded note drops it.
    TemporaryFolder::write(store.backupPath(), R"({"extra": 1, "text": "saved"})");
    const auto loaded = load(store);
    EXPECT_EQ(loaded.value, Note{"saved"});
    EXPECT_EQ(loaded.outcome, AtomicFileStore::LoadOutcome::recoveredFromBackup(quarantineName));
    EXPECT_EQ(TemporaryFolder::read(folder.path(quarantineName)), "{\"text\": ");
    // Re-encoded from the value, the backup left as it was.
    EXPECT_EQ(TemporaryFolder::read(store.path()), noteFile("saved"));
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), R"({"extra": 1, "text": "saved"})");
}

TEST_F(AtomicFileStoreTests, ARecoveryStoppedAfterTheQuarantineIsFinishedAtTheNextLoad) {
    // The program was killed after moving the damaged file aside, before writing the backup
    // back: only the quarantined copy and the backup are left.
    const std::string earlier = "notes.json.corrupted-" + std::to_string(now - 60);
    TemporaryFolder::write(folder.path(earlier), "garbage");
    TemporaryFolder::write(store.backupPath(), noteFile("saved"));
    const auto loaded = load(store);
    EXPECT_EQ(loaded.value, Note{"saved"});
    // The outcome names the copy set aside sixty seconds before the store's clock, so the name has
    // to come from the folder's contents and not from the current time.
    EXPECT_EQ(loaded.outcome, AtomicFileStore::LoadOutcome::recoveredFromBackup(earlier));
    EXPECT_EQ(TemporaryFolder::read(store.path()), noteFile("saved"));

    // Two saves later the good copy is still on disk, as the backup of the first.
    ASSERT_TRUE(store.save(Note{"one"}.toJson(), keepingBackup));
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), noteFile("saved"));
    ASSERT_TRUE(store.save(Note{"two"}.toJson(), keepingBackup));
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), noteFile("one"));
    EXPECT_EQ(TemporaryFolder::read(folder.path(earlier)), "garbage");

    // A backup that does not read leaves the document missing, and nothing is written.
    AtomicFileStore other = storeNamed("other.json");
    TemporaryFolder::write(other.backupPath(), "garbage");
    EXPECT_EQ(load(other).outcome, AtomicFileStore::LoadOutcome::missing());
    EXPECT_FALSE(TemporaryFolder::exists(other.path()));
}

TEST_F(AtomicFileStoreTests, DamagedBackupToo_ResetsAndKeepsBothDamagedCopies) {
    TemporaryFolder::write(store.path(), "garbage");
    // Valid JSON that the decoder refuses, since "text" is a number. A backup must decode, not
    // merely parse, before it can replace the document.
    TemporaryFolder::write(store.backupPath(), R"({"text": 5})");
    const auto loaded = load(store);
    EXPECT_EQ(loaded.outcome, AtomicFileStore::LoadOutcome::resetToDefault(quarantineName));
    EXPECT_EQ(loaded.value, Note{"default"});
    EXPECT_FALSE(TemporaryFolder::exists(store.path()));
    // Only the main file is moved aside; the damaged backup stays under its own name.
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), R"({"text": 5})");
    EXPECT_EQ(TemporaryFolder::read(folder.path(quarantineName)), "garbage");
}

TEST_F(AtomicFileStoreTests, DamagedLoadsInOneSecondKeepEveryCopyUnderFreeNames) {
    using LoadOutcome = AtomicFileStore::LoadOutcome;
    TemporaryFolder::write(store.path(), "first");
    // A reset leaves nothing at the store's path, so the next write below plants a new damaged
    // file. The clock stands still, and the second copy must therefore take "-2" instead of
    // overwriting the first.
    EXPECT_EQ(load(store).outcome, LoadOutcome::resetToDefault(quarantineName));
    TemporaryFolder::write(store.path(), "second");
    EXPECT_EQ(load(store).outcome, LoadOutcome::resetToDefault(quarantineName + "-2"));
    // A folder under the next name is something else's: it stays, with what it holds.
    ASSERT_TRUE(fnd::Files::createDirectories(folder.path(quarantineName + "-3")).ok());
    TemporaryFolder::write(folder.path(quarantineName + "-3/inside"), "kept");
    TemporaryFolder::write(store.path(), "third");
    // With the plain name, "-2" and the folder at "-3" all taken, "-4" is the next free one.
    EXPECT_EQ(load(store).outcome, LoadOutcome::resetToDefault(quarantineName + "-4"));

    EXPECT_EQ(TemporaryFolder::read(folder.path(quarantineName)), "first");
    EXPECT_EQ(TemporaryFolder::read(folder.path(quarantineName + "-2")), "second");
    EXPECT_EQ(TemporaryFolder::read(folder.path(quarantineName + "-3/inside")), "kept");
    EXPECT_EQ(TemporaryFolder::read(folder.path(quarantineName + "-4")), "third");
}

// A file the user closed to the studio is not damaged: it is reported, stays where it is, and no
// save replaces it; once it can be opened again it loads and saves as before.
TEST_F(AtomicFileStoreTests, AFileThatMayNotBeOpenedIsReportedAndNeverReplaced) {
    TemporaryFolder::write(store.path(), noteFile("mine"));
    TemporaryFolder::write(store.backupPath(), noteFile("older"));
    // Mode 0 takes away every permission, so opening the file fails even for its owner, unless the
    // process may ignore permissions, as root can.
    ASSERT_EQ(::chmod(store.path().c_str(), 0), 0);
    {
        const ObeyedPermissions permissions;
        if (!permissions.holds()) GTEST_SKIP() << "file permissions cannot be made to stop this process";
        const auto loaded = load(store);
        EXPECT_EQ(loaded.outcome, AtomicFileStore::LoadOutcome::unreadable("notes.json"));
        EXPECT_EQ(loaded.value, Note{"default"});
        // Both backup modes are tried, because a save that skips the rotation could otherwise
        // replace the closed file by renaming a new one over it.
        for (const AtomicFileStore::Backup backup : {keepingBackup, withoutBackup}) {
            const auto saved = store.save(Note{"new"}.toJson(), backup);
            ASSERT_FALSE(saved.ok());
            EXPECT_EQ(saved.error().kind, fnd::FileError::Kind::permissionDenied);
        }
    }
    // Exactly these two names: nothing was quarantined and no temporary file was left by the
    // refused saves.
    EXPECT_EQ(fnd::Files::list(folder.path()).value(), (std::vector<std::string>{"notes.json", "notes.json.bak"}));
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), noteFile("older"));
    ASSERT_EQ(::chmod(store.path().c_str(), 0600), 0);
    EXPECT_EQ(TemporaryFolder::read(store.path()), noteFile("mine"));
    EXPECT_EQ(load(store).value, Note{"mine"});
}

TEST_F(AtomicFileStoreTests, ABackupThatMayNotBeOpenedIsNeverReplaced) {
    ASSERT_TRUE(store.save(Note{"one"}.toJson(), keepingBackup).ok());
    // The first save had nothing to rotate, so the backup is planted by hand. Its text differs
    // from "one" to show whether a later save replaced it.
    TemporaryFolder::write(store.backupPath(), noteFile("older"));
    ASSERT_EQ(::chmod(store.backupPath().c_str(), 0), 0);
    {
        const ObeyedPermissions permissions;
        if (!permissions.holds()) GTEST_SKIP() << "file permissions cannot be made to stop this process";
        EXPECT_EQ(load(store).outcome, AtomicFileStore::LoadOutcome::loaded());
        // Two attempts in a row show that the refusal is repeated and the first failure does not
        // open the way for the next. The document itself must also stay at "one".
        for (const char* text : {"two", "three"}) {
            const auto saved = store.save(Note{text}.toJson(), keepingBackup);
            ASSERT_FALSE(saved.ok());
            EXPECT_EQ(saved.error().kind, fnd::FileError::Kind::permissionDenied);
        }
    }
    EXPECT_EQ(TemporaryFolder::read(store.path()), noteFile("one"));
    ASSERT_EQ(::chmod(store.backupPath().c_str(), 0600), 0);
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), noteFile("older"));
    // Once the backup can be opened again, rotation resumes: "one" moves into it and "older" is
    // replaced.
    ASSERT_TRUE(store.save(Note{"four"}.toJson(), keepingBackup).ok());
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), noteFile("one"));
}

TEST_F(AtomicFileStoreTests, EntriesThatAreNoRegularFileCountAsDamaged) {
    // A folder, a symbolic link to a good file, and a dangling link in place of the file.
    const std::string elsewhere = folder.path("elsewhere.json");
    TemporaryFolder::write(elsewhere, noteFile("outside"));
    // The assertions in these lambdas end only the lambda when they fail, not the test, so the
    // loop below would go on.
    const std::function<void()> replacements[] = {
        [&] { ASSERT_TRUE(fnd::Files::createDirectories(store.path()).ok()); },
        [&] { ASSERT_EQ(::symlink(elsewhere.c_str(), store.path().c_str()), 0); },
        [&] { ASSERT_EQ(::symlink(folder.path("nowhere").c_str(), store.path().c_str()), 0); },
    };
    // All in one second: each entry is kept under the next free name.
    const std::string names[] = {quarantineName, quarantineName + "-2", quarantineName + "-3"};
    for (std::size_t index = 0; index < std::size(replacements); ++index) {
        replacements[index]();
        // Planted anew in each round, so that every recovery starts from the same good backup.
        TemporaryFolder::write(store.backupPath(), noteFile("backup"));
        const auto loaded = load(store);
        EXPECT_EQ(loaded.outcome, AtomicFileStore::LoadOutcome::recoveredFromBackup(names[index]));
        EXPECT_EQ(loaded.value, Note{"backup"});
        EXPECT_FALSE(fnd::Files::isSymbolicLink(store.path()));
        EXPECT_EQ(TemporaryFolder::read(store.path()), noteFile("backup"));
        // The link itself is moved aside and not followed, so the file it pointed to keeps its
        // content.
        EXPECT_EQ(TemporaryFolder::read(elsewhere), noteFile("outside"));
        // Removes the restored file so that the next replacement can take its place; creating a
        // link fails where an entry already exists.
        ASSERT_TRUE(fnd::Files::remove(store.path()).ok());
    }
}

TEST_F(AtomicFileStoreTests, SavesRotateThePreviousFileIntoTheBackup) {
    // Neither "new" nor "deeper" exists yet, so the first save has to create both folders.
    const AtomicFileStore nested(folder.path("new/deeper/notes.json"), 1000);
    ASSERT_TRUE(nested.save(Note{"one"}.toJson(), keepingBackup).ok());
    EXPECT_FALSE(TemporaryFolder::exists(nested.backupPath()));
    ASSERT_TRUE(nested.save(Note{"two"}.toJson(), keepingBackup).ok());
    EXPECT_EQ(TemporaryFolder::read(nested.backupPath()), noteFile("one"));
    EXPECT_EQ(TemporaryFolder::read(nested.path()), noteFile("two"));
    ASSERT_TRUE(nested.save(Note{"three"}.toJson(), withoutBackup).ok());
    // A save without backup leaves the backup alone: it still holds "one", although the file it
    // replaced held "two".
    EXPECT_EQ(TemporaryFolder::read(nested.backupPath()), noteFile("one"));

    struct stat status {};
    ASSERT_EQ(::stat(folder.path("new/deeper").c_str(), &status), 0);
    // Only the owner may enter the created folder, and below only the owner may read or write the
    // file.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(nested.path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// A save goes on without the backup copy it cannot write; the owner learns it once per run of
// such saves.
TEST_F(AtomicFileStoreTests, ASaveWithoutItsBackupIsToldOncePerRun) {
    ASSERT_TRUE(store.save(Note{"one"}.toJson(), keepingBackup).ok());
    // A folder holding a file cannot be replaced by renaming a file over it, which keeps the
    // backup copy from being written while the document can still be saved.
    ASSERT_TRUE(fnd::Files::createDirectories(store.backupPath()).ok());
    TemporaryFolder::write(store.backupPath() + "/notes.txt", "mine");
    // "two" starts the run of failures and is told; "three" continues it in silence. The folder
    // goes before "four", whose backup succeeds and ends the run, and "five" has nothing to report
    // either.
    const struct {
        const char* note;
        bool removesFolder;
        bool told;
    } saves[] = {{"two", false, true}, {"three", false, false}, {"four", true, false}, {"five", false, false}};
    for (const auto& each : saves) {
        if (each.removesFolder) std::filesystem::remove_all(store.backupPath());
        ASSERT_TRUE(store.save(Note{each.note}.toJson(), keepingBackup).ok()) << each.note;
        EXPECT_EQ(store.takeBackupFailure(), each.told) << each.note;
        EXPECT_EQ(TemporaryFolder::read(store.path()), noteFile(each.note));
    }
    // "five" rotated the file before it, so normal backups are back.
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), noteFile("four"));
    // A folder at the name again is a new run, told again.
    ASSERT_TRUE(fnd::Files::remove(store.backupPath()).ok());
    ASSERT_TRUE(fnd::Files::createDirectories(store.backupPath()).ok());
    ASSERT_TRUE(store.save(Note{"six"}.toJson(), keepingBackup).ok());
    EXPECT_TRUE(store.takeBackupFailure());
}

TEST_F(AtomicFileStoreTests, SavesWriteSortedPrettyJson) {
    // The keys are given in reverse order, so finding "alpha" first shows that the writer sorts
    // them.
    ASSERT_TRUE(store.save(fnd::JsonObject{{"zeta", 1}, {"alpha", fnd::JsonArray{1, 2}}}, keepingBackup).ok());
    const std::string written = TemporaryFolder::read(store.path());
    EXPECT_LT(written.find("alpha"), written.find("zeta"));
    EXPECT_NE(written.find('\n'), std::string::npos);
}

TEST_F(AtomicFileStoreTests, SavesNeverWriteThroughSymbolicLinks) {
    const std::string target = folder.path("target.json");
    TemporaryFolder::write(target, "keep");
    // The document and its backup both link to one target, so writing through either link would
    // destroy "keep".
    for (const std::string& name : {store.path(), store.backupPath()})
        ASSERT_EQ(::symlink(target.c_str(), name.c_str()), 0);
    ASSERT_TRUE(store.save(Note{"new"}.toJson(), keepingBackup).ok());
    EXPECT_EQ(TemporaryFolder::read(target), "keep");
    EXPECT_FALSE(fnd::Files::isSymbolicLink(store.path()));
    EXPECT_EQ(TemporaryFolder::read(store.path()), noteFile("new"));
}

TEST_F(AtomicFileStoreTests, SaveFailsWhenTheFolderCannotBeCreated) {
    // A regular file holds the name the folder would need, so creating the folder fails whoever
    // runs the test.
    TemporaryFolder::write(folder.path("blocked"), "a file where the folder should be");
    const AtomicFileStore blocked(folder.path("blocked/notes.json"), 1000);
    const auto saved = blocked.save(Note{"lost"}.toJson(), keepingBackup);
    EXPECT_FALSE(saved.ok());
}

TEST_F(AtomicFileStoreTests, SaveFailsInAReadOnlyFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: folder permissions do not stop writes";
    TemporaryFolder::write(store.path(), noteFile("kept"));
    // Without write permission on the folder no entry can be created or renamed in it, though the
    // file itself stays writable. A save that wrote straight into the old file would succeed here,
    // and this test would catch it.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
    EXPECT_FALSE(store.save(Note{"lost"}.toJson(), keepingBackup).ok());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0700), 0);
    EXPECT_EQ(TemporaryFolder::read(store.path()), noteFile("kept"));
}

TEST_F(AtomicFileStoreTests, CrashBeforeTheRenameLeavesTheOldFileWhole) {
    // What an interrupted save leaves: the complete old file and a partial temporary beside it.
    TemporaryFolder::write(store.path(), noteFile("old"));
    // The name has the form a save gives its temporary file: a dot, the file's name, ".tmp-" and
    // ten characters. The load must not take its half-written text for the document.
    TemporaryFolder::write(folder.path(".notes.json.tmp-a1b2c3d4e5"), "{\"text\": \"ne");
    const auto loaded = load(store);
    EXPECT_EQ(loaded.outcome, AtomicFileStore::LoadOutcome::loaded());
    EXPECT_EQ(loaded.value, Note{"old"});
    ASSERT_TRUE(store.save(Note{"new"}.toJson(), keepingBackup).ok());
    EXPECT_EQ(load(store).value, Note{"new"});
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), noteFile("old"));
}

// Temporary files of saves cut short by a kill pile up no more: loading removes those of the
// store's own naming that no running save can still own, and nothing else.
TEST_F(AtomicFileStoreTests, LoadingRemovesTheTemporaryFilesOfInterruptedSaves) {
    const auto plant = [&](const std::string& name, bool isOld) {
        TemporaryFolder::write(folder.path(name), "{\"text\": \"cut sh");
        if (isOld) {
            // UTIME_OMIT leaves the access time alone, and the modification time goes back an
            // hour. It is counted from the real clock, not from the store's fixed one.
            const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, folder.path(name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
        }
    };
    // Ten letters or digits after ".tmp-" make a name of the store's own; this one and the
    // backup's below are old enough to go.
    plant(".notes.json.tmp-a1b2c3d4e5", true);
    plant(".notes.json.bak.tmp-ZZ00zz11YY", true);
    plant(".notes.json.tmp-youngone00", false);  // a save that may still be running
    plant(".notes.json.tmp-short", true);        // not a name a save gives
    plant(".other.json.tmp-a1b2c3d4e5", true);   // another store's
    plant("notes.json.tmp-a1b2c3d4e5", true);
    // Copies set aside under a quarantine name are written the same way.
    plant(".notes.json.corrupted-1700000000.tmp-a1b2c3d4e5", true);
    plant(".notes.json.corrupted-1700000000-3.tmp-Q1w2E3r4T5", true);
    plant(".notes.json.corrupted-1700000000.tmp-youngone00", false);
    // A folder is not a temporary file, even when its name matches the pattern.
    ASSERT_TRUE(fnd::Files::createDirectories(folder.path(".notes.json.tmp-folder0000")).ok());
    TemporaryFolder::write(store.path(), noteFile("kept"));

    EXPECT_EQ(load(store).value, Note{"kept"});
    // Four of the nine planted files are gone: the old ones for the document, for its backup and
    // for the two quarantine names. The young, short-named, foreign and undotted ones remain.
    EXPECT_EQ(fnd::Files::list(folder.path()).value(),
              (std::vector<std::string>{".notes.json.corrupted-1700000000.tmp-youngone00", ".notes.json.tmp-folder0000",
                                        ".notes.json.tmp-short", ".notes.json.tmp-youngone00",
                                        ".other.json.tmp-a1b2c3d4e5", "notes.json", "notes.json.tmp-a1b2c3d4e5"}));
}

// A real process killed while it sets a copy aside leaves the copy's temporary file; the next
// load past the age of a running save removes it, and the file itself is untouched.
TEST_F(AtomicFileStoreTests, AKillWhileACopyIsSetAsideLeavesNoTemporaryFileBehind) {
    // A large file keeps each copy on its way long enough to be killed half-written.
    const AtomicFileStore large = storeNamed("notes.json", 8'000'000);
    const std::string original = noteFile(std::string(4'000'000, 'x'));
    TemporaryFolder::write(large.path(), original);
    // Lists only unfinished copies; a completed one carries no ".tmp-" in its name.
    const auto temporaryFiles = [&] {
        std::vector<std::string> found = fnd::Files::list(folder.path()).value();
        std::erase_if(found, [](const std::string& name) { return name.find(".tmp-") == std::string::npos; });
        return found;
    };
    // The kill may arrive just after a copy was finished, leaving no temporary file, so the
    // attempt is repeated up to fifty times.
    for (int attempt = 0; attempt < 50 && temporaryFiles().empty(); ++attempt) {
        const pid_t copier = ::fork();
        ASSERT_GE(copier, 0);
        // The child copies without end and never returns into the test, so only the kill stops it.
        // The parent polls until a temporary file shows up or the child has exited, then kills and
        // reaps it, so that no copier is running when the folder is examined.
        if (copier == 0)
            while (true) (void)large.setAside(large.path());
        while (temporaryFiles().empty() && ::waitpid(copier, nullptr, WNOHANG) == 0) continue;
        ::kill(copier, SIGKILL);
        ::waitpid(copier, nullptr, 0);
    }
    const std::vector<std::string> left = temporaryFiles();
    ASSERT_FALSE(left.empty()) << "no copy was caught half-written";
    for (const std::string& name : left) {
        EXPECT_TRUE(name.starts_with(".notes.json.corrupted-")) << name;
        // Set back an hour, since a fresh temporary file could belong to a save still running and
        // would be kept.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.path(name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    }

    EXPECT_EQ(large.load(Note{"default"}, Note::decode).outcome, AtomicFileStore::LoadOutcome::loaded());
    EXPECT_TRUE(temporaryFiles().empty());
    EXPECT_EQ(TemporaryFolder::read(large.path()), original);
}

// A file name so long that its quarantine name exceeds the file system's 255 bytes while the
// file, its backup and their temporary files still fit: the move aside fails, even for root.
class UnmovableFileTests : public AtomicFileStoreTests {
protected:
    // The name has 235 bytes. Its longest temporary name, the backup's, takes 1 + 239 + 5 + 10 =
    // 255 and just fits, while the quarantine name needs 235 + 11 + 10 = 256.
    AtomicFileStore longStore = storeNamed(std::string(230, 'n') + ".json");
};

TEST_F(UnmovableFileTests, DamagedFileThatCannotBeMovedNeverReplacesTheBackup) {
    TemporaryFolder::write(longStore.path(), "damaged");
    TemporaryFolder::write(longStore.backupPath(), "{\"text\": \"hand-recoverable");
    const auto loaded = load(longStore);
    // Only the kind is compared, as the move failed and there is no quarantine name to expect.
    ASSERT_EQ(loaded.outcome.kind(), AtomicFileStore::LoadOutcome::Case::resetToDefault);
    EXPECT_EQ(TemporaryFolder::read(longStore.path()), "damaged");

    // The file being replaced is still the damaged one, so this save must skip the rotation;
    // otherwise "damaged" would overwrite a backup someone might yet repair by hand.
    ASSERT_TRUE(longStore.save(Note{"new"}.toJson(), keepingBackup).ok());
    EXPECT_EQ(TemporaryFolder::read(longStore.backupPath()), "{\"text\": \"hand-recoverable");
    EXPECT_EQ(TemporaryFolder::read(longStore.path()), noteFile("new"));

    // Once the store has written a good file, saves rotate backups again.
    ASSERT_TRUE(longStore.save(Note{"newer"}.toJson(), keepingBackup).ok());
    EXPECT_EQ(TemporaryFolder::read(longStore.backupPath()), noteFile("new"));
}

TEST_F(UnmovableFileTests, RecoveryRewritesTheFileInPlaceWhenItCannotBeMoved) {
    TemporaryFolder::write(longStore.path(), "damaged");
    TemporaryFolder::write(longStore.backupPath(), noteFile("good"));
    const auto loaded = load(longStore);
    EXPECT_EQ(loaded.outcome.kind(), AtomicFileStore::LoadOutcome::Case::recoveredFromBackup);
    EXPECT_EQ(loaded.value, Note{"good"});
    ASSERT_TRUE(longStore.save(Note{"next"}.toJson(), keepingBackup).ok());
    // The load had already put the good note back into the file, so rotating that file leaves
    // "good" in the backup and not "damaged".
    EXPECT_EQ(TemporaryFolder::read(longStore.backupPath()), noteFile("good"));
}

TEST_F(AtomicFileStoreTests, FailedRecoveryNeverLetsTheDamagedFileReplaceAGoodBackup) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: folder permissions do not stop the move aside";
    TemporaryFolder::write(store.path(), "damaged");
    TemporaryFolder::write(store.backupPath(), noteFile("good"));
    // The folder is closed for the load alone: the damaged file can be neither moved aside nor
    // rewritten, yet the backup can still be read.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
    const auto loaded = load(store);
    // Restored before the expectations, so that the save below can write in the folder again.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0700), 0);
    EXPECT_EQ(loaded.value, Note{"good"});
    EXPECT_EQ(TemporaryFolder::read(store.path()), "damaged");

    // The damaged file is still in place when this save replaces it, and it must not be rotated
    // over the only good copy.
    ASSERT_TRUE(store.save(Note{"next"}.toJson(), keepingBackup).ok());
    EXPECT_EQ(TemporaryFolder::read(store.backupPath()), noteFile("good"));
}

}  // namespace
