// Pointer input: hit testing, buttons, taps with counts, drags, long presses and hover.

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

using namespace std::chrono_literals;

namespace {

// The red square is centred, so it covers 50 to 150 on both axes and the click at 100, 100 lands
// on it. Hit testing is switched off outside its tap gesture, which takes the gesture out of play
// too, and the blue layer behind receives the click.
TEST(HitTestingTests, ViewsThatAllowNoHitTestingLetTouchesThrough) {
    int below = 0, above = 0;
    ui::TestHost host(ui::ZStack({
                          ui::Color::blue.onTapGesture([&] { ++below; }),
                          ui::Color::red.frame(100, 100).onTapGesture([&] { ++above; }).allowsHitTesting(false),
                      }),
                      {.size = {200, 200}});
    host.click({100, 100});
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 1);
}

TEST(HitTestingTests, ContentShapeWidensTheTappableArea) {
    int taps = 0;
    // Builds the same row with or without a content shape. The shape has to go on before the tap
    // gesture, because the gesture uses the hit area of the view it wraps. Both hosts count into
    // the same variable, so the expected value goes from 0 to 1 and not from 0 to 0.
    auto row = [&](bool withShape) {
        ui::View stack = ui::HStack(0, {ui::Text("a"), ui::Spacer(), ui::Text("b")}).frame(200, 40);
        if (withShape) stack = stack.contentShape(ui::Rectangle());
        return stack.onTapGesture([&] { ++taps; });
    };
    ui::TestHost plain(row(false), {.size = {200, 40}});
    plain.click({100, 20});  // between the texts: nothing drawn there
    EXPECT_EQ(taps, 0);
    ui::TestHost shaped(row(true), {.size = {200, 40}});
    shaped.click({100, 20});
    EXPECT_EQ(taps, 1);
}

TEST(HitTestingTests, StrokesTakeInputAlongTheirOutlineOnly) {
    int below = 0, outline = 0;
    // The 100 × 100 rectangle is centred in 200 × 200, so its edges run at 50 and 150. A stroke of
    // width 4 reaches 2 to each side, which makes the left band 48 to 52 and the bottom band 148
    // to 152.
    ui::TestHost host(ui::ZStack({
                          ui::Color::blue.onTapGesture([&] { ++below; }),
                          ui::Rectangle().stroke(ui::Color::red, 4).frame(100, 100).onTapGesture([&] { ++outline; }),
                      }),
                      {.size = {200, 200}});
    struct Case {
        ui::Point point;
        bool onOutline;
    };
    // Traced against those bands: x = 48.5 hits although it lies outside the frame, x = 53 is 1
    // past the inner side and misses, and y = 153 is 1 past the outer side and misses. Each miss
    // must reach the blue view behind, the hollow centre included.
    for (const Case& c : {Case{{100, 100}, false}, Case{{50, 100}, true}, Case{{48.5, 60}, true}, Case{{53, 60}, false},
                          Case{{150, 149}, true}, Case{{100, 153}, false}}) {
        // Both counters restart for each case, so the checks below see one click only.
        below = outline = 0;
        host.click(c.point);
        EXPECT_EQ(outline, c.onOutline ? 1 : 0) << c.point.x << "," << c.point.y;
        EXPECT_EQ(below, c.onOutline ? 0 : 1) << c.point.x << "," << c.point.y;
    }
}

TEST(HitTestingTests, ContentShapeAroundAButtonPressesIt) {
    int runs = 0, taps = 0;
    // Returns a fresh tree on each call, so the same button can be hosted first without and then
    // with a gesture of its own around it.
    auto target = [&] {
        // An empty view's slot lies on the way down to the button.
        return ui::VStack({ui::EmptyView(), ui::Button("x", [&] { ++runs; }).padding(2)})
            .frame(40, 40)
            .contentShape(ui::Rectangle());
    };
    // With no gesture on the shaped view, a click anywhere in its 40 × 40 area is passed to the
    // button inside.
    ui::TestHost host(target(), {.size = {40, 40}});
    host.click({2, 2});  // inside the shape, outside the button's label
    EXPECT_EQ(runs, 1);
    // A shaped view with its own gesture keeps the click.
    host.setRootView(target().onTapGesture([&] { ++taps; }));
    // The same point now belongs to the outer tap, so the button's count stays at 1 while the
    // tap's rises to 1.
    host.click({2, 2});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(taps, 1);
}

TEST(ButtonTests, RunsOnReleaseInsideOnlyAndNotWhenDisabled) {
    int runs = 0;
    bool isDisabled = false;
    // The flag is read when the view is built, so changing it has no effect on the host until a
    // newly made view is set as the root.
    auto make = [&] {
        return ui::Button("Save", [&] { ++runs; }).frame(80, 30).disabled(isDisabled).accessibilityIdentifier("save");
    };
    ui::TestHost host(make(), {.size = {200, 100}});
    host.find(ui::byId("save")).tap();
    EXPECT_EQ(runs, 1);
    // Pressed, dragged out, released outside: nothing.
    host.sendPointer({ui::PointerEvent::Kind::down, {100, 50}});
    // The 80 × 30 button is centred in 200 × 100 and covers x 60 to 140 and y 35 to 65. The press
    // at 100, 50 starts inside it, while 10, 10 is well outside, so the release must not run the
    // action.
    host.sendPointer({ui::PointerEvent::Kind::moved, {10, 10}});
    host.sendPointer({ui::PointerEvent::Kind::up, {10, 10}});
    EXPECT_EQ(runs, 1);
    isDisabled = true;
    host.setRootView(make());
    // The tap goes through the same path as the first one; the count staying at 1 shows that the
    // disabled state stops the action.
    host.find(ui::byId("save")).tap();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(host.find(ui::byLabel("Save")).isEnabled());
}

TEST(ButtonTests, ShowsTheTitleOfTheLatestEvaluation) {
    // The title comes from the state the button itself toggles, so a tap has to lead to a new
    // evaluation of the body before the new title can be seen.
    struct Switch : ui::Component<Switch> {
        ui::View body(ui::Context& cx) const {
            auto isOn = cx.state<bool>("on", false);
            return ui::Button(isOn.get() ? "on" : "off", [isOn] { isOn.set(!isOn.get()); })
                .accessibilityIdentifier("switch");
        }
    };
    ui::TestHost host(Switch{});
    host.find(ui::byId("switch")).tap();
    // Label and text are checked separately: the first is what accessibility reports for the
    // button, the second is the text view inside it. Both must come from the evaluation after the
    // tap.
    EXPECT_EQ(host.find(ui::byId("switch")).label(), "on");
    EXPECT_TRUE(host.find(ui::byText("on")).exists());
}

TEST(ButtonTests, StylesSeeThePressedState) {
    // Publishes the pressed flag as an accessibility value, which lets the test read it back from
    // the label without looking at any drawing.
    struct DimmingStyle : ui::ButtonStyle {
        ui::View makeBody(ui::Context&, const ui::ButtonStyleConfiguration& c) const override {
            return c.label.accessibilityValue(c.isPressed ? "pressed" : "up");
        }
    };
    ui::TestHost host(ui::Button("Go", [] {}).buttonStyle(DimmingStyle{}), {.size = {100, 50}});
    // The point is taken once, before the press, and used for both events, so the release falls on
    // the spot that was pressed.
    const ui::Point center = host.find(ui::byText("Go")).frame().center();
    host.sendPointer({ui::PointerEvent::Kind::down, center});
    EXPECT_EQ(host.find(ui::byText("Go")).value(), "pressed");
    host.sendPointer({ui::PointerEvent::Kind::up, center});
    EXPECT_EQ(host.find(ui::byText("Go")).value(), "up");
}

TEST(GestureTests, TapCountsAndInnermostWins) {
    std::vector<std::string> log;
    // The padding grows the 50 × 50 square to 90 × 90, which fills the host. The point 45, 45 is
    // in the square, under all three gestures; 5, 5 is in the padding, where only the outermost
    // gesture applies.
    ui::TestHost host(ui::Color::red.frame(50, 50)
                          .onTapGesture([&] { log.push_back("inner single"); })
                          .onTapGesture(2, [&] { log.push_back("inner double"); })
                          .padding(20)
                          .background(ui::Color::blue)
                          .onTapGesture([&] { log.push_back("outer"); }),
                      {.size = {90, 90}});
    // The first click of a double click runs the single tap at once, without waiting to see
    // whether a second follows. The second click carries count 2 and runs the double tap alone, so
    // the log holds one entry for each.
    host.click({45, 45}, 1);
    host.click({45, 45}, 2);
    host.click({5, 5}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner single", "inner double", "outer"}));
}

TEST(GestureTests, EveryClickOfAQuickSeriesReachesASingleTap) {
    // A desktop reports quick clicks as a series (1, 2, 3, 4); without a tap of that count,
    // each of them is a tap of its own.
    int taps = 0;
    ui::TestHost host(ui::Color::red.frame(50, 50).onTapGesture([&] { ++taps; }), {.size = {50, 50}});
    for (int count = 1; count <= 4; ++count) host.click({25, 25}, count);
    EXPECT_EQ(taps, 4);
}

TEST(GestureTests, TapsReadTheModifierKeysOfTheClick) {
    std::vector<std::pair<ui::Point, ui::EventModifiers>> clicks;
    // This form of the tap gesture hands over the location and the modifiers held. The square
    // fills the host, so the reported points equal the clicked ones.
    ui::TestHost host(ui::Color::red.frame(50, 50).onTapGesture(1,
                                                                [&](ui::Point at, ui::EventModifiers held) {
                                                                    clicks.push_back({at, held});
                                                                }),
                      {.size = {50, 50}});
    host.click({10, 20});
    host.click({30, 5}, 1, ui::EventModifiers::shift);
    host.click({5, 5}, 1, ui::EventModifiers::command | ui::EventModifiers::shift);
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0], std::make_pair(ui::Point{10, 20}, ui::EventModifiers::none));
    EXPECT_EQ(clicks[1], std::make_pair(ui::Point{30, 5}, ui::EventModifiers::shift));
    EXPECT_EQ(clicks[2].second, ui::EventModifiers::command | ui::EventModifiers::shift);
}

TEST(GestureTests, DragReportsUnmirroredTranslationInBothDirections) {
    // Dragging 40 to the left must give a width of -40 in both layout directions: the translation
    // follows the pointer and is not flipped for right-to-left. The recorders are declared inside
    // the loop, so each direction starts clean.
    for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        std::vector<ui::Size> changes;
        ui::Size ended;
        bool tapped = false;
        ui::TestHost host(ui::Color::red.frame(60, 60)
                              .accessibilityIdentifier("handle")
                              .onTapGesture([&] { tapped = true; })
                              .gesture(ui::DragGesture(1)
                                           .onChanged([&](const ui::DragValue& v) { changes.push_back(v.translation); })
                                           .onEnded([&](const ui::DragValue& v) { ended = v.translation; })),
                          {.size = {200, 200}, .environment = [direction](ui::EnvironmentValues& e) {
                               e.set<ui::LayoutDirectionKey>(direction);
                           }});
        host.find(ui::byId("handle")).drag({-40, 10}, 4);
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(ended, (ui::Size{-40, 10}));
        EXPECT_EQ(changes.back(), (ui::Size{-40, 10}));
        EXPECT_FALSE(tapped);  // the drag took over from the tap
    }
}

TEST(GestureTests, WheelGoesToTheViewUnderThePointerBeforeTheScrollViewAroundIt) {
    std::vector<ui::ScrollEvent> wheels;
    bool takesWheel = true;
    // The content is 100 + 600 = 700 high in a 300 high host, so the scroll view has room to move.
    // The handler's return value decides who gets the wheel: true keeps it, false passes it on to
    // the scroll view.
    ui::TestHost host(
        ui::ScrollView(
            ui::VStack(0, {ui::Color::red.frame(200, 100).gesture(ui::ScrollWheelGesture([&](const ui::ScrollEvent& e) {
                               wheels.push_back(e);
                               return takesWheel;
                           })),
                           ui::Color::blue.frame(200, 600).accessibilityIdentifier("below")})),
        {.size = {200, 300}});
    host.scroll({50, 60}, 0, 30);
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_EQ(wheels[0].location, (ui::Point{50, 60}));        // in the view's own coordinates
    EXPECT_EQ(host.find(ui::byId("below")).frame().y(), 100);  // the scroll view did not move
    // The handler reads this variable by reference, so the same host can be used again. The
    // declined 30 then moves the blue view from 100 up to 70.
    takesWheel = false;
    host.scroll({50, 60}, 0, 30);
    EXPECT_EQ(host.find(ui::byId("below")).frame().y(), 70);  // declined: the scroll view took it
}

TEST(GestureTests, APinchTellsTheViewItBeganOverItsMagnificationSinceItBegan) {
    std::vector<ui::MagnifyValue> changes;
    std::vector<ui::MagnifyValue> ends;
    // The clear view takes the first 50 points, so the red one starts at x = 50 and a window point
    // such as 70, 30 is 20, 30 in its own coordinates.
    ui::TestHost host(ui::HStack(0, {ui::Color::clear.frame(50, 50),
                                     ui::Color::red.frame(100, 100).gesture(
                                         ui::MagnifyGesture(0.05)
                                             .onChanged([&](const ui::MagnifyValue& v) { changes.push_back(v); })
                                             .onEnded([&](const ui::MagnifyValue& v) { ends.push_back(v); }))}),
                      {.size = {150, 100}});
    // The steps are sent to the window one by one, as begin, changes and end, because the location
    // has to differ between them.
    ui::WindowRoot& window = host.window();
    window.beginMagnify({70, 30});
    window.handleMagnify({{70, 30}, 0.02});  // short of the minimum change
    EXPECT_TRUE(changes.empty());
    window.handleMagnify({{20, 30}, 0.08});  // the fingers left the view: the pinch stays with it
    window.handleMagnify({{70, 40}, -0.3});
    window.endMagnify();
    ASSERT_EQ(changes.size(), 2u);
    // The 0.02 that was too small to report still counts: 1 + 0.02 + 0.08 = 1.1. The next step of
    // -0.3 brings it to 0.8.
    EXPECT_NEAR(changes[0].magnification, 1.1, 1e-9);  // the steps add up from 1
    // The location keeps being measured from the view that owns the pinch, so window x = 20
    // becomes 20 - 50 = -30, while the start location stays fixed.
    EXPECT_EQ(changes[0].location, (ui::Point{-30, 30}));
    EXPECT_EQ(changes[0].startLocation, (ui::Point{20, 30}));
    EXPECT_NEAR(changes[1].magnification, 0.8, 1e-9);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].magnification, 0.8, 1e-9);

    host.magnify({70, 30}, 1.0, 0, 4);  // the next pinch starts again from 1
    EXPECT_NEAR(changes.back().magnification, 2.0, 1e-9);
    // Four steps of 0.25 report 1.25, 1.5, 1.75 and 2, so the fourth entry from the end is the
    // first of this pinch.
    EXPECT_NEAR(changes.at(changes.size() - 4).magnification, 1.25, 1e-9);
    const std::size_t heard = changes.size();
    host.magnify({70, 30}, 0.04);  // never recognised: neither changes nor ends
    host.magnify({10, 10}, 0.5);   // begun beside the view
    EXPECT_EQ(changes.size(), heard);
    // Of the four pinches, the stepwise one and the one to 2.0 have ended with a report.
    EXPECT_EQ(ends.size(), 2u);
}

// A view that takes drags once zoomed: the tree around its pinch changes while the pinch runs.
struct Zoomable : ui::Component<Zoomable> {
    // Shared with the test, which reads the list while the hosted view appends to it.
    std::shared_ptr<std::vector<double>> heard;
    ui::View body(ui::Context& cx) const {
        auto scale = cx.state<double>("scale", 1.0);
        // The closure takes its own copy of the shared pointer, so it does not depend on this
        // component value still being there when the gesture runs.
        const ui::View view = ui::Color::red.frame(100, 100).gesture(
            ui::MagnifyGesture().onChanged([heard = heard, scale](const ui::MagnifyValue& value) {
                heard->push_back(value.magnification);
                scale.set(value.magnification);
            }));
        // The first step already lifts the scale to 1.25, so from then on the body returns the
        // view wrapped in one more gesture, in the middle of the pinch.
        return scale.get() > 1 ? view.simultaneousGesture(ui::DragGesture()) : view;
    }
};

TEST(GestureTests, APinchStaysWithItsViewWhenWhatItChangesRebuildsIt) {
    auto heard = std::make_shared<std::vector<double>>();
    ui::TestHost host(Zoomable{.heard = heard}, {.size = {100, 100}});
    host.magnify({50, 50}, 1.0, 0, 4);
    // A pinch lost in the rebuild would end the list after 1.25, and one begun anew would start
    // again from 1.
    EXPECT_EQ(*heard, (std::vector<double>{1.25, 1.5, 1.75, 2}));
}

TEST(GestureTests, PinchesReachTheViewUnderThemAndDragsTellTheirModifiers) {
    std::vector<ui::MagnifyEvent> pinches;
    std::vector<ui::EventModifiers> held;
    ui::TestHost host(
        ui::HStack(
            0,
            {ui::Color::clear.frame(50, 50),
             ui::Color::red.frame(100, 100)
                 .gesture(ui::MagnifyGesture([&](const ui::MagnifyEvent& e) { pinches.push_back(e); }))
                 .gesture(ui::DragGesture(1).onChanged([&](const ui::DragValue& v) { held.push_back(v.modifiers); }))}),
        {.size = {150, 100}});
    host.magnify({70, 30}, 0.25, 10);
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_EQ(pinches[0].location, (ui::Point{20, 30}));
    // This form of the gesture passes on the event itself: the value is the bare step 0.25, not a
    // running magnification of 1.25.
    EXPECT_EQ(pinches[0].magnification, 0.25);
    EXPECT_EQ(pinches[0].rotation, 10);
    host.magnify({10, 10}, 0.25);  // beside it: nobody takes it
    EXPECT_EQ(pinches.size(), 1u);
    const ui::EventModifiers option = ui::EventModifiers::option;
    host.sendPointer({ui::PointerEvent::Kind::down, {80, 50}, ui::PointerButton::primary, 1, option});
    host.sendPointer({ui::PointerEvent::Kind::moved, {100, 50}, ui::PointerButton::primary, 1, option});
    host.sendPointer({ui::PointerEvent::Kind::moved, {110, 50}, ui::PointerButton::primary, 1, {}});
    host.sendPointer({ui::PointerEvent::Kind::up, {110, 50}, ui::PointerButton::primary, 1, {}});
    ASSERT_EQ(held.size(), 2u);
    // Each change carries the modifiers of its own move. Option was held for the first move and
    // let go before the second, so the second reports none although the press began with it.
    EXPECT_EQ(held[0], option);
    EXPECT_EQ(held[1], ui::EventModifiers());
}

TEST(GestureTests, LongPressFiresAfterItsDurationOnTheClock) {
    std::vector<std::string> log;
    // The pressing callback brackets the press whether or not the action fires. Holding 0.4 s
    // stays below the 0.5 s duration and logs only down and up; 0.6 s passes it, and the action
    // comes between the two.
    ui::TestHost host(
        ui::Color::red.frame(40, 40).accessibilityIdentifier("x").onLongPressGesture(
            0.5, [&] { log.push_back("long"); }, [&](bool pressing) { log.push_back(pressing ? "down" : "up"); }),
        {.size = {100, 100}});
    host.find(ui::byId("x")).longPress(0.4s);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    log.clear();
    host.find(ui::byId("x")).longPress(0.6s);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "long", "up"}));
}

TEST(HoverTests, EnterAndLeave) {
    std::vector<bool> log;
    ui::TestHost host(ui::HStack({ui::Color::red.frame(40, 40).onHover([&](bool h) { log.push_back(h); }),
                                  ui::Color::blue.frame(40, 40)}),
                      {.size = {100, 40}});
    host.movePointer({20, 20});  // over the red square
    host.movePointer({25, 20});  // still over it: nothing new
    host.movePointer({70, 20});  // over the blue one
    // Three moves give two calls, since the handler hears changes of the hover state and not the
    // moves themselves.
    EXPECT_EQ(log, (std::vector<bool>{true, false}));
}

}  // namespace

namespace {

TEST(HitTestingTests, DisabledSubtreesTakeNoGestures) {
    int inner = 0, outer = 0;
    // Disabling sits between the two gestures and so covers only the inner one. The padding makes
    // the whole 60 × 60, and the click at its centre is over the disabled square.
    ui::TestHost host(ui::Color::red.frame(40, 40)
                          .onTapGesture([&] { ++inner; })
                          .disabled(true)
                          .padding(10)
                          .background(ui::Color::blue)
                          .onTapGesture([&] { ++outer; }),
                      {.size = {60, 60}});
    host.click({30, 30});
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(outer, 1);  // the enabled view around it still takes the click
}

}  // namespace
