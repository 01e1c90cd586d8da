// A window lays out and draws again only what changed: these tests check that what it shows
// after such partial updates is what a window showing the final state from the start shows.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/internal/WindowState.h"

namespace {

constexpr ui::Size windowSize{600, 520};

// A label deep in the screen whose text grows when tapped: its state lives with it.
struct GrowingLabel : ui::Component<GrowingLabel> {
    bool startsLong = false;
    ui::View body(ui::Context& cx) const {
        auto isLong = cx.state<bool>("long", startsLong);
        return ui::Text(isLong.get() ? "A title much longer than before" : "Short")
            .padding(6)
            .onTapGesture([isLong] { isLong.set(!isLong.get()); })
            .accessibilityIdentifier("grower");
    }
    bool operator==(const GrowingLabel&) const = default;
};

// Rows whose text size follows the environment; the first rows sit under an environment of
// their own that a tap switches.
struct LargerTextSection : ui::Component<LargerTextSection> {
    bool startsLarger = false;
    ui::View body(ui::Context& cx) const {
        auto isLarger = cx.state<bool>("larger", startsLarger);
        std::vector<ui::View> rows;
        for (int i = 0; i < 4; ++i) rows.push_back(ui::Text("Section row " + std::to_string(i)));
        return ui::VStack(ui::HorizontalAlignment::leading, 2, std::move(rows))
            .environment<ui::DynamicTypeSizeKey>(isLarger.get() ? ui::DynamicTypeSize::accessibility2
                                                                : ui::DynamicTypeSize::large)
            .contentShape(ui::Rectangle())
            .onTapGesture([isLarger] { isLarger.set(!isLarger.get()); })
            .accessibilityIdentifier("section");
    }
    bool operator==(const LargerTextSection&) const = default;
};

// An arc in a box of its own size that turns by an eighth when tapped, as a spinner does at
// each of its frames.
struct TurningDial : ui::Component<TurningDial> {
    int startTurns = 0;
    ui::View body(ui::Context& cx) const {
        auto turns = cx.state<int>("turns", startTurns);
        return ui::Circle()
            .trim(0, 0.3)
            .stroke(ui::Color::blue, 3)
            .rotationEffect(ui::Angle::degrees(45 * turns.get()))
            .frame(24, 24)
            .contentShape(ui::Rectangle())
            .onTapGesture([turns] { turns.set(turns.get() + 1); })
            .accessibilityIdentifier("dial");
    }
    bool operator==(const TurningDial&) const = default;
};

// Twelve centred rows (each as wide as the widest moves them all), a turning dial in the
// fourth, a growing label in the eighth, a section with its own text size, a row that keeps
// its text size whatever the window's is, and one that reads its size.
ui::View screen(bool startsLong = false, bool startsLarger = false, int dialTurns = 0) {
    std::vector<ui::View> rows;
    rows.push_back(LargerTextSection{.startsLarger = startsLarger});
    for (int i = 0; i < 12; ++i) {
        ui::View middle = ui::Text("Middle");
        if (i == 3) middle = TurningDial{.startTurns = dialTurns};
        if (i == 7) middle = GrowingLabel{.startsLong = startsLong};
        rows.push_back(ui::HStack({ui::Text("Left " + std::to_string(i)), middle, ui::Text("Right")}).padding(2));
    }
    rows.push_back(ui::Text("Always the same size").environment<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::small));
    // Content made anew at each of its layouts (a closure is never the same twice).
    rows.push_back(ui::GeometryReader([](const ui::GeometryProxy& proxy) {
                       return ui::Text("Width " + std::to_string(int(proxy.size.width))).onTapGesture([] {});
                   }).frame(std::nullopt, 20));
    return ui::VStack(ui::HorizontalAlignment::leading, 8,
                      {ui::Text("Title").font(ui::Font::title),
                       ui::VStack(ui::HorizontalAlignment::center, 0, std::move(rows))})
        .padding(10);
}

void expectShowsTheSame(ui::TestHost& updated, ui::TestHost& fresh) {
    EXPECT_EQ(updated.window().dumpLayout(), fresh.window().dumpLayout());
    EXPECT_EQ(updated.window().displayList().dump(), fresh.window().displayList().dump());
}

TEST(PartialUpdateTests, AStateChangeDeepInTheTreeShowsOnTheNextFrame) {
    ui::TestHost host(screen(), {.size = windowSize});
    const std::uint64_t firstFrameSizes = host.window().statistics().sizesComputed;
    host.find(ui::byId("grower")).tap();
    EXPECT_EQ(host.find(ui::byId("grower")).text(), "A title much longer than before");
    ui::TestHost fresh(screen(true), {.size = windowSize});
    expectShowsTheSame(host, fresh);
    // Only the changed row and the containers its size reaches measure again.
    EXPECT_LT(host.window().statistics().sizesComputed, firstFrameSizes / 4);

    host.find(ui::byId("grower")).tap();
    ui::TestHost back(screen(), {.size = windowSize});
    expectShowsTheSame(host, back);
}

TEST(PartialUpdateTests, AChangeThatKeepsItsViewsSizeLaysOutNothingAroundIt) {
    ui::TestHost host(screen(), {.size = windowSize});
    const std::uint64_t firstFrameSizes = host.window().statistics().sizesComputed;
    for (int turns = 1; turns <= 2; ++turns) {
        host.find(ui::byId("dial")).tap();
        ui::TestHost fresh(screen(false, false, turns), {.size = windowSize});
        expectShowsTheSame(host, fresh);
        // Only the dial's own row measures again (14 sizes): the twelve rows' stack, the screen's
        // stack, its padding and the reader's content keep their layout.
        EXPECT_LE(host.window().statistics().sizesComputed, 16u) << "of " << firstFrameSizes;
    }

    // A change of size after it still reaches every container.
    host.find(ui::byId("grower")).tap();
    ui::TestHost grown(screen(true, false, 2), {.size = windowSize});
    expectShowsTheSame(host, grown);
}

// A caption whose font grows when tapped, in a box that keeps its size: its baseline moves.
struct GrowingCaption : ui::Component<GrowingCaption> {
    bool startsLarge = false;
    ui::View body(ui::Context& cx) const {
        auto isLarge = cx.state<bool>("large", startsLarge);
        return ui::Text("Caption")
            .font(isLarge.get() ? ui::Font::largeTitle : ui::Font::caption)
            .frame(140, 40)
            .onTapGesture([isLarge] { isLarge.set(!isLarge.get()); })
            .accessibilityIdentifier("caption");
    }
    bool operator==(const GrowingCaption&) const = default;
};

TEST(PartialUpdateTests, AChangeThatKeepsItsViewsSizeButMovesItsBaselineRealignsItsRow) {
    const auto row = [](bool startsLarge) {
        return ui::HStack(ui::VerticalAlignment::firstTextBaseline, 4,
                          {ui::Text("Label"), GrowingCaption{.startsLarge = startsLarge}, ui::Text("End")})
            .padding(10);
    };
    ui::TestHost host(row(false), {.size = {400, 200}});
    host.find(ui::byId("caption")).tap();
    ui::TestHost fresh(row(true), {.size = {400, 200}});
    expectShowsTheSame(host, fresh);
}

TEST(PartialUpdateTests, AnEnvironmentChangeReachesEveryDependentSubtree) {
    const auto larger = [](ui::EnvironmentValues& environment) {
        environment.set<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::xxxLarge);
    };
    ui::TestHost host(screen(), {.size = windowSize});
    host.updateEnvironment(larger);
    ui::TestHost fresh(screen(), {.size = windowSize, .environment = larger});
    expectShowsTheSame(host, fresh);

    // An environment written in the tree reaches the subtree it covers.
    host.find(ui::byId("section")).tap();
    ui::TestHost section(screen(false, true), {.size = windowSize, .environment = larger});
    expectShowsTheSame(host, section);
}

// A list of 300 rows, 30 points high, under a bar that inserts five rows at the top; a row
// reports its number when tapped.
struct ScrolledRows : ui::Component<ScrolledRows> {
    std::shared_ptr<int> tapped;
    ui::View body(ui::Context& cx) const {
        auto inserted = cx.state<int>("inserted", 0);
        std::vector<int> numbers;
        for (int n = -inserted.get(); n < 300; ++n) numbers.push_back(n);
        auto tapped = this->tapped;
        return ui::VStack(0, {ui::Text("Insert")
                                  .frame({.maxWidth = ui::infinity, .minHeight = 40, .maxHeight = 40})
                                  .onTapGesture([inserted] { inserted.set(inserted.get() + 5); }),
                              ui::ScrollView(ui::VStack(0, {ui::ForEach(
                                                               numbers, [](int n) { return n; },
                                                               [tapped](int n) {
                                                                   return ui::Text("Row " + std::to_string(n))
                                                                       .frame({.maxWidth = ui::infinity,
                                                                               .minHeight = 30,
                                                                               .maxHeight = 30,
                                                                               .alignment = ui::Alignment::leading})
                                                                       .contentShape(ui::Rectangle())
                                                                       .onTapGesture([tapped, n] { *tapped = n; });
                                                               })}))});
    }
    bool operator==(const ScrolledRows&) const = default;
};

bool draws(ui::TestHost& host, const std::string& text) {
    return host.window().displayList().dump().find('"' + text + '"') != std::string::npos;
}

TEST(PartialUpdateTests, AScrolledStackShowsTheRightRowsAfterScrollingAndAfterItsContentChanges) {
    auto tapped = std::make_shared<int>(-100);
    ui::TestHost host(ScrolledRows{.tapped = tapped}, {.size = {300, 400}});
    constexpr double barHeight = 40;
    // A row's text sits centred in its 30 points.
    const double top = host.find(ui::byText("Row 0")).frame().y();
    host.scroll({150, 200}, 0, 3000);
    host.scroll({150, 200}, 0, -1250);
    host.scroll({150, 200}, 0, 400);
    const double offset = 2150;
    // Rows on screen and far below it are where the offset puts them.
    for (int row : {72, 75, 100, 299})
        EXPECT_NEAR(host.find(ui::byText("Row " + std::to_string(row))).frame().y(), top + row * 30 - offset, 1e-6)
            << row;
    EXPECT_TRUE(draws(host, "Row 72"));
    EXPECT_TRUE(draws(host, "Row 83"));
    EXPECT_FALSE(draws(host, "Row 10"));
    EXPECT_FALSE(draws(host, "Row 200"));
    host.click({150, barHeight + 15});
    EXPECT_EQ(*tapped, 72);

    // Five rows come in above: the offset holds and every row moves down by theirs.
    host.find(ui::byText("Insert")).tap();
    for (int row : {-5, 67, 72, 299})
        EXPECT_NEAR(host.find(ui::byText("Row " + std::to_string(row))).frame().y(), top + (row + 5) * 30 - offset,
                    1e-6)
            << row;
    host.click({150, barHeight + 15});
    EXPECT_EQ(*tapped, 67);

    host.scroll({150, 200}, 0, -5000);
    EXPECT_NEAR(host.find(ui::byText("Row -5")).frame().y(), top, 1e-6);
    EXPECT_NEAR(host.find(ui::byText("Row 0")).frame().y(), top + 150, 1e-6);
    EXPECT_TRUE(draws(host, "Row -5"));
    EXPECT_FALSE(draws(host, "Row 67"));
    host.click({150, barHeight + 15});
    EXPECT_EQ(*tapped, -5);
}

// A row of 200 cells, 50 points wide, in a scroll view 300 points wide; each cell reports its
// number when tapped, and the one given holds a button.
ui::View cellRow(std::shared_ptr<int> tapped, std::optional<int> withButton = std::nullopt) {
    return ui::ScrollView(
        {.axes = ui::AxisSet::only(ui::Axis::horizontal)},
        ui::HStack(
            0, {ui::ForEach::indices(200, [tapped, withButton](int n) {
                const ui::View label =
                    n == withButton ? ui::View(ui::Button("Cell " + std::to_string(n), [tapped, n] { *tapped = n; }))
                                    : ui::View(ui::Text("Cell " + std::to_string(n)));
                return label.frame(50, 40).contentShape(ui::Rectangle()).onTapGesture([tapped, n] { *tapped = n; });
            })}));
}

TEST(PartialUpdateTests, AScrolledRowShowsTheCellsInViewInEitherLayoutDirection) {
    for (const ui::LayoutDirection direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        const bool isRightToLeft = direction == ui::LayoutDirection::rightToLeft;
        auto tapped = std::make_shared<int>(-1);
        ui::TestHost host(cellRow(tapped), {.size = {300, 100}, .environment = [direction](ui::EnvironmentValues& e) {
                                                e.set<ui::LayoutDirectionKey>(direction);
                                            }});
        // Scrolling towards the row's end: right in left-to-right layouts, left in the others.
        host.scroll({150, 50}, isRightToLeft ? -2000 : 2000, 0);
        host.scroll({150, 50}, isRightToLeft ? 475 : -475, 0);
        // 1525 points in: cells 30 to 36 show, and those within the 48 points drawing reaches
        // around the viewport (for glass and shadows) are drawn too.
        for (int cell : {29, 33, 37}) EXPECT_TRUE(draws(host, "Cell " + std::to_string(cell))) << cell;
        for (int cell : {0, 28, 38, 199}) EXPECT_FALSE(draws(host, "Cell " + std::to_string(cell))) << cell;
        // A cell far out of view is where the offset puts it.
        const double middle = 100 * 50 + 25 - 1525;
        EXPECT_NEAR(host.find(ui::byText("Cell 100")).frame().midX(), isRightToLeft ? 300 - middle : middle, 1e-6);
        host.click({isRightToLeft ? 300.0 - 110 : 110.0, 20});
        EXPECT_EQ(*tapped, 32);
    }
}

TEST(PartialUpdateTests, AButtonScrolledOutOfViewKeepsItsPlaceInTheFocusOrder) {
    auto tapped = std::make_shared<int>(-1);
    ui::TestHost host(cellRow(tapped, 150), {.size = {300, 100}});
    host.scroll({150, 50}, 1000, 0);
    EXPECT_FALSE(draws(host, "Cell 150"));
    host.pressTab();
    EXPECT_TRUE(host.find(ui::byLabel("Cell 150")).isFocused());
    host.pressKey(ui::KeyEquivalent::space);
    EXPECT_EQ(*tapped, 150);
}

}  // namespace

namespace {

// A screen where things move by themselves among still ones: a spinner and a timeline's
// text among rows in a scroll view, a glass bar over them, a label that grows when tapped,
// rows added above the others, a row that fades in and out, and a focusable row.
struct MovingScreen : ui::Component<MovingScreen> {
    ui::View body(ui::Context& cx) const {
        auto isShown = cx.state<bool>("shown", false);
        auto added = cx.state<int>("added", 0);
        std::vector<ui::View> rows;
        rows.push_back(ui::Button("Add", [added] { added.set(added.get() + 1); }));
        for (int i = 0; i < added.get(); ++i) rows.push_back(ui::Text("Added " + std::to_string(i)));
        rows.push_back(ui::HStack(8, {ui::ProgressView(), ui::Text("Loading")}));
        rows.push_back(ui::TimelineView(ui::TimelineSchedule::animation(), [](const ui::TimelineContext& context) {
            return ui::Text("Frame " + std::to_string(int(context.seconds * 60)));
        }));
        rows.push_back(GrowingLabel{});
        rows.push_back(ui::Button("Toggle", [isShown] {
            ui::withAnimation(ui::Animation::easeInOut(0.3), [&] { isShown.set(!isShown.get()); });
        }));
        if (isShown.get()) rows.push_back(ui::Text("Fading row").transition(ui::Transition::opacity()));
        rows.push_back(ui::Text("Focusable row").focusable());
        for (int i = 0; i < 30; ++i) rows.push_back(ui::Text("Row " + std::to_string(i)).padding(4));
        const ui::View bar = ui::Text("Bar").padding(10).glassEffect().accessibilityIdentifier("bar");
        return ui::ZStack(
            ui::Alignment::top,
            {ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 4, std::move(rows)).padding(40)), bar});
    }
    bool operator==(const MovingScreen&) const = default;
};

// What a frame shows and how it takes input.
struct Shown {
    std::string list;
    std::vector<std::string> leaves;
    std::vector<const void*> focusOrder;
};

Shown shown(ui::TestHost& host) {
    const ui::detail::WindowState& state = host.window().state();
    Shown result{state.displayList.dump(), {}, {}};
    for (const ui::detail::HitLeaf& leaf : state.hitLeaves) {
        const ui::Rect bounds = leaf.shape.boundingRect();
        std::ostringstream text;
        text << leaf.element << ' ' << leaf.layer << ' ' << leaf.isBlocking << ' ' << bounds.x() << ',' << bounds.y()
             << ' ' << bounds.width() << 'x' << bounds.height() << ' ' << leaf.transform.tx << ',' << leaf.transform.ty
             << ' ' << (leaf.clip ? leaf.clip->width() : -1) << (leaf.alive.expired() ? " gone" : "");
        result.leaves.push_back(text.str());
    }
    for (const ui::detail::Element* element : state.focusOrder) result.focusOrder.push_back(element);
    return result;
}

// The frame just made, which copied what had not changed, against the same frame drawn
// afresh at the same instant.
void expectSameAsDrawnAfresh(ui::TestHost& host, const std::string& what) {
    const Shown copied = shown(host);
    host.window().state().setNeedsRender();
    host.window().update();
    const Shown fresh = shown(host);
    EXPECT_EQ(copied.list, fresh.list) << what;
    EXPECT_EQ(copied.leaves, fresh.leaves) << what;
    EXPECT_EQ(copied.focusOrder, fresh.focusOrder) << what;
}

TEST(PartialUpdateTests, FramesThatCopyWhatDidNotChangeShowWhatAFrameDrawnAfreshShows) {
    ui::TestHost host(MovingScreen{}, {.size = windowSize});
    struct Step {
        const char* what;
        std::function<void()> make;
    };
    const Step steps[] = {
        {"frames alone", [] {}},
        {"a label grown by a tap", [&] { host.find(ui::byId("grower")).tap(); }},
        {"rows moved down by one added above them", [&] { host.find(ui::byLabel("Add")).tap(); }},
        {"a row fading in", [&] { host.find(ui::byLabel("Toggle")).tap(); }},
        {"a scroll",
         [&] {
             host.scroll({300, 300}, 0, 60);
         }},
        {"the pointer over the glass bar", [&] { host.find(ui::byId("bar")).hover(); }},
        {"a row fading out", [&] { host.find(ui::byLabel("Toggle")).tap(); }},
        {"the keyboard's focus", [&] { host.pressTab(); }},
        {"a narrower window",
         [&] {
             host.setSize({500, 520});
         }},
    };
    for (const Step& step : steps) {
        step.make();
        // Frames copy from frames that copied: compared every third, while the fade and the
        // moves it starts run (0.3 s), and once they ended. Not where one ends: that frame
        // prunes it as it draws, so a second drawing at the same instant may leave out a view
        // that just stopped moving offscreen.
        for (int frame = 1; frame <= 30; ++frame) {
            host.advance(std::chrono::milliseconds(17));
            if (frame == 4 || frame == 7 || frame == 10 || frame == 27 || frame == 30)
                expectSameAsDrawnAfresh(host, std::string(step.what) + ", frame " + std::to_string(frame));
        }
    }
}

TEST(PartialUpdateTests, AnAnimationFrameDrawsAnewOnlyWhatMoves) {
    ui::TestHost host(MovingScreen{}, {.size = windowSize});
    host.window().state().setNeedsRender();
    host.update();
    const std::uint64_t everything = host.window().statistics().elementsDrawn;
    EXPECT_GT(everything, 60U);
    int frames = 0;
    for (int step = 0; step < 8; ++step) {
        const std::uint64_t drawn = host.window().displayListGeneration();
        host.advance(std::chrono::milliseconds(17));
        if (host.window().displayListGeneration() == drawn) continue;  // no frame fell due
        ++frames;
        // The spinner's and the timeline's elements and their ancestors.
        EXPECT_LT(host.window().statistics().elementsDrawn, everything / 4) << "step " << step;
    }
    EXPECT_GE(frames, 5);
}

}  // namespace
