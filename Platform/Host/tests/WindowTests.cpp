/*
 * Drives host windows with Qt events and checks the results in the model, the menu bar, the
 * counters and the pixels. Most tests share a fixture that opens the sample form over a model the
 * test can also change directly; the others open spinners or a gesture view in an application of
 * their own. Clicks and pointer moves are aimed through the accessibility tree, and results that
 * arrive through the event loop need it to be spun first. Update, frame and wake-up counters are
 * compared as differences, since opening a window already moves them.
 */
#include <QAction>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Platform/Host/Application.h"
#include "Platform/Host/tests/HostTestSupport.h"
#include "Platform/Host/tests/SampleForm.h"
#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/Color.h"
#include "tests/support/BuildFolders.h"

namespace {

using host::testing::FormModel;
using host::testing::SampleForm;

// Runs the event loop for `milliseconds` of wall time.
void spinEventLoop(int milliseconds) {
    // Lasts the full time even when nothing happens, which the idle tests need: they measure what
    // does not occur in a known span.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::ensureApplication();
        application = std::make_unique<host::Application>();
        // Set before the window opens, so that its menu bar can include the Form menu from the
        // start.
        application->setCommands(host::testing::SampleCommands{});
        window = &application->openWindow(
            SampleForm{.model = model},
            {.title = "Form", .defaultSize = {400, 300}, .minimumSize = {320, 240}, .onClose = [this] { ++closes; }});
        // Rendering now gives the views their frames without waiting for the loop; the events
        // after it deliver what opening the window queued.
        window->renderNow();
        QCoreApplication::processEvents();
    }
    // The close callbacks capture the fixture and write to `closes`, so the application goes here,
    // while all members still exist. Members are destroyed in reverse order, and `closes` would
    // otherwise end before the application.
    void TearDown() override { application.reset(); }

    // The centre of a view's frame in the content widget.
    QPoint centreOf(const std::string& identifier) {
        // Rendered first so that the frame found reflects the latest model change. The centre is
        // cut to whole pixels.
        window->renderNow();
        if (const ui::AccessibilityNode* node =
                host::testing::findNode(window->root().accessibilityTree().root, identifier)) {
            return QPoint(int(node->frame.midX()), int(node->frame.midY()));
        }
        // A missing view fails the test but does not stop it: the caller goes on with the point
        // (0, 0).
        ADD_FAILURE() << "no view " << identifier;
        return {};
    }
    static void spin(int milliseconds) { spinEventLoop(milliseconds); }
    QWidget* content() { return window->contentWidget(); }

    // The same object the window's form holds, so a test can change it behind the views and read
    // what input did to it.
    std::shared_ptr<FormModel> model = std::make_shared<FormModel>();
    std::unique_ptr<host::Application> application;
    // Owned by the application: the pointer dangles once the window is removed or the application
    // is reset.
    host::Window* window = nullptr;
    int closes = 0;
};

TEST_F(WindowTest, OpensWithItsTitleSizesFocusAndMenuBar) {
    EXPECT_EQ(window->widget()->windowTitle(), "Form");
    EXPECT_EQ(window->contentSize(), (ui::Size{400, 300}));
    // Asks for less than the 320 by 240 minimum on purpose; the content has to stop there.
    window->widget()->resize(100, 100);
    EXPECT_GE(content()->width(), 320) << "never smaller than the minimum content size";
    EXPECT_GE(content()->height(), 240);
    // The resize reaches the view tree through the event loop, so the size class is read after the
    // events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->root().environment().get<ui::HorizontalSizeClassKey>(), ui::UserInterfaceSizeClass::compact)
        << "a narrow window is compact";
    window->widget()->resize(800, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->root().environment().get<ui::HorizontalSizeClassKey>(), ui::UserInterfaceSizeClass::regular);
    EXPECT_EQ(application->keyWindow(), window);
    EXPECT_TRUE(window->isKeyWindow());
    window->setTitle("Renamed");
    EXPECT_EQ(window->widget()->windowTitle(), "Renamed");
    QStringList titles;
    // The cast is unchecked and relies on the window's top-level widget being a QMainWindow.
    for (QAction* menu : static_cast<QMainWindow*>(window->widget())->menuBar()->actions()) {
        titles += menu->text();
    }
    // The order matters to the other tests too, which take File at index 0 and Form at index 1.
    EXPECT_EQ(titles, (QStringList{"File", "Form"}));
}

TEST_F(WindowTest, ClicksTypesComposesAndCopiesThroughTheViews) {
    QTest::mouseClick(content(), Qt::LeftButton, {}, centreOf("add"));
    QTest::mouseClick(content(), Qt::LeftButton, {}, centreOf("add"));
    EXPECT_EQ(model->count(), 2);

    // The click gives the field focus; without it the typed keys and the composition would not
    // reach its text handler.
    QTest::mouseClick(content(), Qt::LeftButton, {}, centreOf("field"));
    QTest::keyClicks(content(), "Hi!");
    EXPECT_EQ(model->text(), "Hi!");

    // An input method composes "ni" (caret after "n") and commits a character.
    window->renderNow();
    // The caret rectangle is in the widget's own coordinates, as is `centreOf`, so the two can be
    // compared directly.
    const QVariant caret = content()->inputMethodQuery(Qt::ImCursorRectangle);
    EXPECT_TRUE(content()->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_TRUE(caret.toRectF().contains(centreOf("field"))) << "candidates show at the field";
    // In a Cursor attribute the start is the caret's position, here 1 for after the "n", and a
    // length of 0 would hide the caret.
    QInputMethodEvent composing("ni", {{QInputMethodEvent::Cursor, 1, 1, QVariant()}});
    QCoreApplication::sendEvent(content(), &composing);
    EXPECT_EQ(model->composition(), "ni");
    // A default event has an empty preedit string, so this one commit both appends the character
    // and ends the composition.
    QInputMethodEvent committing;
    committing.setCommitString("\u4F60");
    QCoreApplication::sendEvent(content(), &committing);
    EXPECT_EQ(model->text(), "Hi!\u4F60");
    EXPECT_EQ(model->composition(), "");

    QTest::mouseClick(content(), Qt::LeftButton, {}, centreOf("copy"));
    EXPECT_EQ(application->services().pasteboard().string(), "Hi!\u4F60");
}

TEST_F(WindowTest, RunsCommandsFromShortcutsAndTheMenuBar) {
    QTest::keyClick(content(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(model->commandRuns(), 1);
    QTest::keyClick(content(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(model->commandRuns(), 1) << "the shortcut needs its shift";
    QMenuBar* bar = static_cast<QMainWindow*>(window->widget())->menuBar();
    // Form follows File in the bar, and Run is its first item.
    QAction* run = bar->actions()[1]->menu()->actions()[0];
    // Qt shows what follows the tab as the shortcut. Just the title is compared, leaving the
    // shortcut's spelling open.
    EXPECT_TRUE(run->text().startsWith("Run\t"));
    // Triggers the action without a key press, taking the count from 1 to 2.
    run->trigger();
    EXPECT_EQ(model->commandRuns(), 2);
}

TEST_F(WindowTest, QuitsFromTheFileMenuClosingEveryWindowFirst) {
    application->openWindow(SampleForm{.model = model}, {.title = "Second", .onClose = [this] { ++closes; }});
    QMenu* file = static_cast<QMainWindow*>(window->widget())->menuBar()->actions()[0]->menu();
    QAction* quit = file->actions().back();
    EXPECT_EQ(quit->text(), "Quit\tCtrl+Q");
    // The zero timer fires once `run` is turning the event loop. A direct call would ask to quit
    // before there was a loop to leave.
    QTimer::singleShot(0, quit, &QAction::trigger);
    EXPECT_EQ(application->run(), 0);
    // Both windows' callbacks add to the same counter, one each.
    EXPECT_EQ(closes, 2) << "both windows closed as their close buttons close them";
    EXPECT_TRUE(application->windows().empty());
}

TEST_F(WindowTest, DrawsOnlyWhenSomethingChangedAndSleepsOtherwise) {
    // Lets the work of opening settle, so that the counters below start from an idle window.
    spin(50);
    const auto updates = window->updates();
    const auto painted = window->framesPainted();
    const auto wakeUps = application->wakeUps();
    spin(200);
    EXPECT_EQ(window->updates(), updates) << "an idle window does not update";
    EXPECT_EQ(window->framesPainted(), painted);
    // The timer that ends `spin` is Qt's own and is not counted as one of the application's
    // wake-ups.
    EXPECT_EQ(application->wakeUps(), wakeUps);
    model->add();
    spin(50);
    EXPECT_EQ(window->updates(), updates + 1) << "a model change updates once";
    // This comes after the update check because `centreOf` renders the window itself.
    QTest::mouseMove(content(), centreOf("field"));
    EXPECT_EQ(content()->cursor().shape(), Qt::IBeamCursor);
    // This point lies in the form's padding of 20, outside the field and its text pointer.
    QTest::mouseMove(content(), QPoint(2, 2));
    EXPECT_EQ(content()->cursor().shape(), Qt::ArrowCursor);
}

// A window with two spinners in opposite corners, shown and past its first frames: two
// far-apart places change every frame.
host::Window& openSpinners(host::Application& application) {
    // The spacers push the first spinner to the leading end of the top row and the second to the
    // trailing end of the bottom row. The returned reference belongs to the application and must
    // not outlive it.
    host::Window& window =
        application.openWindow(ui::VStack({ui::HStack({ui::ProgressView(), ui::Spacer()}), ui::Spacer(),
                                           ui::HStack({ui::Spacer(), ui::ProgressView()})})
                                   .padding(20),
                               {.title = "Spinners", .defaultSize = {400, 300}});
    window.renderNow();
    spinEventLoop(100);
    return window;
}

// The window system is still handed one image a frame, around both spinners, not one per place.
TEST(WindowFrames, AnAnimatingWindowShowsOneImageAFrame) {
    host::testing::ensureApplication();
    host::Application application;
    host::Window& window = openSpinners(application);
    const auto painted = window.framesPainted();
    const auto shown = window.imagesShown();
    spinEventLoop(300);
    EXPECT_GT(window.framesPainted(), painted + 2) << "the spinners turn";
    // Both differences cover the same span. Ten frames must give ten images; handing over each
    // spinner separately would give twenty.
    EXPECT_EQ(window.imagesShown() - shown, window.framesPainted() - painted);
}

// The window system keeps what a window showed and is handed only what changed since: after
// frames of two spinners far apart, what it shows must still be the whole of the last frame,
// pixel for pixel (the offscreen platform's grab reads the window system's copy). Each frame
// wakes the loop once, for the frame's own timer.
TEST(WindowFrames, WhatTheWindowSystemShowsIsTheLastFrameWhole) {
    host::testing::ensureApplication();
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) GTEST_SKIP() << "reads the offscreen copy";
    host::Application application;
    host::Window& window = openSpinners(application);
    const auto painted = window.framesPainted();
    const auto wakeUps = application.wakeUps();
    spinEventLoop(300);
    const auto frames = window.framesPainted() - painted;
    EXPECT_GT(frames, 2u) << "the spinners turn";
    // The extra one allows for a wake-up that falls inside the span while its frame does not.
    EXPECT_LE(application.wakeUps() - wakeUps, frames + 1) << "no turn of the loop that draws nothing";

    QWidget* top = window.widget();
    // The grab covers the whole top-level widget, menu bar included, so the content's place in it
    // is needed to cut out the part to compare.
    const QRect content(window.contentWidget()->mapTo(top, QPoint(0, 0)), window.contentWidget()->size());
    // No turn of the loop separates this grab from the painting below, so the spinners cannot
    // advance between the two images.
    const QImage shown =
        top->screen()->grabWindow(top->winId()).toImage().copy(content).convertToFormat(QImage::Format_RGB32);
    const ui::ResolvedColor background = ui::Color::windowBackground.resolve(window.root().environment());
    // The reference is painted afresh from the current display list over the window's background,
    // so it holds nothing of earlier frames. Both images end in the same format, which makes the
    // comparison one of pixels.
    const QImage whole = render::paintFrame(window.root().displayList(), window.root().size(), 1, {},
                                            QColor::fromRgbF(background.red, background.green, background.blue, 1))
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), whole.size());
    EXPECT_TRUE(shown == whole) << "the window shows pixels of an older frame";
}

TEST_F(WindowTest, AMinimisedWindowNeitherUpdatesNorDrawsAndCatchesUpWhenShownAgain) {
    spin(50);
    window->widget()->showMinimized();
    // Lets the minimising take effect before the counters are read.
    spin(50);
    const auto updates = window->updates();
    const auto painted = window->framesPainted();
    model->add();
    // Two changes while hidden must later cost one update, not two, and still show a count of 2.
    model->add();
    spin(100);
    EXPECT_EQ(window->updates(), updates) << "a window nobody sees does not evaluate";
    EXPECT_EQ(window->framesPainted(), painted) << "nor draw";
    window->widget()->showNormal();
    spin(100);
    EXPECT_EQ(window->updates(), updates + 1) << "shown again, it catches up in one update";
    EXPECT_GT(window->framesPainted(), painted);
    // Read from the view tree, not the model, which shows that the form itself was rebuilt with
    // the new count.
    const ui::AccessibilityNode* count = host::testing::findNode(window->root().accessibilityTree().root, "count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->label, "Count 2") << "nothing that changed meanwhile is lost";
}

TEST_F(WindowTest, CapturesItsFrameAndClosesThroughItsServices) {
    const std::string path = render::screenshotPath("host", "sample-form", build::binaryFolder());
    ASSERT_TRUE(window->capture(path, 2).ok());
    // The capture is at scale 2, so content of 400 by 300 gives an image of 800 by 600.
    EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(800, 600));
    window->root().update();
    window->close();
    EXPECT_EQ(closes, 0) << "closing waits for the event loop";
    spin(20);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(application->windows().empty());
}

TEST_F(WindowTest, AnApplicationGoneBeforeAClosedWindowIsDestroyedLeavesNothingBehind) {
    window->close();
    QCoreApplication::processEvents();  // the close event; the window's removal is still queued
    EXPECT_TRUE(application->windows().empty());
    // `window` dangles from here on. The reset in TearDown then finds an empty pointer and does
    // nothing.
    application.reset();
    spin(20);  // the queued removal must not run against the destroyed application
    EXPECT_EQ(closes, 1);
}

// Commands that count how often they are asked for, and show the form's count in an item.
struct CountingCommands {
    // Shared with the test, so the count reaches it even from a copy of these commands, and the
    // const `body` can still raise it.
    std::shared_ptr<int> asked;
    std::vector<ui::CommandMenu> body(const ui::FocusedValues& focused) const {
        ++*asked;
        const auto* model = focused.get<host::testing::FormModelKey>();
        // The value -1 tells "no form has focus" apart from a form whose count is 0.
        const int count = model ? (*model)->count() : -1;
        return {{"Form", {ui::CommandItem::button("Count " + std::to_string(count), [] {})}}};
    }
};

TEST_F(WindowTest, AnAnimationDoesNotRebuildTheMenusButAChangeTheyReadDoes) {
    auto asked = std::make_shared<int>(0);
    application->setCommands(CountingCommands{asked});
    // Publishes the fixture's model from a second window that also animates, so the menus depend
    // on the model while the frames come from the spinner.
    host::Window& spinning = application->openWindow(
        ui::VStack({ui::ProgressView(), ui::Text("Loading")}).focusedSceneValue<host::testing::FormModelKey>(model),
        {.title = "Spinning", .defaultSize = {300, 200}});
    spinning.renderNow();
    spin(50);
    const int askedBefore = *asked;
    const auto updates = spinning.updates();
    spin(200);
    // Proves that frames really ran in the span; otherwise an unchanged menu count would mean
    // nothing.
    EXPECT_GT(spinning.updates(), updates + 3) << "the spinner turns";
    EXPECT_EQ(*asked, askedBefore) << "its frames leave the menus alone";
    model->add();
    spin(50);
    QMenu* form = static_cast<QMainWindow*>(spinning.widget())->menuBar()->actions()[1]->menu();
    EXPECT_EQ(form->actions()[0]->text(), "Count 1") << "a model change the commands read reaches the menu bar";
}

TEST(WindowPinch, TouchpadPinchesAndTwistsReachTheViewUnderThem) {
    host::testing::ensureApplication();
    // Declared before the application, so these outlive the window whose gesture callbacks refer
    // to them.
    std::vector<ui::MagnifyValue> changes;
    std::vector<ui::MagnifyValue> ends;
    std::vector<double> turns;
    const ui::MagnifyGesture pinch = ui::MagnifyGesture([&](const ui::MagnifyEvent& event) {
                                         // Steps that only zoom carry a rotation of 0 and are left
                                         // out, so `turns` records the twist alone.
                                         if (event.rotation != 0) turns.push_back(event.rotation);
                                     }).onChanged([&](const ui::MagnifyValue& value) {
                                           changes.push_back(value);
                                       }).onEnded([&](const ui::MagnifyValue& value) { ends.push_back(value); });
    host::Application application;
    host::Window& window = application.openWindow(ui::Color::teal.frame(200, 200).gesture(pinch),
                                                  {.defaultSize = {400, 300}, .minimumSize = {320, 240}});
    window.renderNow();
    // The 200 by 200 view is centred in the 400 by 300 content, from (100, 50) to (300, 250). This
    // point is therefore its middle, (100, 100) in its own coordinates.
    const QPointF over(200, 150);
    auto send = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, over, over,
                                  window.contentWidget()->mapToGlobal(over), value, {});
        QCoreApplication::sendEvent(window.contentWidget(), &event);
    };
    send(Qt::BeginNativeGesture, 0);
    send(Qt::ZoomNativeGesture, 0.1);  // each step is the change of scale since the last
    send(Qt::RotateNativeGesture, 15);
    send(Qt::ZoomNativeGesture, 0.2);
    send(Qt::SwipeNativeGesture, 1);  // no pinch: left alone
    send(Qt::EndNativeGesture, 0);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0].magnification, 1.1, 1e-9);
    EXPECT_EQ(changes[0].startLocation, (ui::Point{100, 100}));  // in the view's own coordinates
    // Steps are added, not multiplied: 1 + 0.1 + 0.2 is 1.3, where 1.1 times 1.2 would be 1.32.
    // The twist and the swipe between them add no change of their own.
    EXPECT_NEAR(changes[1].magnification, 1.3, 1e-9);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].magnification, 1.3, 1e-9);
    EXPECT_EQ(turns, std::vector<double>{15});
}

}  // namespace
