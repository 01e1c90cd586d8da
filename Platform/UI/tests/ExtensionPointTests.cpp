// Hooks other layers build on: preferences, URL handlers, text input, feedback, button
// observers, secondary clicks and presentation placement.

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

struct TitleKey {
    using Value = std::string;
    static Value defaultValue() { return ""; }
    // The first non-empty value wins and later ones are dropped: "Home" followed by "ignored"
    // stays "Home".
    static void reduce(Value& value, Value next) {
        if (value.empty()) value = std::move(next);
    }
};

TEST(PreferenceTests, ObserversSeeTheCombinedValueOfTheirSubtree) {
    std::vector<std::string> seen;
    struct Screen : ui::Component<Screen> {
        std::vector<std::string>* seen;
        std::string title;
        ui::View body(ui::Context&) const {
            // Copied to a local so that the callback holds the pointer itself; naming the member
            // in the lambda would capture `this`, tying the callback to the lifetime of this
            // component value.
            auto* log = seen;
            return ui::VStack(
                       {ui::Text("a").preference<TitleKey>(title), ui::Text("b").preference<TitleKey>("ignored")})
                .onPreferenceChange<TitleKey>([log](const std::string& value) { log->push_back(value); });
        }
    };
    ui::TestHost host(Screen{.seen = &seen, .title = "Home"});
    host.setRootView(Screen{.seen = &seen, .title = "Home"});  // unchanged: not reported again
    host.setRootView(Screen{.seen = &seen, .title = "Settings"});
    // Three roots give two reports: the first build reports "Home", the equal one adds nothing,
    // and the new title adds "Settings".
    EXPECT_EQ(seen, (std::vector<std::string>{"Home", "Settings"}));
}

// URLs travel in both directions. One handed to the window goes in to the `onOpenURL` handler,
// while one opened by a view goes out through the environment's handler and is recorded by the
// host.
TEST(OpenURLTests, WindowDeliversURLsAndViewsOpenThemThroughTheEnvironment) {
    std::vector<std::string> received;
    struct Opener : ui::Component<Opener> {
        ui::View body(ui::Context& cx) const {
            auto openURL = cx.environment().get<ui::OpenURLKey>();
            // The handler is captured by value because the click comes after `body` has returned.
            return ui::Button("Open", [openURL] { openURL("https://example.org"); });
        }
    };
    ui::TestHost host(Opener{}.onOpenURL([&](const std::string& url) { received.push_back(url); }));
    EXPECT_TRUE(host.window().openURL("pelyxstudio://section/themes"));
    EXPECT_EQ(received, std::vector<std::string>{"pelyxstudio://section/themes"});
    host.find(ui::byText("Open")).tap();
    EXPECT_EQ(host.openedURLs(), std::vector<std::string>{"https://example.org"});
}

TEST(TextInputTests, FocusedViewsReceiveCommittedAndComposedText) {
    std::string committed, composing;
    ui::TestHost host(ui::Text("field")
                          .frame(100, 20)
                          .focusable()
                          .onTextInput([&](const ui::TextInputEvent& e) {
                              // Committed text is appended, since typing may arrive in several
                              // events, while a composition is provisional and each event replaces
                              // the one before.
                              committed += e.committed;
                              composing = e.composition;
                              return true;
                          })
                          .accessibilityIdentifier("field"));
    host.find(ui::byId("field")).typeText("héllo");
    host.composeText("に", 3);
    // Still only the typed text: composing afterwards must not commit anything.
    EXPECT_EQ(committed, "héllo");
    EXPECT_EQ(composing, "に");
    EXPECT_EQ(host.window().textInputRect(), host.find(ui::byId("field")).frame());
}

// The first build sets the trigger without playing anything. Two taps take it from false to true
// and back, and both changes play, so the direction of the change does not matter.
TEST(FeedbackTests, PlaysWhenTheTriggerChangesOnly) {
    struct Toggle : ui::Component<Toggle> {
        ui::View body(ui::Context& cx) const {
            auto on = cx.state<bool>("on", false);
            return ui::Button(on.get() ? "On" : "Off", [on] { on.set(!on.get()); })
                .sensoryFeedback(ui::SensoryFeedback::selection, on.get());
        }
    };
    ui::TestHost host(Toggle{});
    EXPECT_TRUE(host.playedFeedback().empty());
    // Found by role because the title changes from "Off" to "On" with the first tap.
    host.find(ui::byRole(ui::AccessibilityRole::button)).tap();
    host.find(ui::byRole(ui::AccessibilityRole::button)).tap();
    EXPECT_EQ(host.playedFeedback(),
              (std::vector<ui::SensoryFeedback>{ui::SensoryFeedback::selection, ui::SensoryFeedback::selection}));
}

// The observer wraps the stack and hears of buttons inside it, after the button's own action has
// run: a tap logs "copy", then "closed". The keyboard gives the same pair, with Tab focusing the
// button and Space pressing it. A secondary click logs "context" alone, so it does not trigger the
// button.
TEST(ControlHookTests, ButtonObserversAndSecondaryClicks) {
    std::vector<std::string> log;
    ui::TestHost host(ui::detail::onSecondaryClick(ui::detail::onButtonTriggered(
                                                       ui::VStack({ui::Button("Copy", [&] { log.push_back("copy"); })}),
                                                       [&] { log.push_back("closed"); }),
                                                   [&](ui::Point) { log.push_back("context"); }),
                      {.size = {100, 100}});
    host.find(ui::byText("Copy")).tap();
    host.pressKey(ui::KeyEquivalent::tab);
    host.pressKey(ui::KeyEquivalent::space);
    host.find(ui::byText("Copy")).rightClick();
    EXPECT_EQ(log, (std::vector<std::string>{"copy", "closed", "copy", "closed", "context"}));
}

// The 20-point dot is centred in the window, so a drag from its middle starts at 50,50 and ends at
// 80,50. In the dot's own coordinates it would start at 10,10.
TEST(GestureSpaceTests, GlobalDragsReportWindowLocations) {
    ui::Point start, end;
    ui::TestHost host(ui::Color::red.frame(20, 20).accessibilityIdentifier("dot").gesture(
                          ui::DragGesture(1, ui::CoordinateSpace::global()).onEnded([&](const ui::DragValue& v) {
                              start = v.startLocation;
                              end = v.location;
                          })),
                      {.size = {100, 100}});
    host.find(ui::byId("dot")).drag({30, 0});
    EXPECT_EQ(start, (ui::Point{50, 50}));
    EXPECT_EQ(end, (ui::Point{80, 50}));
}

// One placement to try: the edge asked for, where the anchor sits, and the edge and window frame
// the layer must end up with. Leading and trailing are relative to `direction`.
struct AnchoredCase {
    const char* name;
    ui::Edge asked;
    ui::LayoutDirection direction;
    bool isAnchorAtTheEnd;  // the anchor sits at the bottom or trailing end of the window
    ui::Edge used;
    ui::Rect layer;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const AnchoredCase& anchoredCase, std::ostream* out) { *out << anchoredCase.name; }

class AnchoredPlacementTable : public ::testing::TestWithParam<AnchoredCase> {};

// Puts a 40 by 20 anchor at one end of a 200 by 100 window and presents a 60 by 60 layer from it.
// The edge decides the stack: top and bottom need a vertical one, leading and trailing a
// horizontal one, so that the anchor touches the window side under test.
TEST_P(AnchoredPlacementTable, FlipsToTheOtherSideWithoutRoomAndReportsIt) {
    const AnchoredCase& c = GetParam();
    std::vector<ui::Edge> edges;
    const bool isVertical = c.asked == ui::Edge::top || c.asked == ui::Edge::bottom;
    ui::View anchor = ui::Color::red.frame(40, 20).presentation(true, [&] {
        return ui::Presentation{.content = ui::Color::blue.frame(60, 60).accessibilityIdentifier("layer"),
                                .placement = ui::PresentationPlacement::anchored(c.asked),
                                .isModal = false,
                                .onPlacement = [&](ui::Edge edge) { edges.push_back(edge); }};
    });
    std::vector<ui::View> children{anchor};
    // The spacer takes the free space: inserted before the anchor it pushes it to the bottom or
    // trailing end, and after it, it leaves the anchor at the start.
    children.insert(c.isAnchorAtTheEnd ? children.begin() : children.end(), ui::Spacer());
    ui::View root = isVertical ? ui::View(ui::VStack(std::move(children))) : ui::View(ui::HStack(std::move(children)));
    ui::TestHost host(root, {.size = {200, 100}, .environment = [&](ui::EnvironmentValues& e) {
                                 e.set<ui::LayoutDirectionKey>(c.direction);
                             }});
    // Exactly one report is expected, so a layer that flips must not first announce the edge it
    // was asked for.
    EXPECT_EQ(edges, std::vector<ui::Edge>{c.used});
    EXPECT_EQ(host.find(ui::byId("layer")).frame(), c.layer);
}

// The layer keeps 6 points from the anchor and is centred on it along the other axis. In the first
// case the anchor spans y 80 to 100, so nothing fits below, and above gives 80 - 6 - 60 = 14, with
// x = 100 - 30 = 70. In right-to-left cases trailing is the left side: an anchor at the trailing
// end spans x 0 to 40, and the layer flips to the right, at 40 + 6 = 46.
const AnchoredCase anchoredCases[] = {
    {"belowWithoutRoomGoesAbove",
     ui::Edge::bottom,
     ui::LayoutDirection::leftToRight,
     true,
     ui::Edge::top,
     {70, 14, 60, 60}},
    {"belowWithRoomStays",
     ui::Edge::bottom,
     ui::LayoutDirection::leftToRight,
     false,
     ui::Edge::bottom,
     {70, 26, 60, 60}},
    {"trailingAtTheRightGoesLeading",
     ui::Edge::trailing,
     ui::LayoutDirection::leftToRight,
     true,
     ui::Edge::leading,
     {94, 20, 60, 60}},
    {"trailingWithRoomStays",
     ui::Edge::trailing,
     ui::LayoutDirection::leftToRight,
     false,
     ui::Edge::trailing,
     {46, 20, 60, 60}},
    {"trailingAtTheLeftInRightToLeftGoesLeading",
     ui::Edge::trailing,
     ui::LayoutDirection::rightToLeft,
     true,
     ui::Edge::leading,
     {46, 20, 60, 60}},
    {"leadingAtTheRightInRightToLeftGoesTrailing",
     ui::Edge::leading,
     ui::LayoutDirection::rightToLeft,
     false,
     ui::Edge::trailing,
     {94, 20, 60, 60}},
};

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AnchoredPlacementTable, ::testing::ValuesIn(anchoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The test relies on this key having no translation.
TEST(LocalizedTextTests, MissingKeysShowThemselves) {
    ui::TestHost host(ui::Text::localized("studio.missing_key").accessibilityIdentifier("t"));
    EXPECT_EQ(host.find(ui::byId("t")).text(), "studio.missing_key");
}

}  // namespace

namespace {

TEST(DragAndDropTests, RowsCarryTheirPayloadToADropDestination) {
    std::vector<std::string> dropped;
    std::vector<bool> targeting;
    // Each row is both a source and a target. The drop handler copies `id`, because the reference
    // passed in is gone by the time a drop arrives, but refers to `dropped`, which outlives the
    // host.
    auto row = [&](const std::string& id) {
        return ui::Text(id)
            .frame(100, 30)
            .draggable(id)
            .dropDestination(
                [&dropped, id](const std::vector<std::string>& payloads, ui::Point) {
                    for (const auto& p : payloads) dropped.push_back(p + "->" + id);
                    return true;
                },
                [&targeting](bool on) { targeting.push_back(on); })
            .accessibilityIdentifier(id);
    };
    ui::TestHost host(ui::VStack(0, {row("a"), row("b"), row("c")}), {.size = {100, 90}});
    // Rows are 30 high with no spacing, so the drag runs from the middle of a at y = 15 to y = 75,
    // inside c, which spans 60 to 90. Only c may receive the payload, though the path crosses b.
    host.find(ui::byId("a")).drag({0, 60});
    EXPECT_EQ(dropped, std::vector<std::string>{"a->c"});
    EXPECT_FALSE(targeting.empty());
    // The number of reports is left open, but the last must be false, or a row would stay
    // highlighted after the drop.
    EXPECT_FALSE(targeting.back());
}

TEST(RedactionTests, PlaceholdersReplaceTextAndColourAdjustmentsAreLayers) {
    ui::TestHost host(ui::Text("secret").redacted().saturation(0.2), {.size = {100, 40}});
    const std::string dump = host.displayList().dump();
    // The dump must hold no text command at all, so the hidden string cannot reach the renderer; a
    // rounded rectangle is filled instead.
    EXPECT_EQ(dump.find("text "), std::string::npos) << dump;
    EXPECT_NE(dump.find("layer saturation 0.2"), std::string::npos) << dump;
    EXPECT_NE(dump.find("fill roundedRect"), std::string::npos) << dump;
}

}  // namespace
