// Search fields in navigation bars: typing writes the query, clearing, suggestions that
// complete, scopes, and the presented state following focus.

#include "Platform/UI/Navigation/Searchable.h"

#include <utility>

#include <gtest/gtest.h>

#include "Platform/UI/Navigation/NavigationSplitView.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// The options for the scope picker; the fixture starts with all, so choosing favourites is a
// visible change.
enum class Scope { all, favourites };

// The bound values belong to the fixture and so outlive the hosts made in the test bodies, whose
// views hold bindings to them. Each test gets new ones: an empty query, no search under way and
// the scope all.
struct SearchFixture : ::testing::Test {
    uitest::BoundValue<std::string> query;
    uitest::BoundValue<bool> isSearching{false};
    uitest::BoundValue<Scope> scope{Scope::all};

    // The query is read once, when the screen is built, so the results text does not follow later
    // typing; the tests check the bound value instead. Suggestions show a capitalised title but
    // complete with a lower-case word, which tells the two apart.
    ui::View screen() {
        return ui::NavigationStack(
            ui::Text("Results for " + query.get())
                .navigationTitle("Catalogue")
                .searchable(query.binding(), isSearching.binding(), ui::SearchFieldPlacement::automatic,
                            "Name, category or type")
                .searchSuggestions(ui::Group(
                    {ui::Text("Slider").searchCompletion("slider"), ui::Text("Sheet").searchCompletion("sheet")}))
                .searchScopes(scope.binding(), std::vector<ui::PickerOption<Scope>>{
                                                   {Scope::all, "All"}, {Scope::favourites, "Favourites"}}));
    }
};

TEST_F(SearchFixture, TypingWritesTheQueryAndTheClearButtonEmptiesIt) {
    ui::TestHost host(screen(), {.size = {800, 500}});
    // The prompt also serves as the field's accessibility label, which is how these tests find it.
    ui::TestElement field = host.find(ui::byLabel("Name, category or type"));
    EXPECT_TRUE(field.traits().contains(ui::AccessibilityTraits::isSearchField));
    EXPECT_GT(field.frame().minX(), host.find(ui::byText("Catalogue")).frame().maxX());  // in the bar, trailing
    field.typeText("glass");
    EXPECT_EQ(query.get(), "glass");
    // Nothing in the test sets this flag: typing into the field has to turn it on through the
    // binding.
    EXPECT_TRUE(isSearching.get());
    host.find(ui::byLabel("Clear")).tap();
    EXPECT_EQ(query.get(), "");
}

TEST_F(SearchFixture, ANarrowBarPutsTheFieldWholeOnALineOfItsOwnUnderTheTitle) {
    // Builds a new host for each width and direction and returns copies of the frames, since the
    // host is gone once the lambda returns. The checks inside run for each call: the field stays
    // within the window and above the content.
    const auto field = [this](double width, ui::LayoutDirection direction) {
        ui::TestHost host(
            ui::NavigationStack(
                ui::Text("Results").navigationTitle("Catalogue").searchable(query.binding(), "Name, category or type")),
            {.size = {width, 500},
             .environment = [direction](ui::EnvironmentValues& e) { e.set<ui::LayoutDirectionKey>(direction); }});
        const ui::Rect title = host.find(ui::byText("Catalogue")).frame();
        const ui::Rect content = host.find(ui::byText("Results")).frame();
        const ui::Rect frame = host.find(ui::byLabel("Name, category or type")).frame();
        EXPECT_GE(frame.minX(), 0) << width;
        EXPECT_LE(frame.maxX(), width) << width;
        EXPECT_LE(frame.maxY(), content.minY()) << width;
        return std::pair{frame, title};
    };
    // Running both directions shows that the choice between one line and two does not depend on
    // the side the title is on.
    for (const auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        const auto [wide, wideTitle] = field(800, direction);
        EXPECT_NEAR(wide.midY(), wideTitle.midY(), 1);  // beside the title
        const auto [narrow, narrowTitle] = field(300, direction);
        EXPECT_GE(narrow.minY(), narrowTitle.maxY());  // under it, never narrower than beside it
        // On its own line the field may use the bar's width, so even in a window of 300 it must be
        // at least as wide as beside the title in 800.
        EXPECT_GE(narrow.width(), wide.width());
    }
}

// Whatever the bar's width, the title is never cut short: the field stands beside it only when
// both fit whole, else under it.
TEST_F(SearchFixture, TheTitleStaysWholeBesideTheFieldOrAboveIt) {
    const auto shown = [this](double width) {
        ui::TestHost host(
            ui::NavigationStack(ui::Text("Results").navigationTitle("Drinks").searchable(query.binding(), "Search")),
            {.size = {width, 500}});
        return std::pair{host.find(ui::byText("Drinks")).frame(), host.find(ui::byLabel("Search")).frame()};
    };
    // In a window of 800 there is ample room, so the title's width there serves as the uncut width
    // for the comparison.
    const double whole = shown(800).first.width();
    // Steps through 61 widths a point at a time, so a title cut short at just one of them is
    // caught.
    for (double width = 280; width <= 340; width += 1) {
        const auto [title, field] = shown(width);
        EXPECT_NEAR(title.width(), whole, 0.01) << width;
        // Either the field starts to the right of the title or it starts below it; failing both
        // means that they overlap.
        EXPECT_TRUE(field.minX() >= title.maxX() || field.minY() >= title.maxY()) << width;
        EXPECT_LE(field.maxX(), width) << width;
    }
}

TEST_F(SearchFixture, SuggestionsShowWhileEditingAndCompleteTheQuery) {
    ui::TestHost host(screen(), {.size = {800, 500}});
    // Checked before focusing, so the suggestions found next are known to come from editing.
    EXPECT_FALSE(host.find(ui::byText("Slider")).exists());
    host.find(ui::byLabel("Name, category or type")).focus();
    ASSERT_TRUE(host.find(ui::byText("Sheet")).exists());
    host.find(ui::byText("Sheet")).tap();
    // The query receives the completion, sheet, and not the title Sheet that was tapped.
    EXPECT_EQ(query.get(), "sheet");
    // The other suggestion must be gone too, so choosing one closes the whole list.
    EXPECT_FALSE(host.find(ui::byText("Slider")).exists());
}

TEST_F(SearchFixture, ScopesChooseAndPresentingFocusesTheField) {
    ui::TestHost host(screen(), {.size = {800, 500}});
    host.find(ui::byLabel("Favourites")).tap();
    EXPECT_EQ(scope.get(), Scope::favourites);
    // The opposite direction to typing: the flag is set from outside, and after an update the
    // field must hold the focus.
    isSearching.set(true);
    host.update();
    EXPECT_TRUE(host.find(ui::byLabel("Name, category or type")).isFocused());
}

// Return in a search field, in the bar or at the top of a sidebar, runs the submit actions the
// screen gave its search, the one nearer the content first, once for a held key; those of
// `.onSubmit` stay with the content's own fields.
TEST(SearchSubmitTests, ReturnRunsTheSearchsActionsNotTheContentsOnes) {
    for (const auto placement : {ui::SearchFieldPlacement::automatic, ui::SearchFieldPlacement::sidebar}) {
        // Adds the placement to any failure message, as both rounds run the same checks.
        SCOPED_TRACE(placement == ui::SearchFieldPlacement::sidebar ? "sidebar" : "bar");
        uitest::BoundValue<std::string> query;
        uitest::BoundValue<std::string> note;
        std::vector<std::string> log;
        // Makes an action that logs its own name. The name is copied because the parameter ends
        // with the call; the log is held by reference, so it has to be declared before the host
        // that keeps these actions.
        const auto record = [&log](std::string what) { return [&log, what] { log.push_back(what); }; };
        // The order of wrapping is what is tested. The note action sits inside searchable and
        // covers just the content, while the two search actions wrap it from outside, the inner
        // one nearer the content.
        ui::View screen = ui::applySearchSubmit(
            ui::applySearchSubmit(ui::VStack({ui::Text("Results"), ui::TextField("Note", note.binding())})
                                      .onSubmit(record("note"))
                                      .searchable(query.binding(), placement, "Find"),
                                  record("search")),
            record("screen search"));
        // Both branches are turned into a View because the conditional operator needs one common
        // type. For the sidebar round the screen becomes the first column of a split view.
        ui::TestHost host(placement == ui::SearchFieldPlacement::sidebar
                              ? ui::View(ui::NavigationSplitView(screen, ui::Text("Detail")))
                              : ui::View(ui::NavigationStack(screen)),
                          {.size = {800, 500}});
        host.find(ui::byLabel("Find")).typeText("glass");
        host.holdKey(ui::KeyEquivalent::return_, ui::EventModifiers::none, 3);
        // The inner action comes first and each name appears once although the key is held, so a
        // repeat does not submit again. The note action must be missing.
        EXPECT_EQ(log, (std::vector<std::string>{"search", "screen search"}));
        // Empties the log so that the next check sees just what Return does in the content's own
        // field, where the search actions must not run.
        log.clear();
        host.find(ui::byLabel("Note")).typeText("x");
        host.pressKey(ui::KeyEquivalent::return_);
        EXPECT_EQ(log, std::vector<std::string>{"note"});
    }
}

}  // namespace
