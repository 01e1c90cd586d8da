// The button, button group, floating, icon and split button examples, driven as a person
// would: saving into the loading state and out of it, switching text styles, appending notes,
// marking a favourite and choosing from the split button's menu; and for every screen its
// pictures, a walk over its controls and the rule that a screen made anew starts afresh.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadExamples/PelyxButtonExample.h"
#include "DODivadExamples/PelyxButtonGroupExample.h"
#include "DODivadExamples/PelyxFloatingButtonExample.h"
#include "DODivadExamples/PelyxIconButtonExample.h"
#include "DODivadExamples/PelyxSplitButtonExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Text.h"

namespace {

using namespace std::chrono_literals;

// --- Button --------------------------------------------------------------------------------

std::string savedCaption(int count) { return "Saved " + std::to_string(count) + " times"; }

// Finds the button by its label, which stays the same while it loads, so the lookup works both
// before and after a save.
ui::TestElement saveButton(ui::TestHost& host) { return host.find(ui::byLabel("Save changes")); }

// Loading is judged by the button's accessibility value, not by a spinner on screen. Comparing
// with the localized string keeps the check independent of the language the tests run in.
bool isLoading(ui::TestHost& host) { return saveButton(host).value() == PelyxL10n::string(PelyxL10n::Key::loading); }

// Follows two separate pieces of state through one screen: the saved count goes 0, 1, 3, 0, 1,
// while the loading flag is raised by saving and lowered by Reset. Checking both after a press
// shows that neither drags the other along.
TEST(ButtonExample, SavingLoadsUntilResetWhileDuplicateAndDeleteOnlyMoveTheCount) {
    auto host = example_test::host(PelyxButtonExample());
    EXPECT_FALSE(isLoading(*host));
    // The symbol query covers the whole screen, so its counterpart after the save holds only while
    // no other control draws a checkmark.
    EXPECT_TRUE(host->find(ui::bySymbol("checkmark")).exists());
    EXPECT_TRUE(host->find(ui::byText(savedCaption(0))).exists());

    saveButton(*host).tap();
    EXPECT_TRUE(isLoading(*host));
    EXPECT_FALSE(saveButton(*host).isEnabled());
    EXPECT_FALSE(host->find(ui::bySymbol("checkmark")).exists()) << "the spinner takes the symbol's place";
    EXPECT_TRUE(host->find(ui::byText(savedCaption(1))).exists());
    // The button is disabled now, so this press must change nothing. A second save would make the
    // count 2 and the lookup of "Saved 1 times" would fail.
    saveButton(*host).tap();
    EXPECT_TRUE(host->find(ui::byText(savedCaption(1))).exists()) << "a loading button cannot be pressed again";

    // Two presses take the count from 1 to 3, so duplicating adds one per press. The flag is
    // checked afterwards because the save is still loading.
    host->find(ui::byLabel("Duplicate")).tap();
    host->find(ui::byLabel("Duplicate")).tap();
    EXPECT_TRUE(host->find(ui::byText(savedCaption(3))).exists());
    EXPECT_TRUE(isLoading(*host));
    // The count drops from 3 straight to 0, which tells clearing it from taking one off. Loading
    // goes on, so deleting does not end a save.
    host->find(ui::byLabel("Delete draft")).tap();
    EXPECT_TRUE(host->find(ui::byText(savedCaption(0))).exists());
    EXPECT_TRUE(isLoading(*host));

    host->find(ui::byText("Reset")).tap();
    EXPECT_FALSE(isLoading(*host));
    EXPECT_TRUE(saveButton(*host).isEnabled());
    EXPECT_TRUE(host->find(ui::byText(savedCaption(0))).exists()) << "Reset never changes the count";
    // The count was already 0 at the first Reset. This second round brings it to 1, where a Reset
    // that cleared it would show. Pressing Reset twice also shows that it lowers the flag rather
    // than toggling it: the second press finds nothing loading and leaves it so.
    saveButton(*host).tap();
    host->find(ui::byText("Reset")).tap();
    host->find(ui::byText("Reset")).tap();
    EXPECT_FALSE(isLoading(*host));
    EXPECT_TRUE(host->find(ui::byText(savedCaption(1))).exists());
}

TEST(ButtonExample, ShowsEachRoleAndSizeAndTheUnavailableButtonNeverActs) {
    auto host = example_test::host(PelyxButtonExample());
    // The style name stands for the button's role: the main action is drawn prominent and the
    // secondary one in plain glass.
    EXPECT_EQ(ui::buttonStyleName(*host, ui::byLabel("Save changes")), "glassProminent");
    EXPECT_EQ(ui::buttonStyleName(*host, ui::byLabel("Duplicate")), "glass");
    EXPECT_TRUE(host->find(ui::bySymbol("plus.square.on.square")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("trash")).exists());

    const auto unavailable = host->find(ui::byLabel("Unavailable"));
    EXPECT_FALSE(unavailable.isEnabled());
    // An empty name means that the button has no symbol, unlike the others looked up here.
    EXPECT_EQ(unavailable.symbolName(), "");
    // The small button is shorter than the regular ones, the custom-label one taller.
    const double regular = host->find(ui::byLabel("Duplicate")).frame().height();
    EXPECT_LT(unavailable.frame().height(), regular);
    EXPECT_GT(host->find(ui::byText("Reset")).frame().height(), 0);
    // The press on the disabled button is checked against both pieces of state, since an action
    // that got through could start a save or move the count.
    unavailable.tap();
    EXPECT_FALSE(isLoading(*host));
    EXPECT_TRUE(host->find(ui::byText(savedCaption(0))).exists());
}

// --- Button group --------------------------------------------------------------------------

std::string styleVariant(ui::TestHost& host, const std::string& style) {
    // The style name doubles as the on or off state of a toggle: "glassProminent" is on and
    // "glass" is off. The label does not change with the state, so one lookup serves both.
    return ui::buttonStyleName(host, ui::byLabel(style));
}

TEST(ButtonGroupExample, EachStyleTogglesOnItsOwnAndTheOrderNeverChanges) {
    auto host = example_test::host(PelyxButtonGroupExample());
    const std::vector<std::string> styles{"Bold", "Italic", "Underline"};
    for (const std::string& style : styles) {
        EXPECT_EQ(styleVariant(*host, style), "glass") << style;
        // The lookup is limited to the element labelled "Text style", so it proves that the button
        // sits inside the group and not merely somewhere on the screen.
        EXPECT_TRUE(host->find(ui::byLabel(style).within(ui::byLabel("Text style"))).exists()) << style;
    }
    EXPECT_EQ(host->find(ui::byLabel("Bold")).symbolName(), "bold");
    EXPECT_EQ(host->find(ui::byLabel("Underline")).symbolName(), "underline");

    // The buttons are pressed against their order in the row, Underline before Bold. A group that
    // sorted its buttons by when they were switched on would then fail the position check below.
    host->find(ui::byLabel("Underline")).tap();
    host->find(ui::byLabel("Bold")).tap();
    EXPECT_EQ(styleVariant(*host, "Bold"), "glassProminent");
    EXPECT_EQ(styleVariant(*host, "Italic"), "glass");
    EXPECT_EQ(styleVariant(*host, "Underline"), "glassProminent");
    // Starts left of the window, so the first button passes at any centre from 0 up. After that
    // each centre must lie strictly to the right of the one before, which also rules out two
    // buttons in one place.
    double previous = -1;
    for (const std::string& style : styles) {
        const double x = host->find(ui::byLabel(style)).frame().midX();
        EXPECT_GT(x, previous) << style << " keeps its place in the row";
        previous = x;
    }

    // Bold goes off while Underline stays on, so switching one style off does not clear the rest.
    host->find(ui::byLabel("Bold")).tap();
    EXPECT_EQ(styleVariant(*host, "Bold"), "glass") << "a second press switches it off";
    EXPECT_EQ(styleVariant(*host, "Underline"), "glassProminent");
}

TEST(ButtonGroupExample, TheZoomColumnRespondsButChangesNothing) {
    auto host = example_test::host(PelyxButtonGroupExample());
    // Both buttons are looked up inside the element labelled "Zoom", which keeps them apart from
    // the text style group on the same screen.
    const auto zoomIn = host->find(ui::byLabel("Zoom in").within(ui::byLabel("Zoom")));
    const auto zoomOut = host->find(ui::byLabel("Zoom out").within(ui::byLabel("Zoom")));
    EXPECT_EQ(zoomIn.symbolName(), "plus");
    EXPECT_EQ(zoomOut.symbolName(), "minus");
    EXPECT_LT(zoomIn.frame().midY(), zoomOut.frame().midY()) << "a column, zoom in on top";
    EXPECT_DOUBLE_EQ(zoomIn.frame().midX(), zoomOut.frame().midX());
    // The whole accessibility dump is compared, so a press that altered a label or value anywhere
    // on the screen would be noticed, not just one on the two buttons.
    const std::string before = host->dumpAccessibility();
    zoomIn.tap();
    zoomOut.tap();
    EXPECT_TRUE(zoomIn.isEnabled());
    EXPECT_EQ(host->dumpAccessibility(), before);
}

// --- Floating button -----------------------------------------------------------------------

std::vector<std::string> rowsInOrder(ui::TestHost& host, const std::vector<std::string>& texts) {
    // Pairs compare by their first member, so sorting orders the rows by their top edge. Rows with
    // equal tops would fall back to alphabetical order.
    std::vector<std::pair<double, std::string>> shown;
    // Texts that are not on the screen are skipped, so the result tells which rows exist as well
    // as their order. Asked for all six notes after two were added, it returns five.
    for (const std::string& text : texts)
        if (host.find(ui::byText(text)).exists()) shown.emplace_back(host.find(ui::byText(text)).frame().minY(), text);
    std::ranges::sort(shown);
    std::vector<std::string> order;
    for (const auto& [y, text] : shown) order.push_back(text);
    return order;
}

// The three notes the screen starts with, then the three that presses add, numbered on from the
// starting three. Asking for all six every time makes a note that appears too early show up as an
// extra row.
const std::vector<std::string> allNotes{"Groceries", "Reading list", "Trip ideas", "Note 4", "Note 5", "Note 6"};

TEST(FloatingButtonExample, StartsExtendedAtTheBottomTrailingCornerOverThreeNotes) {
    auto host = example_test::host(PelyxFloatingButtonExample(), {.size = {600, 420}});
    EXPECT_EQ(host->find(ui::byLabel("Show title")).value(), "on");
    EXPECT_EQ(rowsInOrder(*host, allNotes), (std::vector<std::string>{"Groceries", "Reading list", "Trip ideas"}));
    // The text query finds the title only while it is drawn, whereas the label query finds the
    // button in its compact form too. The pair tells extended from compact.
    EXPECT_TRUE(host->find(ui::byText("New note")).exists()) << "extended: the title shows";
    const ui::Rect button = host->find(ui::byLabel("New note")).frame();
    // In a window of 600 by 420 the button must start right of the middle and within the lowest
    // 120 points, and end short of both edges, so it keeps a margin from the corner.
    EXPECT_GT(button.minX(), 300);
    EXPECT_GT(button.minY(), 300);
    EXPECT_LT(button.maxX(), 600);
    EXPECT_LT(button.maxY(), 420);
}

TEST(FloatingButtonExample, AppendsNumberedNotesWhetherItShowsItsTitleOrNot) {
    auto host = example_test::host(PelyxFloatingButtonExample(), {.size = {600, 420}});
    host->find(ui::byLabel("New note")).tap();
    host->find(ui::byLabel("New note")).tap();
    EXPECT_EQ(rowsInOrder(*host, allNotes),
              (std::vector<std::string>{"Groceries", "Reading list", "Trip ideas", "Note 4", "Note 5"}));

    host->find(ui::byLabel("Show title")).tap();
    // Host time has to pass before the title is looked for, so that the check sees the settled
    // button and not one still changing.
    host->advance(1s);
    EXPECT_EQ(host->find(ui::byLabel("Show title")).value(), "off");
    EXPECT_FALSE(host->find(ui::byText("New note")).exists()) << "compact: the symbol alone";
    EXPECT_TRUE(host->find(ui::bySymbol("plus")).exists());
    // The label still finds the button without its title. The new note is the last row and carries
    // number 6, so the numbering runs on across the change of form.
    host->find(ui::byLabel("New note")).tap();
    EXPECT_EQ(rowsInOrder(*host, allNotes).back(), "Note 6");

    // Switching back brings the title's text back, so the compact form is not a one-way change.
    host->find(ui::byLabel("Show title")).tap();
    host->advance(1s);
    EXPECT_TRUE(host->find(ui::byText("New note")).exists());
}

// --- Icon button ---------------------------------------------------------------------------

TEST(IconButtonExample, TheFavouriteFlipsItsStarAndLabelWhileTheOthersChangeNothing) {
    auto host = example_test::host(PelyxIconButtonExample());
    // The label itself changes with the state, so each lookup must use the wording of the moment.
    // The old wording has to be gone as well, or the screen would be showing two buttons.
    EXPECT_EQ(host->find(ui::byLabel("Add to favourites")).symbolName(), "star");
    EXPECT_FALSE(host->find(ui::byLabel("Remove from favourites")).exists());

    host->find(ui::byLabel("Add to favourites")).tap();
    EXPECT_EQ(host->find(ui::byLabel("Remove from favourites")).symbolName(), "star.fill");
    EXPECT_FALSE(host->find(ui::byLabel("Add to favourites")).exists());

    // Taken while the favourite is on, so a press on another button that switched it off again
    // would also make the dumps differ.
    const std::string favourite = host->dumpAccessibility();
    for (const char* label : {"Share", "Delete", "More"}) {
        // A disabled button would leave the dump unchanged for the wrong reason, so the test stops
        // here unless the press can really act.
        ASSERT_TRUE(host->find(ui::byLabel(label)).isEnabled()) << label;
        host->find(ui::byLabel(label)).tap();
    }
    EXPECT_EQ(host->dumpAccessibility(), favourite);

    host->find(ui::byLabel("Remove from favourites")).tap();
    EXPECT_EQ(host->find(ui::byLabel("Add to favourites")).symbolName(), "star");
}

TEST(IconButtonExample, ShowsEverySizeInARow) {
    auto host = example_test::host(PelyxIconButtonExample());
    const ui::Rect share = host->find(ui::byLabel("Share")).frame();
    const ui::Rect remove = host->find(ui::byLabel("Delete")).frame();
    const ui::Rect more = host->find(ui::byLabel("More")).frame();
    EXPECT_EQ(host->find(ui::byLabel("Share")).symbolName(), "square.and.arrow.up");
    EXPECT_EQ(host->find(ui::byLabel("Delete")).symbolName(), "trash");
    EXPECT_EQ(host->find(ui::byLabel("More")).symbolName(), "ellipsis");
    EXPECT_EQ(ui::buttonStyleName(*host, ui::byLabel("Add to favourites")), "glassProminent");
    // Delete may be as tall as Share but not taller, while More must be strictly taller than
    // Share.
    EXPECT_LE(remove.height(), share.height());
    EXPECT_GT(more.height(), share.height());
    // Each button ends before the next begins, so the three stand in this order without
    // overlapping.
    EXPECT_LT(share.maxX(), remove.minX());
    EXPECT_LT(remove.maxX(), more.minX());
    // Share and More differ in height, so equal middles mean that the row is aligned by centre and
    // not by top or bottom edge.
    EXPECT_DOUBLE_EQ(share.midY(), more.midY());
}

// --- Split button --------------------------------------------------------------------------

void chooseFromMenu(ui::TestHost& host, const std::string& item) {
    // The menu has to be opened first, because the item is looked up inside it. Limiting the
    // lookup to the menu keeps a control of the same name on the screen from being pressed
    // instead.
    host.find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::moreActions))).tap();
    host.find(ui::byLabel(item).within(ui::byRole(ui::AccessibilityRole::menu))).tap();
}

// Goes through both menu items and the main button in one run, checking that the newest message is
// there and that an earlier one has gone, so messages do not pile up.
TEST(SplitButtonExample, EachChoiceReplacesTheMessageWithItsOwn) {
    auto host = example_test::host(PelyxSplitButtonExample());
    EXPECT_TRUE(host->find(ui::byText("Nothing sent yet")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("paperplane")).exists());

    chooseFromMenu(*host, "Send later…");
    EXPECT_TRUE(host->find(ui::byText("Scheduled")).exists());
    EXPECT_FALSE(host->find(ui::byText("Nothing sent yet")).exists());
    chooseFromMenu(*host, "Save as draft");
    EXPECT_TRUE(host->find(ui::byText("Saved as draft")).exists());
    // The main half acts directly, without the menu. Pressing it again leaves "Sent now" in place,
    // so the message is set and not toggled.
    host->find(ui::byLabel("Send")).tap();
    EXPECT_TRUE(host->find(ui::byText("Sent now")).exists());
    host->find(ui::byLabel("Send")).tap();
    EXPECT_TRUE(host->find(ui::byText("Sent now")).exists());
    EXPECT_FALSE(host->find(ui::byText("Saved as draft")).exists());
}

TEST(SplitButtonExample, TheMenuListsItsTwoItemsWithTheirSymbols) {
    auto host = example_test::host(PelyxSplitButtonExample());
    // Opened by hand rather than through chooseFromMenu, which would go on to choose an item
    // before the open menu could be inspected.
    host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::moreActions))).tap();
    const ui::Query menu = ui::byRole(ui::AccessibilityRole::menu);
    const ui::Rect later = host->find(ui::byLabel("Send later…").within(menu)).frame();
    const ui::Rect draft = host->find(ui::byLabel("Save as draft").within(menu)).frame();
    EXPECT_LT(later.minY(), draft.minY());
    EXPECT_TRUE(host->find(ui::bySymbol("clock").within(menu)).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("tray").within(menu)).exists());
    // Closing the menu without a choice must leave the starting message, so opening it alone sends
    // nothing.
    host->dismissPresentation();
    EXPECT_TRUE(host->find(ui::byText("Nothing sent yet")).exists());
}

// --- Every screen of the family ------------------------------------------------------------

struct ButtonScreenCase {
    // Names the walk and the pictures, is printed for a failing case and, without its hyphens,
    // ends the test's name. It must therefore differ from case to case, even once the hyphens are
    // gone.
    std::string name;
    // A factory and not a finished view, so that a test can make the screen anew as often as it
    // needs.
    std::function<ui::View()> make;
    ui::Size size;
    // Changes what the screen shows, as a person would.
    std::function<void(ui::TestHost&)> act;
    // What the screen shows that the act changes.
    std::function<std::string(ui::TestHost&)> read;
    // A saving button spins until "Reset" is pressed, which the walk may never get to.
    bool movesForever = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ButtonScreenCase& c, std::ostream* out) { *out << c.name; }

// Holds no members of its own: the case comes from GetParam, and each test builds its screen from
// it.
class ButtonScreensTest : public testing::TestWithParam<ButtonScreenCase> {};

// Passes the factory itself, unlike the other two tests, which pass one made view, because
// starting afresh can only be seen on a screen that is made more than once.
TEST_P(ButtonScreensTest, ScreensShareNoStateAndStartOverWhenShownAgain) {
    const ButtonScreenCase& c = GetParam();
    example_test::expectStartsAfresh(c.make, {.act = c.act, .read = c.read}, {.size = c.size});
}

TEST_P(ButtonScreensTest, WithstandsEveryControlPressedInTurn) {
    const ButtonScreenCase& c = GetParam();
    // The walk is told when a screen may keep animating, since it cannot then count on the screen
    // coming to rest.
    example_test::walk(c.make(), {.name = c.name, .host = {.size = c.size}, .movesForever = c.movesForever});
}

TEST_P(ButtonScreensTest, DrawsInLightAndDark) {
    const ButtonScreenCase& c = GetParam();
    // The screen as a window shows it: the whole window in its background colour.
    example_test::screenshots(ui::View(c.make())
                                  .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
                                  .background(ui::Color::windowBackground),
                              c.name, {.size = c.size});
}

// Five screens run through three tests each, which makes 15 tests. A case added here joins all
// three without further code.
INSTANTIATE_TEST_SUITE_P(
    Screens, ButtonScreensTest,
    testing::Values(
        ButtonScreenCase{"button",
                         [] { return ui::View(PelyxButtonExample()); },
                         {480, 420},
                         [](ui::TestHost& host) { saveButton(host).tap(); },
                         [](ui::TestHost& host) {
                             // Joins two signs of a save: the button's value, which becomes the
                             // loading text, and the number of texts reading "Saved 0 times",
                             // which falls from 1 to 0. A screen that kept either the flag or the
                             // count would read differently from a fresh one.
                             return saveButton(host).value() + std::to_string(host.count(ui::byText(savedCaption(0))));
                         },
                         true},
        ButtonScreenCase{"button-group",
                         [] { return ui::View(PelyxButtonGroupExample()); },
                         {360, 260},
                         [](ui::TestHost& host) { host.find(ui::byLabel("Italic")).tap(); },
                         [](ui::TestHost& host) { return styleVariant(host, "Italic"); }},
        ButtonScreenCase{"floating-button",
                         [] { return ui::View(PelyxFloatingButtonExample()); },
                         {600, 420},
                         [](ui::TestHost& host) { host.find(ui::byLabel("New note")).tap(); },
                         [](ui::TestHost& host) { return std::to_string(host.count(ui::byText("Note 4"))); }},
        ButtonScreenCase{
            "icon-button",
            [] { return ui::View(PelyxIconButtonExample()); },
            {360, 160},
            [](ui::TestHost& host) { host.find(ui::byLabel("Add to favourites")).tap(); },
            [](ui::TestHost& host) { return host.find(ui::bySymbol("star.fill")).exists() ? "on" : "off"; }},
        ButtonScreenCase{"split-button",
                         [] { return ui::View(PelyxSplitButtonExample()); },
                         {360, 200},
                         [](ui::TestHost& host) { host.find(ui::byLabel("Send")).tap(); },
                         [](ui::TestHost& host) { return std::to_string(host.count(ui::byText("Sent now"))); }}),
    [](const testing::TestParamInfo<ButtonScreenCase>& info) {
        // GoogleTest does not accept hyphens in the names of parameterized tests, so
        // "button-group" becomes "buttongroup". The copy leaves the case's own name as it is for
        // the pictures.
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

}  // namespace
