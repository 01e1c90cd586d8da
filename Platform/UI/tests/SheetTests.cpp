// Sheets: every way of closing writes the binding back and runs onDismiss once; interactive
// dismissal can be refused; items give fresh sheets; detents size the sheet and the drag
// indicator moves between them, through the caller's binding when there is one; background
// interaction leaves the window behind usable up through a detent.

#include "Platform/UI/Presentations/Sheet.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/PresentationTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Content with a close button that uses the environment's dismiss action.
struct SheetBody : ui::Component<SheetBody> {
    bool isDismissDisabled = false;
    ui::View body(ui::Context& cx) const {
        // The action is copied into the button's closure, which runs on a later tap, after this
        // body has returned.
        auto dismiss = cx.environment().get<ui::DismissKey>();
        // The fixed 400 by 300 frame is what the centring check relies on: in an 800 by 600 window
        // it leaves (800 - 400) / 2 = 200 at the left and (600 - 300) / 2 = 150 at the top.
        return ui::VStack({ui::Text("Editor"), ui::Button("Done", [dismiss] { dismiss(); })})
            .frame(400, 300)
            .interactiveDismissDisabled(isDismissDisabled);
    }
};

// GoogleTest builds a new fixture for each test, so every test starts with the sheet up and the
// count at 0. The fixture also outlives the hosts in the test bodies, whose views hold its binding
// and its `this`.
struct SheetFixture : ::testing::Test {
    uitest::BoundValue<bool> isPresented{true};
    int dismissals = 0;

    // The flag is captured by value because the content closure is handed to the sheet and can run
    // after this function has returned. The onDismiss closure goes through `this`, so its count is
    // the fixture's.
    ui::View presenter(bool isDismissDisabled = false) {
        return ui::Text("Window").sheet(
            isPresented.binding(), [this] { ++dismissals; },
            [isDismissDisabled] { return ui::View(SheetBody{.isDismissDisabled = isDismissDisabled}); });
    }
};

TEST_F(SheetFixture, EscapeClosesWritesTheBindingAndRunsOnDismissOnce) {
    ui::TestHost host(presenter(), {.size = {800, 600}});
    ASSERT_TRUE(host.find(ui::byText("Editor")).exists());
    EXPECT_EQ(ui::presentedSheets(host).at(0).frame, ui::Rect(200, 150, 400, 300));  // centred, sized to its content
    // Takes the user's way out, the one interactiveDismissDisabled can refuse, and not the
    // content's dismiss action.
    host.dismissPresentation();
    EXPECT_FALSE(isPresented.get());
    EXPECT_FALSE(host.find(ui::byText("Editor")).exists());
    // One more pass before counting, so that an onDismiss run late or repeated by a later update
    // would show in the count.
    host.update();
    EXPECT_EQ(dismissals, 1);
}

// Three attempts on one host: the user's is refused and leaves binding and count alone, the
// content's own action closes the sheet, and after reopening a plain write to the binding closes
// it too. The count goes 0, 1, 2 and is not reset between them.
TEST_F(SheetFixture, TheDismissActionAndTheCallerCloseItEvenWhenInteractiveDismissIsOff) {
    ui::TestHost host(presenter(true), {.size = {800, 600}});
    EXPECT_TRUE(ui::presentedSheets(host).at(0).isInteractiveDismissDisabled);
    host.dismissPresentation();  // refused
    EXPECT_TRUE(isPresented.get());
    EXPECT_EQ(dismissals, 0);
    host.find(ui::byLabel("Done")).tap();
    EXPECT_FALSE(isPresented.get());
    EXPECT_EQ(dismissals, 1);
    isPresented.set(true);
    // The host has to see true before the next line writes false; this pass puts the sheet up
    // again so that there is something for the caller to close.
    host.update();
    isPresented.set(false);  // closed by the caller
    host.update();
    EXPECT_EQ(dismissals, 2);
    EXPECT_TRUE(ui::presentedSheets(host).empty());
}

TEST_F(SheetFixture, TheWindowBeneathTakesNoClicksWhileTheSheetIsUp) {
    int clicks = 0;
    // The colour fills the window, so (10, 10) lies on the tappable view but well outside the
    // small centred sheet. The count is captured by reference and declared before the host, so it
    // outlives the closure.
    ui::TestHost host(ui::Color::blue.onTapGesture([&] { ++clicks; })
                          .sheet(isPresented.binding(), [] { return ui::Text("Sheet").padding(); }),
                      {.size = {800, 600}});
    host.click({10, 10});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(isPresented.get());  // a click outside a sheet does not close it
}

// The item of an item-bound sheet. Replacing one with another of a different id, ocean by solar,
// is what calls for a new sheet below.
struct Theme {
    std::string id;
};

// Shows its name and its count in one label, so a test can tell state that started over ("solar
// 0") from state carried across items ("solar 1").
struct SheetCounter : ui::Component<SheetCounter> {
    std::string name;
    ui::View body(ui::Context& cx) const {
        auto count = cx.state<int>("count", 0);
        return ui::Button(name + " " + std::to_string(count.get()), [count] { count.set(count.get() + 1); });
    }
};

TEST_F(SheetFixture, TheSheetTakesTheFocusButRingsItOnlyOnceTheKeyboardMovesIt) {
    ui::TestHost host(presenter(), {.size = {800, 600}});
    EXPECT_TRUE(host.find(ui::byLabel("Done")).isFocused());
    // The ring is looked for by name in the text of the display list, where npos means that none
    // was drawn. Focus and ring are checked apart because the button has the first without the
    // second here.
    EXPECT_EQ(host.displayList().dump().find("focusRing"), std::string::npos);
    host.pressTab();
    EXPECT_NE(host.displayList().dump().find("focusRing"), std::string::npos);
}

// Closed either way, the sheet hands the keyboard back to the button that opened it, ringed
// as it was, so Tab goes on from there.
TEST_F(SheetFixture, ClosingTheSheetGivesTheFocusBackToTheButtonThatOpenedIt) {
    // The fixture starts with the sheet up, but here the button has to open it, or there would be
    // no earlier focus to return to.
    isPresented.set(false);
    // Each round opens a new window on the same binding. The round must end with the sheet closed
    // for the next to start right, which the ASSERT on isPresented enforces by leaving the test.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Done");
        ui::TestHost host(ui::VStack({ui::Button("Edit", [this] { isPresented.set(true); })
                                          .sheet(isPresented.binding(), [] { return ui::View(SheetBody{}); }),
                                      ui::Button("Share", [] {})}),
                          {.size = {800, 600}});
        // Tab puts the focus on Edit by keyboard, so it is ringed before Space presses it; that is
        // the state the close has to bring back.
        host.pressTab();
        host.pressKey(ui::KeyEquivalent::space);
        // Proves that the focus really moved into the sheet. Otherwise the check on Edit after
        // closing would also pass if the focus had stayed there throughout.
        ASSERT_TRUE(host.find(ui::byLabel("Done")).isFocused());
        if (byEscape)
            host.pressKey(ui::KeyEquivalent::escape);
        else
            host.find(ui::byLabel("Done")).tap();
        ASSERT_FALSE(isPresented.get());
        EXPECT_TRUE(host.find(ui::byLabel("Edit")).isFocused());
        EXPECT_NE(host.displayList().dump().find("focusRing"), std::string::npos);
        host.pressTab();
        EXPECT_TRUE(host.find(ui::byLabel("Share")).isFocused());
    }
}

// A view in the sheet that lets the keyboard go (a search field closing its suggestions on
// Escape) is not handed it again: the next Escape closes the sheet.
TEST_F(SheetFixture, AFieldThatLetsTheKeyboardGoInsideTheSheetIsNotGivenItBack) {
    uitest::BoundValue<std::string> query;
    // The closure refers to the query instead of copying it, so the query has to be declared
    // before the host that keeps the closure.
    const auto search = [&query] {
        return ui::View(ui::NavigationStack(ui::Text("Results")
                                                .navigationTitle("Drinks")
                                                .searchable(query.binding(), "Search drinks")
                                                .searchSuggestions(ui::Text("Tea")))
                            .frame(400, 300));
    };
    ui::TestHost host(ui::Text("Window").sheet(isPresented.binding(), search), {.size = {800, 600}});
    host.find(ui::byLabel("Search drinks")).typeText("te");
    // The first Escape needs open suggestions to close; without them it would test a different
    // path, so the test stops here if they are missing.
    ASSERT_TRUE(host.find(ui::byText("Tea")).exists());
    host.pressKey(ui::KeyEquivalent::escape);
    EXPECT_FALSE(host.find(ui::byText("Tea")).exists());
    EXPECT_FALSE(host.find(ui::byLabel("Search drinks")).isFocused());
    EXPECT_TRUE(isPresented.get());
    host.pressKey(ui::KeyEquivalent::escape);
    EXPECT_FALSE(isPresented.get());
}

TEST(SheetItemTests, EachItemGetsAFreshSheetAndClosingClearsTheItem) {
    // The sheet is up while the optional holds a value, so closing has to write an empty optional
    // back instead of false.
    uitest::BoundValue<std::optional<Theme>> editing{Theme{"ocean"}};
    // The number of entries is what counts the onDismiss runs; the text pushed has no meaning.
    std::vector<std::string> dismissed;
    ui::TestHost host(ui::Text("Themes").sheet(
                          editing.binding(), [&] { dismissed.push_back("x"); },
                          [](const Theme& theme) { return ui::View(SheetCounter{.name = theme.id}); }),
                      {.size = {800, 600}});
    // Raises the count to 1 first. Were it left at 0, a state wrongly kept for the next item could
    // not be told from a fresh one.
    host.find(ui::byText("ocean 0")).tap();
    EXPECT_TRUE(host.find(ui::byText("ocean 1")).exists());
    // Goes from one item straight to the next without an empty value between, so a single update
    // has to dismiss the old sheet and present the new one.
    editing.set(Theme{"solar"});
    host.update();
    EXPECT_TRUE(host.find(ui::byText("solar 0")).exists());  // fresh state
    EXPECT_EQ(dismissed.size(), 1u);                         // the ocean sheet went away
    host.dismissPresentation();
    EXPECT_FALSE(editing.get().has_value());
    EXPECT_EQ(dismissed.size(), 2u);
}

TEST(SheetDetentTests, DetentsSizeTheSheetAndTheIndicatorMovesBetweenThem) {
    uitest::BoundValue<bool> isPresented{true};
    // The window is 648 high so that margins of 24 above and below leave 600: medium is then 300
    // and large 600.
    ui::TestHost host(
        ui::Text("Window").sheet(isPresented.binding(),
                                 [] {
                                     // The unbounded maximum lets the content fill whatever height
                                     // the detent gives.
                                     return ui::Text("Filters")
                                         .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
                                         .presentationDetents(std::vector<ui::PresentationDetent>{
                                             ui::PresentationDetent::medium(), ui::PresentationDetent::large()});
                                 }),
        {.size = {800, 648}});
    auto sheets = ui::presentedSheets(host);
    // Stops the test when there is no sheet, since the indexing below is unchecked.
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].detents.size(), 2u);
    EXPECT_EQ(sheets[0].frame.height(), 300);  // half of the 600 points left inside the margins
    ui::TestElement indicator = host.find(ui::byLabel("Drag indicator"));
    // Up is negative. The drag covers 80 of the 300 points between the detents, yet the sheet
    // comes to rest at the next one: a drag picks a detent and does not set a height.
    indicator.drag({0, -80});
    EXPECT_EQ(ui::presentedSheets(host)[0].frame.height(), 600);
    host.find(ui::byLabel("Drag indicator")).drag({0, 80});
    EXPECT_EQ(ui::presentedSheets(host)[0].frame.height(), 300);
    host.find(ui::byLabel("Drag indicator")).drag({0, 80});  // below the lowest: away
    EXPECT_FALSE(isPresented.get());
}

TEST(SheetDetentTests, OneDetentShowsNoIndicatorUnlessAsked) {
    uitest::BoundValue<bool> isPresented{true};
    // An empty optional leaves the modifier off altogether, which is the default case, while a
    // value applies it.
    auto make = [&](std::optional<ui::Visibility> indicator) {
        return ui::Text("Window").sheet(isPresented.binding(), [indicator] {
            ui::View content = ui::Text("Sheet").padding();
            return indicator ? content.presentationDragIndicator(*indicator) : content;
        });
    };
    ui::TestHost plain(make(std::nullopt), {.size = {800, 600}});
    EXPECT_FALSE(plain.find(ui::byLabel("Drag indicator")).exists());
    ui::TestHost asked(make(ui::Visibility::visible), {.size = {800, 600}});
    EXPECT_TRUE(asked.find(ui::byLabel("Drag indicator")).exists());
}

// A sheet bound to the caller's detent over a view that counts the clicks and scrolls it
// takes. In a window 648 points high the sheet has 600: its detents are 96, 300 and 600 high.
struct BoundSheet : ::testing::Test {
    uitest::BoundValue<bool> isPresented{true};
    // Starts at the highest detent, so a sheet that ignored the binding and opened at its lowest
    // would measure 96 instead of 600.
    uitest::BoundValue<ui::PresentationDetent> detent{ui::PresentationDetent::large()};
    int clicks = 0;
    int scrolls = 0;

    ui::View presenter(ui::PresentationBackgroundInteraction interaction) {
        // The colour fills the window and counts what reaches it. The scroll handler counts and
        // returns true in one expression, as the count is above 0 once raised.
        return ui::Color::blue.onTapGesture([this] { ++clicks; })
            .gesture(ui::ScrollWheelGesture([this](const ui::ScrollEvent&) { return ++scrolls > 0; }))
            .sheet(isPresented.binding(), [this, interaction] {
                return ui::Text("Results")
                    .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
                    .presentationDetents(std::vector{ui::PresentationDetent::height(96),
                                                     ui::PresentationDetent::medium(), ui::PresentationDetent::large()},
                                         detent.binding())
                    .presentationBackgroundInteraction(interaction);
            });
    }
    // Reads the sheet afresh on each call, and at() throws if none is up, so a sheet that closed
    // by mistake fails the test.
    static double height(ui::TestHost& host) { return ui::presentedSheets(host).at(0).frame.height(); }
};

TEST_F(BoundSheet, RestsAtTheBoundDetentAndWritesTheUsersMovesBack) {
    ui::TestHost host(presenter(ui::PresentationBackgroundInteraction::automatic()), {.size = {800, 648}});
    EXPECT_EQ(height(host), 600);  // where the binding says, not at the lowest
    detent.set(ui::PresentationDetent::medium());
    host.update();
    EXPECT_EQ(height(host), 300);
    // 0.45 of 600 is 270, which is 30 from medium's 300 and 174 from the lowest detent's 96, so
    // medium wins.
    detent.set(ui::PresentationDetent::fraction(0.45));  // not offered: the nearest height
    host.update();
    EXPECT_EQ(height(host), 300);
    detent.set(ui::PresentationDetent::height(96));
    host.update();
    EXPECT_EQ(height(host), 96);

    // Taken after the caller's own changes, so that the difference at the end covers the user's
    // moves alone: one drag and two clicks make 3, and the short drag adds none.
    const std::size_t before = detent.writes().size();
    // From 96 this goes one detent up, to medium, and does not skip to large.
    host.find(ui::byLabel("Drag indicator")).drag({0, -80});
    EXPECT_EQ(detent.get(), ui::PresentationDetent::medium());
    EXPECT_EQ(height(host), 300);
    host.find(ui::byLabel("Drag indicator")).tap();  // a click steps up...
    EXPECT_EQ(detent.get(), ui::PresentationDetent::large());
    host.find(ui::byLabel("Drag indicator")).tap();  // ...and from the top back to the lowest
    EXPECT_EQ(detent.get(), ui::PresentationDetent::height(96));
    host.find(ui::byLabel("Drag indicator")).drag({0, 20});  // too short: nothing
    EXPECT_EQ(detent.writes().size(), before + 3);
    EXPECT_TRUE(isPresented.get());
}

// A constant binding drops what is written to it. The drag asks for large, the binding still says
// medium, and the sheet follows the binding, so it stays at 300.
TEST(SheetDetentTests, ABindingThatKeepsItsDetentKeepsTheSheetWhereItIs) {
    uitest::BoundValue<bool> isPresented{true};
    ui::TestHost host(ui::Text("Window").sheet(
                          isPresented.binding(),
                          [] {
                              return ui::Text("Filters").presentationDetents(
                                  std::vector{ui::PresentationDetent::medium(), ui::PresentationDetent::large()},
                                  ui::Binding<ui::PresentationDetent>::constant(ui::PresentationDetent::medium()));
                          }),
                      {.size = {800, 648}});
    host.find(ui::byLabel("Drag indicator")).drag({0, -80});
    EXPECT_EQ(ui::presentedSheets(host).at(0).frame.height(), 300);
}

TEST_F(BoundSheet, TheWindowBehindTakesClicksAndScrollsUpThroughTheGivenDetent) {
    struct Case {
        ui::PresentationDetent detent;
        bool isBehindUsable;
    };
    // The limit is medium and is inclusive: 96 and 300 are within it and leave the window usable,
    // 600 is above it and blocks.
    for (const Case& c : {Case{ui::PresentationDetent::height(96), true}, Case{ui::PresentationDetent::medium(), true},
                          Case{ui::PresentationDetent::large(), false}}) {
        // Set before the host is made, so the sheet opens at this detent and no move is involved.
        detent.set(c.detent);
        // The counters belong to the fixture and would otherwise carry over from the previous
        // case.
        clicks = scrolls = 0;
        ui::TestHost host(presenter(ui::PresentationBackgroundInteraction::enabled(ui::PresentationDetent::medium())),
                          {.size = {800, 648}});
        // It stands at the bottom edge, so what is behind stays in sight above it.
        const ui::Rect frame = ui::presentedSheets(host).at(0).frame;
        // The bottom edge is at 624 at every detent, so the top is at 528, 324 or 24 for heights
        // of 96, 300 and 600.
        EXPECT_EQ(frame.maxY(), 648 - 24) << frame.height();
        EXPECT_EQ(frame.midX(), 400);
        // 10 points down is above even the large sheet, whose top is at 24. The point is thus
        // outside the sheet in each case, and the outcome depends on the detent alone.
        host.click({400, 10});
        host.scroll({400, 10}, 0, 30);
        EXPECT_EQ(clicks, c.isBehindUsable ? 1 : 0) << frame.height();
        EXPECT_EQ(scrolls, c.isBehindUsable ? 1 : 0) << frame.height();
        // Looks for the dimming layer: a fill of black at 0.2 opacity that covers the whole
        // window. Operations of other kinds give a null pointer and are passed over.
        const bool isDimmed = std::ranges::any_of(host.displayList().operations, [](const auto& operation) {
            const auto* fill = std::get_if<ui::display::FillPath>(&operation);
            return fill && fill->path.boundingRect() == ui::Rect(0, 0, 800, 648) &&
                   fill->paint.color == ui::ResolvedColor{0, 0, 0, 0.2f};
        });
        // Dimming and blocking go together: the window behind is dimmed exactly when it takes no
        // input.
        EXPECT_EQ(isDimmed, !c.isBehindUsable) << frame.height();
        EXPECT_TRUE(host.find(ui::byText("Results")).exists());
        EXPECT_TRUE(isPresented.get());
    }
    // Without background interaction the window behind is blocked at every detent.
    detent.set(ui::PresentationDetent::height(96));
    clicks = 0;
    // Uses the lowest detent, at which the same click got through in the first case above, so the
    // interaction setting is the one difference.
    ui::TestHost blocked(presenter(ui::PresentationBackgroundInteraction::automatic()), {.size = {800, 648}});
    blocked.click({400, 10});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
