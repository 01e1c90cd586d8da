// Windows follow the desktop's light or dark preference: the portal's setting where the desktop
// has one (a stand-in portal on a private bus answers here), else the application palette.

#include "Platform/Host/internal/DesktopColorScheme.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPalette>
#include <QTest>
#include <QThread>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Host/Application.h"
#include "Platform/Host/tests/HostTestSupport.h"
#include "Platform/Host/tests/PrivateBus.h"
#include "Platform/Host/tests/SampleForm.h"
#include "Platform/UI/EnvironmentKeys.h"

namespace {

using host::DesktopColorScheme;
using ui::ColorScheme;

const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeSetting = QStringLiteral("color-scheme");

// One row for decide: an absent preference stands for a desktop without a portal, and the
// lightness runs from 0 for black towards 1 for white.
struct DecisionCase {
    const char* name;
    DesktopColorScheme::PortalPreference preference;
    double windowLightness;
    ColorScheme expected;
};

// A preference of 1 or 2 settles the scheme whatever the lightness, so 1 gives dark even at 0.94.
// With 0, 7 or no value the lightness decides, and the boundary belongs to light: 0.49 is dark,
// 0.5 is light.
TEST(DesktopColorSchemeDecision, PortalPreferenceWinsOverThePaletteAndThePaletteDecidesWithoutOne) {
    const DecisionCase cases[] = {
        {"dark preference over a light palette", 1u, 0.94, ColorScheme::dark},
        {"light preference over a dark palette", 2u, 0.12, ColorScheme::light},
        {"no preference leaves a dark palette dark", 0u, 0.12, ColorScheme::dark},
        {"no preference leaves a light palette light", 0u, 0.94, ColorScheme::light},
        {"a value the portal does not define counts as none", 7u, 0.12, ColorScheme::dark},
        {"no portal: just under half is dark", std::nullopt, 0.49, ColorScheme::dark},
        {"no portal: half is light", std::nullopt, 0.5, ColorScheme::light},
        {"no portal: black", std::nullopt, 0.0, ColorScheme::dark},
    };
    for (const DecisionCase& example : cases) {
        EXPECT_EQ(DesktopColorScheme::decide(example.preference, example.windowLightness), example.expected)
            << example.name;
    }
}

// The desktop's portal as far as its settings go: it answers reads of the colour scheme with
// `preference`, through ReadOne or, as older portals do, only through Read.
class StandInSettings : public QDBusVirtualObject {
public:
    // As the portal numbers it: 0 is no preference, 1 dark and 2 light.
    uint preference = 0;
    // When false, ReadOne gets an error reply, and the client has to ask again through Read.
    bool knowsReadOne = true;
    QStringList methods;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        methods.append(message.member());
        // value() yields an invalid QVariant for a missing argument, so a call with too few
        // arguments just counts as asking for something else.
        const bool asksForScheme =
            message.arguments().value(0) == appearance && message.arguments().value(1) == colorSchemeSetting;
        if (message.member() == "ReadOne" && knowsReadOne && asksForScheme) {
            // ReadOne answers with the number in a single variant, while Read below wraps it in
            // two, so a client has to unwrap the two replies differently.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(preference))));
        } else if (message.member() == "Read" && asksForScheme) {
            connection.send(
                message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(preference))))));
        } else if (message.member() == "ReadOne" || message.member() == "Read") {
            // An explicit error ends the caller's waiting read straight away; with no reply it
            // would sit until its timeout.
            connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod", "not here"));
        } else {
            // False tells Qt that this object did not handle the message.
            return false;
        }
        return true;
    }
    // Tells the bus the setting changed, as the portal does when the user switches.
    void announce(const QDBusConnection& connection, uint changed) {
        // Stored as well as signalled, so that a later read agrees with the last announcement.
        preference = changed;
        QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/portal/desktop",
                                                         "org.freedesktop.portal.Settings", "SettingChanged");
        // The order is namespace, key, then the value in one variant, the same three arguments
        // that prefer() hands to settingChanged further down.
        signal << appearance << colorSchemeSetting << QVariant::fromValue(QDBusVariant(changed));
        connection.send(signal);
    }
};

// The palette the test runs with is light; the cases that need the palette's say so.
class DesktopColorSchemePortal : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::ensureApplication();
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not installed";
        QApplication::setPalette(lightPalette());
        // The desktop answers from another process: here from another thread, so that the
        // watcher's waiting read at start gets its answer.
        portal.moveToThread(&portalThread);
        // Started only when the bus runs; a skipped test leaves SetUp before this point.
        portalThread.start();
    }
    // Runs after a skip too, where quitting and waiting on a thread that never started return at
    // once. Otherwise the thread has to be finished here, because destroying a QThread that is
    // still running aborts the program.
    void TearDown() override {
        portalThread.quit();
        portalThread.wait();
    }
    void startPortal() {
        // Kept in the fixture because announce later sends its signals from this same connection.
        portalConnection = bus.connect("portal");
        // The object is registered before the service name, so that a client who finds the name
        // also finds something answering behind it.
        portalConnection->registerVirtualObject("/org/freedesktop/portal/desktop", &portal);
        portalConnection->registerService("org.freedesktop.portal.Desktop");
    }
    static QPalette lightPalette() { return QPalette(QColor(239, 239, 239)); }

    host::testing::PrivateBus bus;
    StandInSettings portal;
    QThread portalThread;
    std::optional<QDBusConnection> portalConnection;
    // The schemes passed to the watcher's callback, in the order they came.
    std::vector<ColorScheme> changes;
};

TEST_F(DesktopColorSchemePortal, ReadsThePreferenceAtStartThroughEitherMethodAndFollowsItsChanges) {
    for (const bool knowsReadOne : {true, false}) {
        SCOPED_TRACE(knowsReadOne ? "ReadOne" : "Read only");
        portal.knowsReadOne = knowsReadOne;
        // Set again in each round, since the announcement at the end of the round before left it
        // at 2.
        portal.preference = 1;
        // The second round reuses the portal already on the bus; only the way it answers has
        // changed.
        if (!portalConnection) startPortal();
        changes.clear();
        DesktopColorScheme desktop(bus.connect(knowsReadOne ? "studio" : "older studio"),
                                   [this](ColorScheme scheme) { changes.push_back(scheme); });
        // Nothing runs the event loop between construction and this line, so the constructor
        // itself has to wait for the portal's answer.
        EXPECT_EQ(desktop.scheme(), ColorScheme::dark);
        EXPECT_TRUE(changes.empty()) << "the scheme at start is read, not announced";

        portal.announce(*portalConnection, 2);
        // The signal travels over the bus and is delivered by the event loop, hence the wait
        // instead of an immediate check.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !changes.empty(); }, 5000));
        EXPECT_EQ(desktop.scheme(), ColorScheme::light);
        EXPECT_EQ(changes, std::vector<ColorScheme>{ColorScheme::light});
    }
}

TEST_F(DesktopColorSchemePortal, WithoutAPortalOrAPreferenceThePaletteDecides) {
    QPalette dark(QColor(40, 40, 44));
    QApplication::setPalette(dark);
    {
        // This watcher lives in its own block because its callback also appends to `changes`. Were
        // it still alive when the palette turns light below, that one switch could be recorded
        // twice.
        DesktopColorScheme desktop(bus.connect("studio"), [this](ColorScheme scheme) { changes.push_back(scheme); });
        EXPECT_EQ(desktop.scheme(), ColorScheme::dark) << "no portal on the bus";
    }
    startPortal();
    portal.preference = 0;
    DesktopColorScheme desktop(bus.connect("later studio"), [this](ColorScheme scheme) { changes.push_back(scheme); });
    EXPECT_EQ(desktop.scheme(), ColorScheme::dark) << "a portal with no preference";

    // With the preference at 0 the palette still decides, and the watcher takes up a new palette
    // before setPalette returns, so no wait is needed. This is the first of the two recorded
    // changes.
    QApplication::setPalette(lightPalette());
    EXPECT_EQ(desktop.scheme(), ColorScheme::light);
    portal.announce(*portalConnection, 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return changes.size() == 2; }, 5000));
    // Light came from the palette and dark from the portal. Dark wins in the end although the
    // palette is still light.
    EXPECT_EQ(changes, (std::vector<ColorScheme>{ColorScheme::light, ColorScheme::dark}));
}

// A window's root environment as the desktop's preference moves; a window that sets its own
// scheme keeps it, as the studio's previews keep theirs.
class DesktopColorSchemeWindows : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::ensureApplication();
        QApplication::setPalette(QPalette(QColor(239, 239, 239)));
        application = std::make_unique<host::Application>();
        // Whatever the machine's own desktop prefers, the test starts from no preference.
        prefer(0);
    }
    void TearDown() override {
        // The application goes first, so its windows are gone before the palette changes under
        // them. The palette belongs to the whole process and has to be light again for the tests
        // that follow.
        application.reset();
        QApplication::setPalette(QPalette(QColor(239, 239, 239)));
    }
    // Hands the value straight to the slot that takes the portal's signal. No bus is involved and
    // the change has been applied on return, so callers can check the windows at once.
    void prefer(uint preference) {
        application->desktopColorScheme().settingChanged(appearance, colorSchemeSetting, QDBusVariant(preference));
    }
    static ColorScheme schemeOf(host::Window& window) { return window.root().environment().get<ui::ColorSchemeKey>(); }

    std::shared_ptr<host::testing::FormModel> model = std::make_shared<host::testing::FormModel>();
    std::unique_ptr<host::Application> application;
};

TEST_F(DesktopColorSchemeWindows, OpenWindowsFollowThePortalAndNewOnesStartInItsScheme) {
    host::Window& first = application->openWindow(host::testing::SampleForm{.model = model}, {.title = "First"});
    EXPECT_EQ(schemeOf(first), ColorScheme::light);
    // Drawn before the switch, so that the frame asked for afterwards is due to the new scheme and
    // not to the window's first drawing.
    first.renderNow();

    prefer(1);
    EXPECT_EQ(schemeOf(first), ColorScheme::dark);
    EXPECT_TRUE(first.root().needsFrame()) << "the window redraws in the new scheme";
    host::Window& second = application->openWindow(host::testing::SampleForm{.model = model}, {.title = "Second"});
    // The second window opened after the switch, so it must take the current scheme at opening and
    // not wait for another change.
    EXPECT_EQ(schemeOf(second), ColorScheme::dark);

    prefer(2);
    EXPECT_EQ(schemeOf(first), ColorScheme::light);
    EXPECT_EQ(schemeOf(second), ColorScheme::light);
}

TEST_F(DesktopColorSchemeWindows, WithNoPreferenceWindowsFollowThePalette) {
    host::Window& window = application->openWindow(host::testing::SampleForm{.model = model}, {.title = "Form"});
    QApplication::setPalette(QPalette(QColor(40, 40, 44)));
    EXPECT_EQ(schemeOf(window), ColorScheme::dark);
    prefer(2);
    EXPECT_EQ(schemeOf(window), ColorScheme::light) << "a preference outranks the palette";
    // Dropping the preference goes back to what the palette says now, which is dark, and does not
    // hold on to the light scheme last preferred.
    prefer(0);
    EXPECT_EQ(schemeOf(window), ColorScheme::dark);
}

TEST_F(DesktopColorSchemeWindows, AWindowThatSetsItsOwnSchemeKeepsItAndTheRestOfItsEnvironment) {
    host::Window& fixed =
        application->openWindow(host::testing::SampleForm{.model = model},
                                {.title = "Fixed", .environment = [](ui::EnvironmentValues& environment) {
                                     environment.set<ui::ColorSchemeKey>(ColorScheme::light);
                                     // A second value beside the scheme, to show that a desktop
                                     // change does not rebuild the environment and lose what the
                                     // window set.
                                     environment.set<ui::ColorSchemeContrastKey>(ui::ColorSchemeContrast::increased);
                                 }});
    prefer(1);
    EXPECT_EQ(schemeOf(fixed), ColorScheme::light);
    EXPECT_EQ(fixed.root().environment().get<ui::ColorSchemeContrastKey>(), ui::ColorSchemeContrast::increased);
}

}  // namespace
