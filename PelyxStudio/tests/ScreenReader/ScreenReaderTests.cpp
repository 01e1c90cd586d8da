// The studio read by a screen reader: a real studio process on a display and accessibility bus
// of the tests' own, read and worked by an accessibility client through what it publishes, as
// a person who cannot see the screen reads and works it.

#include "PelyxStudio/tests/ScreenReader/ScreenReader.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PelyxStudio/tests/ScreenReader/DesktopSession.h"
#include "tests/support/BuildFolders.h"

namespace {

using screenreader::DesktopSession;
using screenreader::Element;

// One session for the whole program: the client joins it once, and every test starts a
// studio of its own in it.
class ScreenReaderTest : public ::testing::Test {
protected:
    // Tells two outcomes apart: a missing program sets `skipReason`, and the tests are skipped; a
    // session that fails to start leaves `session` null with `failure` filled in, and the tests
    // fail.
    static void SetUpTestSuite() {
        skipReason = DesktopSession::missingPrograms();
        if (!skipReason.empty()) {
            skipReason = "the accessibility session needs " + skipReason;
            return;
        }
        // The raw pointers are static members, so `TearDownTestSuite` has to delete them.
        session = DesktopSession::start(failure).release();
        if (!session) return;
        // Joining sets the display and bus addresses in this process's environment, so it has to
        // come before the reader is constructed and initialises the client library.
        session->join();
        reader = new screenreader::ScreenReader;
    }
    static void TearDownTestSuite() {
        // The reader goes first: its destructor deregisters on the accessibility bus, which ends
        // with the session. Deleting null is harmless after a skipped or failed start.
        delete reader;
        delete session;
        reader = nullptr;
        session = nullptr;
    }

    void SetUp() override {
        if (!skipReason.empty()) GTEST_SKIP() << skipReason;
        ASSERT_NE(session, nullptr) << failure;
        // The reader is shared, so events recorded during the previous test would otherwise count
        // in this one.
        reader->forgetEvents();
    }

    // A studio on a data folder of its own with `options` ("-studioComponent", "pelyx-toast"),
    // and the application it publishes.
    Element launch(std::vector<std::string> options = {}) {
        // The counter gives every launch its own folder and log, such as "studio-data-1" and
        // "studio-1.log", so no studio starts from settings another one saved.
        data = session->makeFolder("studio-data-" + std::to_string(++launches));
        options.insert(options.begin(), {"-studioDataDirectory", data});
        std::vector<std::string> environment = session->environment();
        // The desktop's own platform: the offscreen one publishes nothing to the accessibility bus.
        environment.push_back("QT_QPA_PLATFORM=xcb");
        studio = std::make_unique<screenreader::ChildProcess>(build::binaryFolder() + "/bin/PelyxStudio", options,
                                                              environment,
                                                              session->logPath("studio-" + std::to_string(launches)));
        // Waits up to the default 30 seconds. On timeout the caller gets an empty Element, which
        // tests as false and yields empty results from searches, so a failed launch shows up in
        // the test's own assertions.
        auto application = reader->application(studio->id());
        return application ? *application : Element();
    }

    static inline std::string skipReason;
    static inline std::string failure;
    // GoogleTest builds a new fixture object for each test, so what the tests share has to be
    // static.
    static inline DesktopSession* session = nullptr;
    static inline screenreader::ScreenReader* reader = nullptr;
    static inline int launches = 0;
    // Belongs to a single test: destroying the fixture stops the studio before the next test
    // launches another.
    std::unique_ptr<screenreader::ChildProcess> studio;
    std::string data;  // the data folder of the studio launched last
};

TEST_F(ScreenReaderTest, TheStudioAndItsWindowAreOnTheDesktopUnderTheirName) {
    const Element application = launch();
    ASSERT_TRUE(application) << "the studio never appeared on the accessibility bus";
    EXPECT_EQ(application.name(), "Pelyx Studio");
    // The application can register before its window is published, so the frame is waited for.
    EXPECT_TRUE(reader->waitForElement(application, ATSPI_ROLE_FRAME, "Pelyx Studio")) << reader->dump(application);
}

TEST_F(ScreenReaderTest, TheSidebarsSectionsAndTheCataloguesRowsAreFoundByNameAndRole) {
    const Element application = launch({"-studioSection", "catalog"});
    ASSERT_TRUE(application);
    for (const char* section : {"Home", "Catalogue", "Themes", "Playground", "Favourites", "Settings"}) {
        const auto row = reader->waitForElement(application, ATSPI_ROLE_LIST_ITEM, section);
        ASSERT_TRUE(row) << section << "\n" << reader->dump(application);
        // Compares both ways: "Catalogue", the section named in the launch options, must be
        // selected, and the other sections must not be.
        EXPECT_EQ(row->has(ATSPI_STATE_SELECTED), std::string(section) == "Catalogue") << section;
    }
    // The catalogue's rows say the component and its kind, and open with a press.
    for (const char* component :
         {"PelyxButton, System control", "PelyxToast, Custom glass", "PelyxAgentPanel, Content"}) {
        const auto row = reader->find(application, ATSPI_ROLE_LIST_ITEM, component);
        ASSERT_TRUE(row) << component;
        const auto actions = row->actionNames();
        EXPECT_NE(std::find(actions.begin(), actions.end(), "Press"), actions.end()) << component;
    }
}

TEST_F(ScreenReaderTest, ALaterLaunchOnTheFolderWithALinkShowsItInTheOpenWindow) {
    const Element application = launch({"-studioSection", "catalog"});
    // The first studio must be up and showing its screen before the second launch, which is meant
    // to find it already open on the same data folder.
    ASSERT_TRUE(reader->waitForElement(application, ATSPI_ROLE_HEADING, "Catalogue")) << reader->dump(application);
    // Searches the tree again at each call, so the counts before and after the link are both
    // current.
    const auto frames = [&] {
        return reader->findAll(application, [](const Element& element) { return element.role() == ATSPI_ROLE_FRAME; });
    };
    ASSERT_EQ(frames().size(), 1u);

    // The desktop delivering a link: a launch naming only the studio's folder and the link.
    screenreader::ChildProcess later(build::binaryFolder() + "/bin/PelyxStudio",
                                     {"-studioDataDirectory", data, "pelyxstudio://component/pelyx-progress"},
                                     session->environment(), session->logPath("studio-later"));
    // `isRunning` also reaps the process, so the wait ends as soon as the second launch exits. Its
    // window count is checked after the heading appears, when the link has been acted on.
    ASSERT_TRUE(reader->waitUntil([&] { return !later.isRunning(); })) << "the later launch hands over and ends";
    EXPECT_TRUE(reader->waitForElement(application, ATSPI_ROLE_HEADING, "PelyxProgress")) << reader->dump(application);
    EXPECT_EQ(frames().size(), 1u) << "no second window";
}

TEST_F(ScreenReaderTest, PressingACatalogueRowShowsTheComponentsScreen) {
    const Element application = launch({"-studioSection", "catalog"});
    const auto row = reader->waitForElement(application, ATSPI_ROLE_LIST_ITEM, "PelyxProgress, System control");
    ASSERT_TRUE(row) << reader->dump(application);
    // Shows that the slider is absent beforehand, so finding it later is down to the press.
    EXPECT_FALSE(reader->find(application, ATSPI_ROLE_SLIDER, "Percent complete"));

    // Cleared just before the press, so the children-changed event checked at the end cannot be
    // one from the launch.
    reader->forgetEvents();
    ASSERT_TRUE(row->perform("Press"));
    // Besides waiting for the screen, this delivers the events that the last check looks up in the
    // log.
    EXPECT_TRUE(reader->waitForElement(application, ATSPI_ROLE_HEADING, "PelyxProgress")) << reader->dump(application);
    EXPECT_TRUE(reader->find(application, ATSPI_ROLE_SLIDER, "Percent complete"));
    EXPECT_TRUE(reader->find(application, ATSPI_ROLE_PUSH_BUTTON, "All components"));
    // A reader holding the tree learns of the new screen from the window's events.
    EXPECT_TRUE(reader->heard("object:children-changed", [](const screenreader::Event&) { return true; }));
}

TEST_F(ScreenReaderTest, SettingTheSlidersValueChangesThePreviewsCode) {
    const Element application = launch({"-studioComponent", "pelyx-progress"});
    const auto slider = reader->waitForElement(application, ATSPI_ROLE_SLIDER, "Percent complete");
    ASSERT_TRUE(slider) << reader->dump(application);
    const auto code = reader->find(application, ATSPI_ROLE_PANEL, "Code for this preview");
    ASSERT_TRUE(code);
    // If the value cannot be read this gives 0, which matches none of the numbers awaited below,
    // so a vanished slider fails the test without dereferencing an empty optional.
    const auto current = [&] { return slider->value().value_or(Element::Value{}).current; };
    // The panel publishes the code as its description, and its name stays "Code for this preview".
    const auto codeSays = [&](const std::string& text) { return code->description().find(text) != std::string::npos; };
    const auto range = slider->value();
    ASSERT_TRUE(range);
    EXPECT_EQ(range->current, 30);
    EXPECT_EQ(range->minimum, 0);
    EXPECT_EQ(range->maximum, 100);
    EXPECT_TRUE(codeSays("value: 30")) << code->description();

    // Events from the launch are dropped, so the value change heard below comes from `setValue`.
    reader->forgetEvents();
    EXPECT_TRUE(slider->setValue(65));
    // Setting the value returns before the change is sure to be visible, so the slider and the
    // code are each waited for.
    EXPECT_TRUE(reader->waitUntil([&] { return current() == 65; })) << current();
    EXPECT_TRUE(reader->waitUntil([&] { return codeSays("value: 65"); })) << code->description();
    EXPECT_TRUE(reader->heard("object:property-change:accessible-value",
                              [](const screenreader::Event& event) { return event.sourceName == "Percent complete"; }));

    // Stepping goes by the slider's step (5).
    EXPECT_TRUE(slider->perform("Decrease"));
    // One step down from 65 is 60. Waiting for the code first means the slider's value can then be
    // read directly.
    EXPECT_TRUE(reader->waitUntil([&] { return codeSays("value: 60"); })) << code->description();
    EXPECT_EQ(current(), 60);
}

TEST_F(ScreenReaderTest, ToggledParametersSayTheirNewStateAndEnableTheReset) {
    const Element application = launch({"-studioComponent", "pelyx-progress"});
    const auto percentage = reader->waitForElement(application, ATSPI_ROLE_CHECK_BOX, "Show percentage");
    ASSERT_TRUE(percentage) << reader->dump(application);
    const auto reset = reader->find(application, ATSPI_ROLE_PUSH_BUTTON, "Reset parameters");
    ASSERT_TRUE(reset);
    // The starting point matters: the box is checked and the reset disabled, so the toggle below
    // has to change both.
    EXPECT_TRUE(percentage->has(ATSPI_STATE_CHECKED));
    EXPECT_FALSE(reset->has(ATSPI_STATE_ENABLED)) << "nothing to reset yet";

    reader->forgetEvents();
    ASSERT_TRUE(percentage->perform("Toggle"));
    EXPECT_TRUE(reader->waitUntil([&] { return !percentage->has(ATSPI_STATE_CHECKED); }));
    EXPECT_TRUE(reader->waitUntil([&] { return reset->has(ATSPI_STATE_ENABLED); }));
    // For a state change, `detail1` is 1 when the state was gained and 0 when it was lost; here
    // the box must report losing "checked".
    EXPECT_TRUE(reader->heard("object:state-changed:checked", [](const screenreader::Event& event) {
        return event.sourceName == "Show percentage" && event.detail1 == 0;
    }));

    // The reset must undo the toggle and then disable itself, since the parameters are back at
    // their starting values.
    ASSERT_TRUE(reset->perform("Press"));
    EXPECT_TRUE(reader->waitUntil([&] { return percentage->has(ATSPI_STATE_CHECKED); }));
    EXPECT_TRUE(reader->waitUntil([&] { return !reset->has(ATSPI_STATE_ENABLED); }));
}

TEST_F(ScreenReaderTest, MovingTheKeyboardFocusSendsAFocusEventForTheNewlyFocusedElement) {
    const Element application = launch({"-studioSection", "catalog"});
    ASSERT_TRUE(reader->waitForElement(application, ATSPI_ROLE_HEADING, "Catalogue"));
    // What a screen reader speaks: the source of the last gain of focus.
    const auto lastFocused = [&] {
        std::optional<screenreader::Event> last;
        for (const auto& event : reader->events())
            if (event.type.starts_with("object:state-changed:focused") && event.detail1 == 1) last = event;
        return last;
    };
    // Asks the tree instead of the events. Parents come before their descendants in `findAll`, so
    // if a container and something inside it both report focus, `back` picks the inner one.
    const auto focusedNow = [&] {
        const auto focused =
            reader->findAll(application, [](const Element& element) { return element.has(ATSPI_STATE_FOCUSED); });
        return focused.empty() ? Element() : focused.back();
    };
    constexpr long tabKey = 0xff09;

    // The launch may already have moved the focus, so the log is emptied to leave just what the
    // key causes.
    reader->forgetEvents();
    ASSERT_TRUE(reader->pressKey(tabKey));
    ASSERT_TRUE(reader->waitUntil([&] { return bool(lastFocused()); })) << reader->dump(application);
    // The event and the tree are checked separately: a reader follows the event, and the published
    // state must agree with it.
    EXPECT_EQ(lastFocused()->sourceName, "Toggle Sidebar");
    EXPECT_EQ(focusedNow().name(), "Toggle Sidebar");

    // Then the sidebar's list, which moves its selection with the arrow keys.
    reader->forgetEvents();
    // The log was emptied again, so the wait cannot be satisfied by the first key's event, and the
    // loss reported by "Toggle Sidebar" below must belong to this second press.
    ASSERT_TRUE(reader->pressKey(tabKey));
    ASSERT_TRUE(reader->waitUntil([&] { return bool(lastFocused()); })) << reader->dump(application);
    // The list itself takes the focus, not one of its rows, so the role is checked here.
    EXPECT_EQ(lastFocused()->sourceRole, ATSPI_ROLE_LIST);
    EXPECT_EQ(focusedNow().role(), ATSPI_ROLE_LIST);
    EXPECT_TRUE(reader->heard("object:state-changed:focused", [](const screenreader::Event& event) {
        return event.detail1 == 0 && event.sourceName == "Toggle Sidebar";
    }));
}

TEST_F(ScreenReaderTest, AToastIsAnnounced) {
    const Element application = launch({"-studioComponent", "pelyx-toast"});
    const auto button = reader->waitForElement(application, ATSPI_ROLE_PUSH_BUTTON, "Save draft");
    ASSERT_TRUE(button) << reader->dump(application);
    // Cleared before the press so that a match has to come from the toast this press shows.
    reader->forgetEvents();
    ASSERT_TRUE(button->perform("Press"));
    // Said either as an announcement or as the new text of the window's notification.
    const auto speaksTheToast = [](const screenreader::Event& event) {
        // The words alone are not enough: the event must be an announcement or come from a
        // notification, so the same text appearing in some other element does not pass.
        return event.text.find("Saved to Drafts") != std::string::npos &&
               (event.type.starts_with("object:announcement") || event.sourceRole == ATSPI_ROLE_NOTIFICATION);
    };
    // The broad "object:" prefix lets both forms through, and the predicate sorts them. The wait
    // delivers events between checks, so the toast may come late.
    EXPECT_TRUE(reader->waitUntil([&] { return reader->heard("object:", speaksTheToast); }));
}

TEST_F(ScreenReaderTest, AnAlertHidesWhatItCoversUntilItCloses) {
    const Element application = launch({"-studioComponent", "pelyx-alert"});
    const auto present = reader->waitForElement(application, ATSPI_ROLE_PUSH_BUTTON, "Present the real alert");
    ASSERT_TRUE(present) << reader->dump(application);
    ASSERT_TRUE(present->perform("Press"));

    // The "Delete" button shows that the alert is up. The absence checks below do not wait, so
    // they must come after it.
    const auto destroy = reader->waitForElement(application, ATSPI_ROLE_PUSH_BUTTON, "Delete");
    ASSERT_TRUE(destroy) << reader->dump(application);
    // Nothing under the alert can be reached while it is up: not the screen, not the sidebar.
    EXPECT_FALSE(reader->find(application, ATSPI_ROLE_PUSH_BUTTON, "Present the real alert"));
    EXPECT_FALSE(reader->find(application, ATSPI_ROLE_PUSH_BUTTON, "All components"));
    // Matches on the name alone, whatever the role, so a sidebar row, heading or other element
    // still published under that name would fail the test.
    EXPECT_TRUE(
        reader->findAll(application, [](const Element& element) { return element.name() == "Catalogue"; }).empty())
        << reader->dump(application);

    ASSERT_TRUE(destroy->perform("Press"));
    // The covered button must come back, not merely stay reachable: it was shown to be absent
    // above. Once it is back, "Delete" must be gone from the tree.
    EXPECT_TRUE(reader->waitForElement(application, ATSPI_ROLE_PUSH_BUTTON, "Present the real alert"));
    EXPECT_FALSE(reader->find(application, ATSPI_ROLE_PUSH_BUTTON, "Delete"));
}

}  // namespace
