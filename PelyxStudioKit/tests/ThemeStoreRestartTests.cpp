// The theme library across real starts of the studio: each start is a process of its own, so
// nothing one start knew in memory helps the next.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PelyxStudioKit/Stores/ThemeStore.h"
#include "PelyxStudioKit/Themes/ThemeFile.h"
#include "Platform/Foundation/Json.h"
#include "support/TemporaryFolder.h"

namespace theme_store_restart_tests {

namespace {

// Runs `start` in a process of its own and gives back what it returned; a start that fails
// gives "failed".
std::string inAnotherProcess(const std::function<std::string()>& start) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "cannot make a pipe";
        return "failed";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "cannot fork";
        return "failed";
    }
    if (child == 0) {
        ::close(pipe[0]);
        const std::string said = start();
        const bool written = ::write(pipe[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string received;
    char buffer[4096];
    for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(count));
    ::close(pipe[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the start failed";
        return "failed";
    }
    return received;
}

// What the theme library screen's "New theme" does: a copy of the preview theme.
std::string newTheme(ThemeStore& store, const std::string& name) {
    return store.duplicate(PelyxTheme::system(), name) ? "" : "refused ";
}

// A start, in a process of its own, that makes one new theme: what it said (a notice, a refused
// theme), nothing when it started quietly and saved the theme.
std::string startMakingATheme(const std::string& folder, const std::string& name) {
    return inAnotherProcess([&] {
        ThemeStore store(folder);
        const std::string shown = store.recoveryNotice() ? "a notice naming " + store.recoveryNotice()->file + " " : "";
        return shown + newTheme(store, name);
    });
}

// The files a start's notice of its library read in part names, as they cross from the start's
// process: the original's copy, then the backup's ("" for none), a line each; "none" for any
// other notice, or none at all.
std::string partialReadingNames(const ThemeStore& store) {
    const auto& notice = store.recoveryNotice();
    if (!notice || notice->kind != ThemeStore::Notice::Kind::partial) return "none";
    return notice->file + "\n" + notice->backupCopy.value_or("");
}

// The original's copy and the backup's, from what partialReadingNames wrote.
std::pair<std::string, std::string> keptFiles(const std::string& names) {
    const std::size_t line = names.find('\n');
    if (line == std::string::npos) return {names, ""};
    return {names.substr(0, line), names.substr(line + 1)};
}

// The files of the folder that hold a library with every theme named, by name.
std::set<std::string> filesHolding(const std::string& folder, const std::vector<std::string>& names) {
    std::set<std::string> holding;
    const auto entries = fnd::Files::list(folder);
    EXPECT_TRUE(entries.ok());
    for (const std::string& entry : entries ? entries.value() : std::vector<std::string>()) {
        const auto library = ThemeStore::decodeLibrary(TemporaryFolder::read(fnd::Files::join(folder, entry)));
        if (!library) continue;
        std::set<std::string> found;
        for (const PelyxTheme& theme : library.value().themes) found.insert(theme.name);
        if (std::all_of(names.begin(), names.end(), [&](const std::string& name) { return found.contains(name); }))
            holding.insert(entry);
    }
    return holding;
}

std::string libraryText(const fnd::JsonValue& themes, const std::string& key = "themes") {
    return fnd::writePrettyJson(fnd::JsonObject{{"schemaVersion", 1}, {key, themes}}).value();
}

}  // namespace

// Work, Home and Travel made one after the other, then Travel's exported file copied over the
// library: the next start reads it in part and keeps it aside with the backup, which holds Work
// and Home; after one more start and one new theme, they are still in a file of the folder, the
// one the notice named.
TEST(ThemeStoreRestartTests, ALibraryOverwrittenByAnExportedThemeKeepsItsOtherThemesAcrossRestarts) {
    TemporaryFolder folder;
    const std::string exported = inAnotherProcess([&] {
        ThemeStore store(folder.path());
        std::string said;
        for (const char* name : {"Work", "Home", "Travel"}) said += newTheme(store, name);
        const PelyxTheme travel = store.customThemes().back();
        return said + ThemeFile{travel}.contents().valueOr("refused");
    });
    ASSERT_TRUE(exported.starts_with("{")) << exported;
    TemporaryFolder::write(folder.path("themes.json"), exported);

    const std::string names = inAnotherProcess([&] { return partialReadingNames(ThemeStore(folder.path())); });
    ASSERT_NE(names, "none");
    const auto [original, backup] = keptFiles(names);
    EXPECT_EQ(TemporaryFolder::read(folder.path(original)), exported);

    EXPECT_EQ(startMakingATheme(folder.path(), "My theme"), "");
    EXPECT_EQ(filesHolding(folder.path(), {"Work", "Home"}), std::set<std::string>{backup});
    EXPECT_FALSE(filesHolding(folder.path(), {"My theme"}).empty());
}

// However the library file is JSON but no library, the themes of its backup outlive every save
// of that start and the first of the next, and the notice names the file that holds them.
TEST(ThemeStoreRestartTests, TheBackupBesideALibraryReadInPartOutlivesTheSavesOfThisStartAndTheNext) {
    const fnd::JsonValue backupThemes =
        fnd::JsonArray{PelyxTheme("custom-north", "North").toJson(), PelyxTheme("custom-south", "South").toJson()};
    const fnd::JsonValue lost = fnd::JsonArray{PelyxTheme("custom-east", "East").toJson()};
    const struct {
        const char* name;
        std::string library;
    } cases[] = {
        {"a misspelt key", libraryText(lost, "themse")},
        {"a list that is no array", libraryText(fnd::JsonObject{{"east", PelyxTheme("custom-east", "East").toJson()}})},
        {"an exported theme file", ThemeFile{PelyxTheme("custom-east", "East")}.contents().value()},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TemporaryFolder folder;
        TemporaryFolder::write(folder.path("themes.json"), each.library);
        TemporaryFolder::write(folder.path("themes.json.bak"), libraryText(backupThemes));

        const std::string said = inAnotherProcess([&] {
            ThemeStore store(folder.path());
            std::string names = partialReadingNames(store) + "|";
            for (const char* name : {"First", "Second"}) names += newTheme(store, name);
            return names;
        });
        ASSERT_TRUE(!said.starts_with("none") && said.ends_with("|")) << said;
        const auto [original, backup] = keptFiles(said.substr(0, said.size() - 1));
        EXPECT_EQ(TemporaryFolder::read(folder.path(original)), each.library);

        EXPECT_EQ(startMakingATheme(folder.path(), "Third"), "");
        EXPECT_EQ(filesHolding(folder.path(), {"North", "South"}), std::set<std::string>{backup});
        EXPECT_FALSE(filesHolding(folder.path(), {"First", "Second", "Third"}).empty());
    }
}

}  // namespace theme_store_restart_tests
