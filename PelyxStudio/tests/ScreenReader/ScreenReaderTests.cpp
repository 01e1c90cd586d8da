// The studio read by a screen reader: a real studio process on a display and accessibility bus
// of the tests' own, read and worked by an accessibility client through what it publishes, as
// a person who cannot see the screen reads and works it.

#include "PelyxStudio/tests/ScreenReader/DesktopSession.h"
#include "PelyxStudio/tests/ScreenReader/ScreenReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using screenreader::DesktopSession;
using screenreader::Element;

// One session for the whole program: the client joins it once, and every test starts a
// studio of its own in it.
class ScreenReaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        skipReason = DesktopSession::missingPrograms();
        if (!skipReason.empty()) {
            skipReason = "the accessibility session needs " + skipReason;
            return;
        }
        session = DesktopSession::start(failure).release();
        if (!session) return;
        session->join();
        reader = new screenreader::ScreenReader;
    }
    static void TearDownTestSuite()
    {
        delete reader;
        delete session;
        reader = nullptr;
        session = nullptr;
    }

    void SetUp() override
    {
        if (!skipReason.empty()) GTEST_SKIP() << skipReason;
        ASSERT_NE(session, nullptr) << failure;
        reader->forgetEvents();
    }

    // A studio on a data folder of its own with `options` ("-studioComponent", "pelyx-toast"),
    // and the application it publishes.
    Element launch(std::vector<std::string> options = {})
    {
        const std::string data = session->makeFolder("studio-data-" + std::to_string(++launches));
        options.insert(options.begin(), {"-studioDataDirectory", data});
        std::vector<std::string> environment = session->environment();
        // The desktop's own platform: the offscreen one publishes nothing to the accessibility bus.
        environment.push_back("QT_QPA_PLATFORM=xcb");
        studio = std::make_unique<screenreader::ChildProcess>(PELYX_BINARY_DIR "/bin/PelyxStudio", options, environment,
                                                              session->logPath("studio-" + std::to_string(launches)));
        auto application = reader->application(studio->id());
        return application ? *application : Element();
    }

    static inline std::string skipReason;
    static inline std::string failure;
    static inline DesktopSession* session = nullptr;
    static inline screenreader::ScreenReader* reader = nullptr;
    static inline int launches = 0;
    std::unique_ptr<screenreader::ChildProcess> studio;
};

TEST_F(ScreenReaderTest, TheStudioAndItsWindowAreOnTheDesktopUnderTheirName)
{
    const Element application = launch();
    ASSERT_TRUE(application) << "the studio never appeared on the accessibility bus";
    EXPECT_EQ(application.name(), "Pelyx Studio");
    EXPECT_TRUE(reader->waitForElement(application, ATSPI_ROLE_FRAME, "Pelyx Studio")) << reader->dump(application);
}

}  // namespace
