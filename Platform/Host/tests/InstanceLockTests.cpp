#include "Platform/Host/InstanceLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/Foundation/Files.h"
#include "Platform/Host/internal/MessageConnection.h"
#include "Platform/Host/tests/HostTestSupport.h"

// The lock of a data folder between real processes: this test program starts copies of itself
// that claim the folder (InstanceLockChild below) while the test holds it, or the other way round.

namespace {

using Outcome = host::InstanceLock::Outcome;

unsigned modeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0u;
}

struct Folder {
    std::string path = fnd::Files::makeTemporaryDirectory("instance-lock-").value();
    ~Folder() { std::filesystem::remove_all(path); }
};

// A copy of this program claiming `folder`: "send" hands `message` over and prints the outcome;
// "hold" claims, prints the outcome and keeps the lock until killed.
struct Child {
    QProcess process;
    Child(const std::string& folder, const std::string& mode, const QStringList& message = {}, int timeout = 5000) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PELYX_LOCK_FOLDER", QString::fromStdString(folder));
        environment.insert("PELYX_LOCK_MODE", QString::fromStdString(mode));
        environment.insert("PELYX_LOCK_TIMEOUT", QString::number(timeout));
        process.setProcessEnvironment(environment);
        process.start(
            QFile::symLinkTarget("/proc/self/exe"),
            QStringList{"--gtest_also_run_disabled_tests", "--gtest_filter=InstanceLockChild.DISABLED_Claim", "--"} +
                message);
    }
    ~Child() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
    // Waits while the event loop runs (the test's own lock answers meanwhile).
    bool finish() {
        return QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000);
    }
    std::string output() { return process.readAllStandardOutput().toStdString(); }
};

std::string outcomeLine(Outcome outcome) { return "outcome=" + std::to_string(static_cast<int>(outcome)); }

TEST(InstanceLock, TheOwnerKeepsItsFolderLockAndSocketClosedToOtherUsers) {
    Folder base;
    const std::string folder = base.path + "/new/data";
    auto claim = host::InstanceLock::claim(folder, {});
    ASSERT_EQ(claim.outcome, Outcome::owner) << claim.error;
    EXPECT_EQ(modeOf(base.path + "/new"), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(claim.lock->lockPath()), 0600u);
    EXPECT_EQ(claim.lock->socketPath(), folder + "/studio.socket");
    EXPECT_EQ(modeOf(claim.lock->socketPath()) & 0077, 0u);
    EXPECT_EQ(fnd::Files::readAll(claim.lock->lockPath(), 100).value(), std::to_string(::getpid()) + "\n");

    // Another folder has an owner of its own.
    Folder other;
    EXPECT_EQ(host::InstanceLock::claim(other.path, {}).outcome, Outcome::owner);

    // Ending releases the lock and takes the socket away; the lock file stays.
    const std::string socket = claim.lock->socketPath();
    claim.lock.reset();
    EXPECT_FALSE(std::filesystem::exists(socket));
    EXPECT_TRUE(std::filesystem::exists(folder + "/studio.lock"));
    EXPECT_EQ(host::InstanceLock::claim(folder, {}).outcome, Outcome::owner);
}

// Whatever stands at the lock's name other than a plain file of this user's is refused, and
// left exactly as it was: two processes must never both believe they own the folder, and the
// owner's process id must never land in a file the lock's name merely points to.
TEST(InstanceLock, AFolderThatCannotBeLockedIsReportedAndNotTaken) {
    Folder base;
    const std::string file = base.path + "/file";
    ASSERT_TRUE(fnd::Files::writeAtomically(file, "x", {.mode = 0644}).ok());
    const auto plantedFolder = [&](const std::string& name, const std::function<void(const std::string&)>& plant) {
        const std::string folder = base.path + "/" + name;
        std::filesystem::create_directory(folder);
        plant(folder + "/studio.lock");
        return folder;
    };
    std::vector<std::string> folders = {
        file,  // no folder at all
        plantedFolder("symbolic", [&](const std::string& lock) { std::filesystem::create_symlink(file, lock); }),
        plantedFolder("hard", [&](const std::string& lock) { std::filesystem::create_hard_link(file, lock); }),
        plantedFolder("folder", [](const std::string& lock) { std::filesystem::create_directory(lock); }),
    };
    // Another user's file can only be planted by the superuser.
    if (::geteuid() == 0)
        folders.push_back(plantedFolder("foreign", [](const std::string& lock) {
            ASSERT_TRUE(fnd::Files::writeAtomically(lock, "", {.mode = 0666}).ok());
            ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
        }));
    for (const std::string& folder : folders) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto claim = host::InstanceLock::claim(folder, {});
            EXPECT_EQ(claim.outcome, Outcome::unlocked) << folder;
            EXPECT_FALSE(claim.error.empty()) << folder;
            EXPECT_EQ(claim.lock, nullptr) << folder;
        }
        EXPECT_FALSE(std::filesystem::exists(folder + "/studio.socket")) << folder;
    }
    EXPECT_EQ(fnd::Files::readAll(file, 100).value(), "x");
    EXPECT_EQ(modeOf(file), 0644u);
}

// A crashed owner's socket, a file, a link (even one to a live socket elsewhere) or a folder at
// the socket's name is the new owner's to take; otherwise every later launch would wait, be told
// the owner does not answer, and lose its link. What may be someone's data (a file with bytes, a
// folder with entries) is moved aside, not deleted, and the claim says where.
TEST(InstanceLock, TheOwnerTakesTheSocketsNameFromWhateverHasIt) {
    host::testing::ensureApplication();
    Folder base;
    const std::string outside = base.path + "/outside";
    ASSERT_TRUE(fnd::Files::writeAtomically(outside, "kept").ok());
    const auto folderHolding = [](const std::string& socket) {
        std::filesystem::create_directory(socket);
        ASSERT_TRUE(fnd::Files::writeAtomically(socket + "/notes.txt", "mine").ok());
    };
    const struct {
        std::string kind;
        std::function<void(const std::string&)> plant;
        std::string movedAside;  // the name it is kept under, "" when it goes
    } plants[] = {
        {"file", [](const std::string& socket) { ASSERT_TRUE(fnd::Files::writeAtomically(socket, "").ok()); }, ""},
        {"link", [&](const std::string& socket) { std::filesystem::create_symlink(outside, socket); }, ""},
        {"dangling link",
         [&](const std::string& socket) { std::filesystem::create_symlink(base.path + "/none", socket); }, ""},
        {"empty folder", [](const std::string& socket) { std::filesystem::create_directory(socket); }, ""},
        {"file with bytes",
         [](const std::string& socket) { ASSERT_TRUE(fnd::Files::writeAtomically(socket, "mine").ok()); },
         "studio.socket.moved-aside"},
        {"folder with a file", folderHolding, "studio.socket.moved-aside"},
        {"folder with a file, its first free name taken",
         [&](const std::string& socket) {
             folderHolding(socket);
             ASSERT_TRUE(fnd::Files::writeAtomically(socket + ".moved-aside", "earlier").ok());
         },
         "studio.socket.moved-aside-2"},
    };
    for (const auto& [kind, plant, movedAside] : plants) {
        Folder folder;
        const std::string socket = folder.path + "/studio.socket";
        plant(socket);
        auto claim = host::InstanceLock::claim(folder.path, {});
        ASSERT_EQ(claim.outcome, Outcome::owner) << kind;
        ASSERT_EQ(claim.lock->socketPath(), socket) << kind;
        std::vector<std::string> received;
        claim.lock->onMessage([&](std::vector<std::string> message) { received = std::move(message); });
        Child later(folder.path, "send", {"planted"});
        ASSERT_TRUE(later.finish()) << kind;
        EXPECT_NE(later.output().find(outcomeLine(Outcome::handedOver)), std::string::npos) << kind;
        EXPECT_TRUE(QTest::qWaitFor([&] { return received == std::vector<std::string>{"planted"}; }, 5000)) << kind;
        if (movedAside.empty()) {
            EXPECT_EQ(claim.notice, "") << kind;
            continue;
        }
        const std::string aside = folder.path + "/" + movedAside;
        EXPECT_NE(claim.notice.find(aside), std::string::npos) << kind << ": " << claim.notice;
        const std::string kept = std::filesystem::is_directory(aside) ? aside + "/notes.txt" : aside;
        EXPECT_EQ(fnd::Files::readAll(kept, 100).valueOr(""), "mine") << kind;
    }
    EXPECT_EQ(fnd::Files::readAll(outside, 100).value(), "kept");
}

// A data folder whose path is too long for a socket name is reached through a name in the
// runtime folder, made from the folder's resolved path: a launch that spells the folder through
// a linked parent (or with "..") reaches the same owner, whichever spelling the owner used.
TEST(InstanceLock, EverySpellingOfALongFolderReachesItsOwner) {
    host::testing::ensureApplication();
    Folder base;
    const std::string deep = base.path + "/" + std::string(120, 'd');
    std::filesystem::create_directories(deep + "/data");
    std::filesystem::create_directory_symlink(deep, base.path + "/short");
    const std::string resolved = deep + "/data";
    const std::string linked = base.path + "/short/data";
    const std::string dotted = base.path + "/short/../" + std::string(120, 'd') + "/./data/";
    const struct {
        std::string owner;
        std::string later;
    } spellings[] = {{resolved, linked}, {linked, resolved}, {linked, dotted}};
    for (const auto& spelling : spellings) {
        const std::string& later = spelling.later;
        auto claim = host::InstanceLock::claim(spelling.owner, {});
        ASSERT_EQ(claim.outcome, Outcome::owner) << spelling.owner;
        ASSERT_FALSE(claim.lock->socketPath().empty()) << claim.notice;
        EXPECT_FALSE(claim.lock->socketPath().starts_with(base.path)) << "the runtime folder holds the socket";
        std::vector<std::string> received;
        claim.lock->onMessage([&](std::vector<std::string> message) { received = std::move(message); });
        Child launch(later, "send", {QString::fromStdString("through " + later)}, 2000);
        ASSERT_TRUE(launch.finish()) << later;
        EXPECT_NE(launch.output().find(outcomeLine(Outcome::handedOver)), std::string::npos) << later;
        EXPECT_TRUE(QTest::qWaitFor([&] { return received == std::vector<std::string>{"through " + later}; }, 5000));
    }
}

TEST(InstanceLock, ALaterLaunchHandsItsMessageToTheOwnerAndEnds) {
    host::testing::ensureApplication();
    Folder folder;
    auto claim = host::InstanceLock::claim(folder.path, {});
    ASSERT_EQ(claim.outcome, Outcome::owner);
    std::vector<std::vector<std::string>> received;
    claim.lock->onMessage([&](std::vector<std::string> message) { received.push_back(std::move(message)); });

    Child first(folder.path, "send", {"pelyxstudio://component/pelyx-card", "two words", ""});
    Child second(folder.path, "send", {});
    ASSERT_TRUE(first.finish());
    ASSERT_TRUE(second.finish());
    EXPECT_EQ(first.process.exitCode(), 0);
    EXPECT_NE(first.output().find(outcomeLine(Outcome::handedOver)), std::string::npos);
    EXPECT_NE(second.output().find(outcomeLine(Outcome::handedOver)), std::string::npos);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
    // Each message is the child's arguments after "--" (the order of the two is the system's).
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received[0], (std::vector<std::string>{}));
    EXPECT_EQ(received[1], (std::vector<std::string>{"pelyxstudio://component/pelyx-card", "two words", ""}));
}

TEST(InstanceLock, AnOwnerThatDoesNotAnswerIsReportedAfterTheWait) {
    Folder folder;
    auto claim = host::InstanceLock::claim(folder.path, {});
    ASSERT_EQ(claim.outcome, Outcome::owner);
    // No event loop runs here, so nothing answers.
    Child later(folder.path, "send", {"x"}, 300);
    ASSERT_TRUE(later.process.waitForFinished(20000));
    EXPECT_NE(later.output().find(outcomeLine(Outcome::unanswered)), std::string::npos);
}

TEST(InstanceLock, AKilledOwnersLockIsTakenOverByTheNextLaunch) {
    host::testing::ensureApplication();
    Folder folder;
    Child crashed(folder.path, "hold");
    std::string said;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (said += crashed.output()).find(outcomeLine(Outcome::owner)) != std::string::npos; }, 20000))
        << said;
    EXPECT_EQ(host::InstanceLock::claim(folder.path, {}, {.answerTimeout = std::chrono::milliseconds(300)}).outcome,
              Outcome::unanswered);
    crashed.process.kill();
    ASSERT_TRUE(crashed.process.waitForFinished(5000));
    ASSERT_TRUE(std::filesystem::exists(folder.path + "/studio.socket")) << "the killed owner leaves its socket";

    auto claim = host::InstanceLock::claim(folder.path, {});
    ASSERT_EQ(claim.outcome, Outcome::owner) << claim.error;
    std::vector<std::string> received;
    claim.lock->onMessage([&](std::vector<std::string> message) { received = std::move(message); });
    Child later(folder.path, "send", {"after"});
    ASSERT_TRUE(later.finish());
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == std::vector<std::string>{"after"}; }, 5000));
}

TEST(InstanceLock, MessagesAreTakenOnlyWhenEveryElementEnds) {
    using host::internal::MessageConnection;
    const struct {
        std::string bytes;
        std::optional<std::vector<std::string>> message;
    } cases[] = {
        {"", std::vector<std::string>{}},
        {std::string("a\0", 2), std::vector<std::string>{"a"}},
        {std::string("a\0\0b c\0", 7), std::vector<std::string>{"a", "", "b c"}},
        {"unterminated", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const auto& each : cases) EXPECT_EQ(MessageConnection::parse(each.bytes), each.message) << each.bytes;
}

// Runs in the copies of this program that the tests above start.
TEST(InstanceLockChild, DISABLED_Claim) {
    const char* folder = std::getenv("PELYX_LOCK_FOLDER");
    ASSERT_NE(folder, nullptr);
    const std::string mode = std::getenv("PELYX_LOCK_MODE");
    std::vector<std::string> message;
    bool afterSeparator = false;
    // The arguments after "--" in the command line.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string commandLine((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::size_t start = 0; start < commandLine.size();) {
        const std::size_t end = commandLine.find('\0', start);
        const std::string argument = commandLine.substr(start, end - start);
        if (afterSeparator) message.push_back(argument);
        afterSeparator = afterSeparator || argument == "--";
        start = end + 1;
    }
    const std::chrono::milliseconds timeout(std::atoi(std::getenv("PELYX_LOCK_TIMEOUT")));
    auto claim = host::InstanceLock::claim(folder, message, {.answerTimeout = timeout});
    std::printf("%s\n", outcomeLine(claim.outcome).c_str());
    std::fflush(stdout);
    if (mode == "hold")
        while (true) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace
