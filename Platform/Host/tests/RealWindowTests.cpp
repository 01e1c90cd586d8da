#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Host/Application.h"
#include "Platform/Host/tests/HostTestSupport.h"
#include "Platform/Host/tests/SampleForm.h"

// A window on a real X server (Xvfb): mapped, exposed, focused and drawn by the server, its
// clipboard an X selection. The test starts Xvfb on a free display and runs the window part in
// a child process of this program, since a process has one Qt platform for its whole life.

namespace {

using host::testing::FormModel;
using host::testing::SampleForm;

QString freeDisplay() {
    for (int number = 90; number < 190; ++number) {
        const QString socket = QString("/tmp/.X11-unix/X%1").arg(number);
        const QString lock = QString("/tmp/.X%1-lock").arg(number);
        if (!QFile::exists(socket) && !QFile::exists(lock)) {
            return QString(":%1").arg(number);
        }
    }
    return {};
}

// Stops a process it owns when it goes, whatever way the test ends.
struct OwnedProcess {
    QProcess process;
    ~OwnedProcess() {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000)) {
                process.kill();
                process.waitForFinished(3000);
            }
        }
    }
};

TEST(RealWindow, ClicksTypesAndCopiesInAWindowOnAnXServer) {
    host::testing::ensureApplication();
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) {
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the real-window test is skipped";
    }
    const QString display = freeDisplay();
    ASSERT_FALSE(display.isEmpty()) << "no free X display number";
    OwnedProcess server;
    server.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.process.start(xvfb, {display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.process.waitForStarted(5000));
    const QString socket = "/tmp/.X11-unix/X" + display.mid(1);
    for (int waited = 0; waited < 100 && !QFile::exists(socket); ++waited) {
        QTest::qSleep(50);
    }
    ASSERT_TRUE(QFile::exists(socket)) << "Xvfb did not start on " << display.toStdString();

    OwnedProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    window.process.setProcessEnvironment(environment);
    window.process.setProcessChannelMode(QProcess::MergedChannels);
    window.process.start(QFile::symLinkTarget("/proc/self/exe"),
                         {"--gtest_also_run_disabled_tests", "--gtest_filter=RealWindow.DISABLED_WindowPart"});
    ASSERT_TRUE(window.process.waitForStarted(5000));
    const bool hasFinished = window.process.waitForFinished(60000);
    const std::string output = window.process.readAll().toStdString();
    ASSERT_TRUE(hasFinished) << "the window part did not finish within a minute\n" << output;
    EXPECT_EQ(window.process.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// Runs in the child, on the X server the test above started.
TEST(RealWindow, DISABLED_WindowPart) {
    host::testing::ensureApplication();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    auto model = std::make_shared<FormModel>();
    host::Application application;
    application.setCommands(host::testing::SampleCommands{});
    host::Window& window =
        application.openWindow(SampleForm{.model = model}, {.title = "Real", .defaultSize = {400, 300}});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.widget(), 10000));
    window.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget(), 10000));
    window.renderNow();
    QWidget* content = window.contentWidget();
    auto centreOf = [&](const std::string& identifier) {
        window.renderNow();
        const ui::AccessibilityNode* node = host::testing::findNode(window.root().accessibilityTree().root, identifier);
        EXPECT_NE(node, nullptr) << identifier;
        return node ? QPoint(int(node->frame.midX()), int(node->frame.midY())) : QPoint();
    };

    QTest::mouseClick(content, Qt::LeftButton, {}, centreOf("add"));
    EXPECT_EQ(model->count(), 1);
    QTest::mouseClick(content, Qt::LeftButton, {}, centreOf("field"));
    QTest::keyClicks(content, "Xvfb ok");
    EXPECT_EQ(model->text(), "Xvfb ok");
    QTest::mouseClick(content, Qt::LeftButton, {}, centreOf("copy"));
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "Xvfb ok"; }, 5000))
        << "the X selection holds the copied text";
    QTest::keyClick(content, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(model->commandRuns(), 1);

    // However a menu of the bar closes, the window's shortcuts work at once after it. Keys go
    // where a person's keys go: to the widget with the keyboard.
    QMenuBar* bar = static_cast<QMainWindow*>(window.widget())->menuBar();
    QAction* form = bar->actions()[1];
    const std::vector<std::pair<std::string, std::function<void(QMenu&)>>> closings{
        {"Escape", [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); }},
        // An open menu has the pointer: a click anywhere else reaches it outside its frame.
        {"a click outside", [](QMenu& menu) { QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(-20, 120)); }},
        {"a command",
         [](QMenu& menu) {
             QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[0]).center());
         }},
    };
    for (const auto& [how, close] : closings) {
        bar->setActiveAction(form);
        QMenu* menu = form->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, 5000)) << how;
        close(*menu);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000)) << how;
        QTest::qWait(50);
        const int runs = model->commandRuns();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused, content) << "the window has the keyboard after " << how;
        QTest::keyClick(focused != nullptr ? focused : window.widget(), Qt::Key_K,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(model->commandRuns(), runs + 1) << "the window's shortcut ran after " << how;
    }

    // What the X server shows in the window is the frame drawn: text on the background.
    QCoreApplication::processEvents();
    const QImage shown = window.widget()->screen()->grabWindow(content->winId()).toImage();
    ASSERT_FALSE(shown.isNull());
    const QPoint count = centreOf("count");
    int dark = 0;
    for (int x = count.x() - 30; x < count.x() + 30; ++x) {
        dark += qGray(shown.pixel(x, count.y())) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 3) << "\"Count 1\" is drawn in the window";

    // Wholly covered by another window, it neither updates nor draws; uncovered, it shows
    // what changed meanwhile.
    host::Window& cover =
        application.openWindow(SampleForm{.model = std::make_shared<FormModel>()}, {.title = "Cover"});
    cover.widget()->setGeometry(window.widget()->geometry().adjusted(-20, -20, 20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cover.widget(), 10000));
    QTest::qWait(300);  // the X server tells the window it is covered
    const auto updates = window.updates();
    const auto painted = window.framesPainted();
    model->add();
    QTest::qWait(200);
    EXPECT_EQ(window.updates(), updates) << "a covered window does not evaluate";
    EXPECT_EQ(window.framesPainted(), painted) << "nor draw";
    cover.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.framesPainted() > painted; }, 10000))
        << "uncovered, the window draws again";
    const ui::AccessibilityNode* counted = host::testing::findNode(window.root().accessibilityTree().root, "count");
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->label, "Count 2");
    window.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return application.windows().empty(); }, 5000));
}

}  // namespace
