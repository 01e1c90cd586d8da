// Real studio processes on one data folder: the first owns it, a later launch hands its
// arguments over and ends, and a killed owner's lock goes to the next launch.

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "PelyxStudio/tests/StudioTestSupport.h"
#include "tests/support/BuildFolders.h"

namespace {

// A studio process on the offscreen platform, stopped when the test ends.
class Studio {
public:
    explicit Studio(const std::vector<std::string>& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList list;
        for (std::size_t index = 1; index < arguments.size(); ++index) list << QString::fromStdString(arguments[index]);
        process.start(QString::fromStdString(build::binaryFolder() + "/bin/PelyxStudio"), list);
    }
    ~Studio() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    bool isRunning() const { return process.state() != QProcess::NotRunning; }
    bool finishes() { return process.waitForFinished(20000); }
    // Whether the studio writes `text` within the wait; what it wrote goes to `said`. Read by
    // waiting on the process itself: a test program without an application object has no event
    // loop to deliver the output.
    bool says(const std::string& text, std::string& said) {
        const QDeadlineTimer deadline(20000);
        for (;;) {
            said += process.readAll().toStdString();
            if (said.find(text) != std::string::npos) return true;
            if (!process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
                said += process.readAll().toStdString();
                return said.find(text) != std::string::npos;
            }
        }
    }

    QProcess process;
};

// Whether the owner of `folder` listens (its socket exists) within the wait.
bool listens(const std::string& folder) {
    return QTest::qWaitFor([&] { return std::filesystem::is_socket(folder + "/studio.socket"); }, 30000);
}

TEST(SingleInstance, ASecondLaunchOnTheFolderHandsItsLinkOverAndEndsWhileAnotherFolderRunsItsOwn) {
    studiotest::DataFolder data;
    Studio first(data.arguments());
    ASSERT_TRUE(listens(data.path));

    Studio second(data.arguments({"pelyxstudio://component/pelyx-card"}));
    ASSERT_TRUE(second.finishes());
    EXPECT_EQ(second.process.exitCode(), 0) << second.process.readAll().toStdString();
    EXPECT_TRUE(first.isRunning());

    studiotest::DataFolder otherData;
    Studio other(otherData.arguments());
    EXPECT_TRUE(listens(otherData.path));
    EXPECT_TRUE(other.isRunning());
}

TEST(SingleInstance, AKilledStudiosLockIsTakenOverByTheNextLaunch) {
    studiotest::DataFolder data;
    auto crashed = std::make_unique<Studio>(data.arguments());
    ASSERT_TRUE(listens(data.path));
    crashed->process.kill();
    ASSERT_TRUE(crashed->finishes());
    ASSERT_TRUE(std::filesystem::exists(data.path + "/studio.lock"));

    Studio next(data.arguments());
    // The lock file names its owner.
    const std::string owner = std::to_string(next.process.processId()) + "\n";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return fnd::Files::readAll(data.path + "/studio.lock", 64).valueOr("") == owner; }, 30000));
    // And the owner answers a later launch.
    Studio later(data.arguments({"pelyxstudio://section/themes"}));
    ASSERT_TRUE(later.finishes());
    EXPECT_EQ(later.process.exitCode(), 0);
    EXPECT_TRUE(next.isRunning());
}

// Whatever was left at the socket's name (here a folder holding a file) neither keeps later
// launches from reaching their studio nor is lost: the owner moves it aside and says where.
TEST(SingleInstance, AFolderAtTheSocketsNameIsMovedAsideAndLaterLaunchesStillHandOver) {
    studiotest::DataFolder data;
    const std::string socket = data.path + "/studio.socket";
    std::filesystem::create_directory(socket);
    ASSERT_TRUE(fnd::Files::writeAtomically(socket + "/notes.txt", "mine\n").ok());

    Studio first(data.arguments());
    ASSERT_TRUE(listens(data.path));
    std::string said;
    EXPECT_TRUE(first.says(socket + ".moved-aside", said)) << said;
    EXPECT_EQ(fnd::Files::readAll(socket + ".moved-aside/notes.txt", 100).valueOr(""), "mine\n");

    Studio later(data.arguments({"pelyxstudio://section/themes"}));
    ASSERT_TRUE(later.finishes());
    EXPECT_EQ(later.process.exitCode(), 0) << later.process.readAll().toStdString();
    EXPECT_TRUE(first.isRunning());
}

// A lock the studio cannot hold (here a hard link planted at its name) would let two studios
// write one folder, each erasing the other's themes: every launch refuses the folder, says why,
// and leaves the planted file's target as it was.
TEST(SingleInstance, EveryLaunchRefusesAFolderWhoseLockItCannotHold) {
    studiotest::DataFolder data;
    studiotest::DataFolder elsewhere;
    const std::string target = elsewhere.path + "/notes.txt";
    ASSERT_TRUE(fnd::Files::writeAtomically(target, "mine\n", {.mode = 0644}).ok());
    std::filesystem::create_hard_link(target, data.path + "/studio.lock");

    Studio first(data.arguments());
    Studio second(data.arguments({"pelyxstudio://section/themes"}));
    for (Studio* studio : {&first, &second}) {
        ASSERT_TRUE(studio->finishes());
        EXPECT_EQ(studio->process.exitCode(), 1);
        EXPECT_NE(studio->process.readAll().toStdString().find("The studio does not start"), std::string::npos);
    }
    EXPECT_EQ(fnd::Files::readAll(target, 100).value(), "mine\n");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    EXPECT_FALSE(std::filesystem::exists(data.path + "/themes.json"));
    EXPECT_FALSE(std::filesystem::exists(data.path + "/studio.socket"));
}

}  // namespace
