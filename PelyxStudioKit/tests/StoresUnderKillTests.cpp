#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PelyxStudioKit/Stores/FavoritesStore.h"
#include "PelyxStudioKit/Stores/ThemeStore.h"
#include "Platform/Foundation/Json.h"
#include "support/TemporaryFolder.h"

namespace {

// What the studio's folder holds: the custom themes (id and name, in library order) and the
// favourites, in list order.
struct StoredState {
    std::vector<std::pair<std::string, std::string>> themes;
    std::vector<std::string> favorites;

    friend bool operator==(const StoredState&, const StoredState&) = default;
};

void PrintTo(const StoredState& state, std::ostream* out) {
    *out << "themes {";
    for (const auto& [id, name] : state.themes) *out << ' ' << id << '=' << name;
    *out << " } favourites {";
    for (const std::string& id : state.favorites) *out << ' ' << id;
    *out << " }";
}

// One change the writer makes: a theme saved under a name, a theme deleted, or a favourite
// toggled. Sent through a pipe as one line, short enough to be written at once.
struct Change {
    char kind = 's';  // 's'ave, 'd'elete, 't'oggle
    std::string key;
    std::string name;

    std::string line() const { return std::string(1, kind) + ' ' + key + ' ' + (name.empty() ? "-" : name) + '\n'; }
    static Change parse(const std::string& line) {
        Change change;
        change.kind = line.at(0);
        const std::size_t space = line.find(' ', 2);
        change.key = line.substr(2, space - 2);
        change.name = line.substr(space + 1);
        if (change.name == "-") change.name.clear();
        return change;
    }

    void applyTo(StoredState& state) const {
        auto& themes = state.themes;
        const auto theme =
            std::find_if(themes.begin(), themes.end(), [&](const auto& each) { return each.first == key; });
        if (kind == 's') {
            if (theme != themes.end())
                theme->second = name;
            else
                themes.emplace_back(key, name);
        } else if (kind == 'd') {
            std::erase_if(themes, [&](const auto& each) { return each.first == key; });
        } else {
            auto& favorites = state.favorites;
            const auto favorite = std::find(favorites.begin(), favorites.end(), key);
            if (favorite != favorites.end())
                favorites.erase(favorite);
            else
                favorites.push_back(key);
        }
    }
};

const std::vector<std::string> changedThemeIDs{"custom-amber", "custom-birch", "custom-cedar", "custom-dune",
                                               "custom-elm"};
const std::vector<std::string> changedComponentIDs{"pelyx-button", "pelyx-card", "pelyx-badge", "pelyx-chart"};

StoredState reopened(const std::string& folder, std::optional<ThemeStore::Notice>* notice) {
    const ThemeStore themes(folder);
    const FavoritesStore favorites(folder);
    *notice = themes.recoveryNotice();
    StoredState state;
    for (const PelyxTheme& theme : themes.customThemes()) state.themes.emplace_back(theme.id.rawValue, theme.name);
    state.favorites = favorites.componentIDs();
    return state;
}

// The writer: opens both stores, then makes random changes until it is killed, announcing each
// change before making it ("? <change>") and once the store has accepted it ("!").
[[noreturn]] void keepChanging(const std::string& folder, int output, unsigned seed) {
    const auto say = [output](const std::string& line) {
        if (::write(output, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(2);
    };
    ThemeStore themes(folder);
    FavoritesStore favorites(folder);
    std::mt19937 random(seed);
    for (int step = 0;; ++step) {
        Change change;
        const unsigned pick = random() % 10;
        if (pick < 5) {
            change = {'s', changedThemeIDs[random() % changedThemeIDs.size()],
                      "n" + std::to_string(seed % 1000) + "-" + std::to_string(step)};
        } else if (pick < 7) {
            change = {'d', changedThemeIDs[random() % changedThemeIDs.size()], {}};
        } else {
            change = {'t', changedComponentIDs[random() % changedComponentIDs.size()], {}};
        }
        say("? " + change.line());
        bool accepted = true;
        if (change.kind == 's') {
            accepted = themes.saveTheme(PelyxTheme(change.key, change.name)).ok();
        } else if (change.kind == 'd') {
            accepted = themes.delete_(change.key).ok();
        } else {
            favorites.toggle(change.key);
            accepted = !favorites.showsSaveFailureNotice();
        }
        say(accepted ? "!\n" : "x\n");
    }
}

// A writer killed at any moment (while it opens the stores, writes a file, rotates a backup)
// leaves a folder the next start reads without recovery, holding every change the stores
// accepted before the kill, and the change under way either whole or not at all.
TEST(StoresUnderKillTests, AKilledWriterLosesNoAcceptedChange) {
    TemporaryFolder folder;
    const unsigned campaignSeed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(campaignSeed));
    std::mt19937 random(campaignSeed);
    StoredState accepted;

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipe[2];
        ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        const unsigned writerSeed = random();
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(pipe[0]);
            keepChanging(folder.path(), pipe[1], writerSeed);
        }
        ::close(pipe[1]);

        // Let the writer get through a random number of changes, then kill it a random moment
        // later: sometimes before it has opened the stores, mostly in the middle of a write.
        const int changesBeforeKill = static_cast<int>(random() % 12);
        const auto lateness = std::chrono::microseconds(random() % 3000);
        std::string received;
        const auto acceptedCount = [&] { return std::count(received.begin(), received.end(), '!'); };
        char buffer[4096];
        while (acceptedCount() < changesBeforeKill) {
            pollfd waiting{pipe[0], POLLIN, 0};
            ASSERT_EQ(::poll(&waiting, 1, 20'000), 1) << "the writer stopped";
            const ssize_t count = ::read(pipe[0], buffer, sizeof buffer);
            ASSERT_GT(count, 0) << "the writer ended";
            received.append(buffer, static_cast<std::size_t>(count));
        }
        std::this_thread::sleep_for(lateness);
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed before the kill";
        for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(count));
        ::close(pipe[0]);

        // Replay what the writer said: accepted changes, then at most one under way.
        std::optional<Change> underWay;
        std::size_t start = 0;
        for (std::size_t end; (end = received.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = received.substr(start, end - start);
            if (line.starts_with("? ")) {
                underWay = Change::parse(line.substr(2));
            } else {
                ASSERT_TRUE(underWay.has_value());
                if (line == "!") underWay->applyTo(accepted);
                underWay.reset();
            }
        }

        std::optional<ThemeStore::Notice> notice;
        const StoredState found = reopened(folder.path(), &notice);
        EXPECT_EQ(notice, std::nullopt);
        StoredState withChangeUnderWay = accepted;
        if (underWay) underWay->applyTo(withChangeUnderWay);
        if (found == withChangeUnderWay) {
            accepted = withChangeUnderWay;
        } else {
            ASSERT_EQ(found, accepted) << "the change under way: " << (underWay ? underWay->line() : "none");
        }
    }
}

// Runs `work` in a child process, kills the child `lateness` after it started unless it ended
// first; whether the kill cut the work short.
bool killedDuring(const std::function<void()>& work, std::chrono::microseconds lateness) {
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "cannot fork";
        return false;
    }
    if (child == 0) {
        work();
        ::_exit(0);
    }
    // Waits on the child's process descriptor, which becomes readable when the child ends.
    const int ending = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    EXPECT_GE(ending, 0);
    pollfd waiting{ending, POLLIN, 0};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(lateness);
    const timespec timeout{seconds.count(), (lateness - seconds).count() * 1000};
    (void)::ppoll(&waiting, 1, &timeout, nullptr);
    ::close(ending);
    ::kill(child, SIGKILL);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    return WIFSIGNALED(status);
}

// A start killed while it repairs the library (setting a library read in part aside before
// rewriting it, or putting the backup back in place of a damaged library) leaves the next start
// every good theme, and the original bytes under a quarantine name.
TEST(StoresUnderKillTests, AStartKilledWhileRepairingTheLibraryLosesNothing) {
    std::vector<fnd::JsonValue> good;
    for (const char* id : {"custom-amber", "custom-birch", "custom-cedar", "custom-dune"})
        good.push_back(PelyxTheme(id, id).toJson());
    std::vector<fnd::JsonValue> withRefused = good;
    withRefused.insert(withRefused.begin() + 2, PelyxTheme("Not Valid", "refused").toJson());
    const auto library = [](const std::vector<fnd::JsonValue>& entries) {
        return fnd::writeJson(fnd::JsonObject{{"schemaVersion", 1}, {"themes", fnd::JsonArray(entries)}}).value();
    };
    const struct {
        const char* name;
        std::string file;
        std::optional<std::string> backup;
    } cases[] = {
        {"a library read in part", library(withRefused), std::nullopt},
        {"a damaged library with a good backup", "{\"themes\": [", library(good)},
    };
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // How long an undisturbed start takes, so the kills land anywhere within one.
        std::chrono::microseconds startTime{0};
        int killed = 0;
        for (int round = 0; round < 30; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            TemporaryFolder folder;
            TemporaryFolder::write(folder.path("themes.json"), each.file);
            if (each.backup) TemporaryFolder::write(folder.path("themes.json.bak"), *each.backup);
            const auto start = [&] { const ThemeStore opened(folder.path()); };
            if (round == 0) {
                const auto before = std::chrono::steady_clock::now();
                ASSERT_FALSE(killedDuring(start, std::chrono::seconds(20)));
                startTime =
                    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
            } else {
                killed += killedDuring(start, std::chrono::microseconds(random() % (startTime.count() + 1)));
            }

            const ThemeStore next(folder.path());
            std::vector<std::string> ids;
            for (const PelyxTheme& theme : next.customThemes()) ids.push_back(theme.id.rawValue);
            EXPECT_EQ(ids, (std::vector<std::string>{"custom-amber", "custom-birch", "custom-cedar", "custom-dune"}));
            bool originalKept = false;
            const auto names = fnd::Files::list(folder.path());
            ASSERT_TRUE(names.ok());
            for (const std::string& name : names.value())
                originalKept |=
                    name.starts_with("themes.json.corrupted-") && TemporaryFolder::read(folder.path(name)) == each.file;
            EXPECT_TRUE(originalKept);
        }
        EXPECT_GT(killed, 0) << "no start was cut short";
    }
}

}  // namespace
