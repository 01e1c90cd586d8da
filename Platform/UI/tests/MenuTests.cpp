// Menus as a person uses them: opening, choosing items, check items, submenus, keys, closing
// without choosing, split buttons and context menus.

#include "Platform/UI/Controls/Menu.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Builds small menus, drives them through a TestHost with taps, keys and pointer moves, then reads
// back which items are listed, what was logged, how rows are painted and where the focus lies.
// Most tests share the fixture's menu, whose items append a word to `log` or flip `favoritesOnly`,
// so a test can tell which item ran and how often. The item actions hold `this`, so views must not
// outlive the fixture; a host declared in a test body is gone before it. An empty openMenuItems is
// how the tests read that no menu is open.
struct MenuFixture : ::testing::Test {
    std::vector<std::string> log;
    // Starts off, so choosing the toggle once must leave it true.
    uitest::BoundValue<bool> favoritesOnly{false};

    // One row of each kind: plain, check item, divider, submenu, disabled and destructive. The
    // order matters to the keyboard tests: the divider takes no stop, so three Down presses light
    // Duplicate, Favourites only and then Share. Adding or moving a row above Share changes those
    // counts.
    ui::View items() {
        return ui::Group({
            ui::Button("Duplicate", [this] { log.push_back("duplicate"); }),
            ui::Toggle("Favourites only", favoritesOnly.binding()),
            ui::Divider(),
            ui::Menu("Share", ui::Group({ui::Button("Copy as Swift", [this] { log.push_back("swift"); }),
                                         ui::Button("Share JSON", [this] { log.push_back("json"); })})),
            ui::Button("Archive", [this] { log.push_back("archive"); }).disabled(true),
            ui::Button(
                "Delete", [this] { log.push_back("delete"); }, ui::ButtonRole::destructive),
        });
    }
    // The spacer takes the spare height and keeps the button at the top, which leaves the far
    // corner of the window free for a click outside the menu.
    ui::View menu() {
        return ui::VStack({ui::Menu("Actions", items()).accessibilityIdentifier("actions"), ui::Spacer()}).padding(20);
    }
};

TEST_F(MenuFixture, ClickingTheButtonListsTheItemsAndChoosingOneRunsItAndCloses) {
    ui::TestHost host(menu(), {.size = {400, 400}});
    ui::TestElement button = host.find(ui::byId("actions"));
    EXPECT_EQ(button.role(), ui::AccessibilityRole::popUpButton);
    // Read before the tap as well, so the list below is known to come from the open menu and not
    // from items merely declared.
    EXPECT_TRUE(ui::openMenuItems(host).empty());
    button.tap();
    // Only the top level is listed: Share appears without its two items, the divider is left out,
    // and the disabled Archive still counts.
    EXPECT_EQ(ui::openMenuItems(host),
              (std::vector<std::string>{"Duplicate", "Favourites only", "Share", "Archive", "Delete"}));
    EXPECT_FALSE(ui::isOpenMenuItemEnabled(host, "Archive"));
    host.find(ui::byLabel("Duplicate")).tap();
    EXPECT_EQ(log, std::vector<std::string>{"duplicate"});
    // Choosing must close the menu as well as run the item.
    EXPECT_TRUE(ui::openMenuItems(host).empty());
}

// Every row spans the panel, so a submenu's chevron sits at the trailing edge and a click
// anywhere across a row chooses it.
TEST_F(MenuFixture, RowsSpanThePanelWhateverTheirKind) {
    ui::TestHost host(menu(), {.size = {400, 400}});
    host.find(ui::byId("actions")).tap();
    // The check item's row serves as the measure, and the other kinds must match it exactly.
    const double width = host.find(ui::byLabel("Favourites only")).frame().width();
    for (const char* item : {"Duplicate", "Share", "Delete"})
        EXPECT_EQ(host.find(ui::byLabel(item)).frame().width(), width) << item;
    const ui::Rect duplicate = host.find(ui::byLabel("Duplicate")).frame();
    // Four points inside the trailing edge, well past the end of the short title. A row only as
    // wide as its text would miss this click and leave the log empty.
    host.click({duplicate.maxX() - 4, duplicate.midY()});
    EXPECT_EQ(log, std::vector<std::string>{"duplicate"});
}

// Separators between sections and the items around them, never at the panel's ends.
TEST(MenuSectionTests, SectionsStandApartFromTheirNeighbours) {
    // Counts dividers by their name in the layout dump. Searching on from `at + 1` keeps find from
    // returning the same match for ever. The count holds only while no title in the view contains
    // the word "Divider".
    auto countDividers = [](const std::string& layout) {
        std::size_t count = 0;
        for (std::size_t at = layout.find("Divider"); at != std::string::npos; at = layout.find("Divider", at + 1))
            ++count;
        return count;
    };
    ui::TestHost host(
        ui::VStack(
            {ui::Menu("Actions",
                      ui::Group({ui::Section("Edit", ui::Group({ui::Button("Cut", [] {}), ui::Button("Copy", [] {})})),
                                 ui::Section("View", ui::Button("Zoom", [] {})), ui::Button("Close", [] {})}))
                 .accessibilityIdentifier("actions"),
             ui::Spacer()}),
        {.size = {400, 400}});
    host.find(ui::byId("actions")).tap();
    // Edit, View and the lone Close make three groups, hence two gaps. A separator at either end
    // of the panel would raise the count to three or more.
    EXPECT_EQ(countDividers(host.dumpLayout()), 2u);
    // Measured from the bottom of the last Edit item to the top of the first View item. The
    // header's text alone would fill exactly its own height, so a larger gap shows there is more
    // than the header between them.
    const double between =
        host.find(ui::byLabel("Zoom")).frame().minY() - host.find(ui::byLabel("Copy")).frame().maxY();
    EXPECT_GT(between, host.find(ui::byText("View")).frame().height());  // the header and a separator
}

TEST_F(MenuFixture, EscapeAndAClickOutsideCloseWithoutChoosing) {
    ui::TestHost host(menu(), {.size = {400, 400}});
    host.find(ui::byId("actions")).tap();
    host.dismissPresentation();
    EXPECT_TRUE(ui::openMenuItems(host).empty());
    // Opened afresh, since the first way of closing has already shut it.
    host.find(ui::byId("actions")).tap();
    // Ten points from the bottom right corner, clear of both the button and the panel.
    host.click({390, 390});
    EXPECT_TRUE(ui::openMenuItems(host).empty());
    // Checked once at the end, so it covers both ways of closing.
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuFixture, TogglesAreCheckItemsAndSubmenusOpenBeside) {
    ui::TestHost host(menu(), {.size = {400, 400}});
    // The helper starts from the button and follows the labels in order, so a longer list walks
    // into submenus.
    ui::chooseMenuItem(host, ui::byId("actions"), {"Favourites only"});
    EXPECT_TRUE(favoritesOnly.get());
    // The row is read in a newly opened menu, so its "on" has to come from the binding and not
    // from the row that was clicked.
    host.find(ui::byId("actions")).tap();
    EXPECT_EQ(host.find(ui::byLabel("Favourites only")).value(), "on");
    // Closed first because the next choice begins again from the button.
    host.dismissPresentation();
    ui::chooseMenuItem(host, ui::byId("actions"), {"Share", "Share JSON"});
    EXPECT_EQ(log, std::vector<std::string>{"json"});
    EXPECT_TRUE(ui::openMenuItems(host).empty());  // every level closed
}

TEST_F(MenuFixture, ASubmenuOpensBesideItsRowWhenThePointerRestsOnIt) {
    using namespace std::chrono_literals;
    // Wider than the other windows, so that the submenu has room on the trailing side of its row,
    // where the last frame check expects it.
    ui::TestHost host(menu(), {.size = {700, 400}});
    host.find(ui::byId("actions")).tap();
    const ui::Rect row = host.find(ui::byLabel("Share")).frame();
    host.find(ui::byLabel("Share")).hover();
    // The two waits bracket the delay: still closed after 0.1 s, open by 0.3 s in all. A delay
    // changed to fall outside that span fails one of the two checks.
    host.advance(0.1s);
    EXPECT_FALSE(host.find(ui::byLabel("Copy as Swift")).exists());  // passing over does not open it
    host.advance(0.2s);
    ASSERT_TRUE(host.find(ui::byLabel("Copy as Swift")).exists());
    const ui::Rect first = host.find(ui::byLabel("Copy as Swift")).frame();
    EXPECT_NEAR(first.midY(), row.midY(), 1);  // level with its row
    // The submenu may overlap the row's edge by a point at most.
    EXPECT_GE(first.minX(), row.maxX() - 1);

    // Escape closes it for good while the pointer stays on the row; another row and back opens it again.
    host.pressKey(ui::KeyEquivalent::escape);
    EXPECT_FALSE(host.find(ui::byLabel("Copy as Swift")).exists());
    // Escape took away one level only; the parent menu and its row are still there.
    ASSERT_TRUE(host.find(ui::byLabel("Share")).exists());
    // Still within the row, five points across and two down. A move that does not leave the row
    // must not start the delay again, and a full second would be ample for it to run out.
    host.movePointer({row.midX() + 5, row.midY() + 2});
    host.advance(1s);
    EXPECT_FALSE(host.find(ui::byLabel("Copy as Swift")).exists());
    // Leaving for another row is what lets Share open again, and the 0.3 s below covers the whole
    // delay counted from the return.
    host.find(ui::byLabel("Duplicate")).hover();
    host.find(ui::byLabel("Share")).hover();
    host.advance(0.3s);
    EXPECT_TRUE(host.find(ui::byLabel("Copy as Swift")).exists());
}

TEST_F(MenuFixture, ASubmenuOpenedFromTheKeyboardLightsItsFirstItemForReturn) {
    ui::TestHost host(menu(), {.size = {500, 400}});
    host.find(ui::byId("actions")).tap();
    // Nothing is lit when the menu opens, so the first press lands on Duplicate and does not skip
    // it.
    for (int i = 0; i < 3; ++i) host.pressKey(ui::KeyEquivalent::downArrow);  // Duplicate, Favourites only, Share
    host.pressKey(ui::KeyEquivalent::rightArrow);
    ASSERT_TRUE(host.find(ui::byLabel("Copy as Swift")).exists());
    // White text marks the lit row. The lookup is by text because the colour belongs to the title
    // drawn inside the row.
    EXPECT_EQ(host.find(ui::byText("Copy as Swift")).foregroundColor(),
              ui::Color::white.resolve(ui::ColorScheme::light));
    // No arrow is pressed inside the submenu, so "swift" in the log proves that its first item was
    // already the current one.
    host.pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(log, std::vector<std::string>{"swift"});
}

// The paint of the last shape drawn behind a row (the panel that holds it).
ui::Paint panelBehind(const ui::DisplayList& list, const ui::Rect& row) {
    // Starts with the identity, so back() is valid before anything is pushed.
    std::vector<ui::AffineTransform> transforms{ui::AffineTransform{}};
    ui::Paint found;
    for (const auto& operation : list.operations) {
        if (const auto* push = std::get_if<ui::display::PushTransform>(&operation)) {
            // Each entry is already multiplied by those beneath it, so the top one alone takes a
            // local shape to window coordinates. A shift by 10 with a shift by 5 inside it leaves
            // a top entry that shifts by 15.
            transforms.push_back(push->transform.concatenating(transforms.back()));
        } else if (std::holds_alternative<ui::display::PushClip>(operation) ||
                   std::holds_alternative<ui::display::PushLayer>(operation)) {
            // Clips and layers move nothing, but the same Pop ends them. Repeating the top entry
            // keeps one entry per push; without it their Pop would drop the transform of an
            // enclosing group and misplace each shape after it.
            transforms.push_back(transforms.back());
        } else if (std::holds_alternative<ui::display::Pop>(operation)) {
            // The identity at the bottom stays, so back() remains valid.
            if (transforms.size() > 1) transforms.pop_back();
        } else if (const auto* fill = std::get_if<ui::display::FillPath>(&operation)) {
            // The path is in local coordinates while the row's frame is in the window's, so it is
            // converted before the two are compared.
            const ui::Rect bounds = transforms.back().apply(fill->path.boundingRect());
            // Later shapes are painted over earlier ones, so each match replaces the last. The
            // whole row must lie inside the bounds, which rules out shapes smaller than it, such
            // as a neighbouring row's highlight.
            if (bounds.encloses(row)) found = fill->paint;
        }
    }
    // A default Paint when no shape encloses the row.
    return found;
}

// Menus and submenus hide the page behind them in either appearance: a see-through panel lets
// the text behind read between its rows.
TEST_F(MenuFixture, MenusAndSubmenusAreOpaque) {
    // A new host for each appearance, so that no open menu carries over from one to the next.
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ui::ColorScheme::dark ? "dark" : "light");
        ui::TestHost host(menu(), {.size = {500, 400}, .environment = [scheme](ui::EnvironmentValues& environment) {
                                       environment.set<ui::ColorSchemeKey>(scheme);
                                   }});
        // Takes the display list anew on each call, so it must be called only once the named row
        // is on screen.
        const auto expectOpaqueBehind = [&](const char* row) {
            const ui::Paint panel = panelBehind(host.displayList(), host.find(ui::byLabel(row)).frame());
            EXPECT_EQ(panel.kind, ui::Paint::Kind::solid) << row;
            EXPECT_EQ(panel.color.opacity, 1) << row;
        };
        host.find(ui::byId("actions")).tap();
        expectOpaqueBehind("Duplicate");
        // The keys open the submenu at once, with no hover delay to wait out.
        for (int i = 0; i < 3; ++i) host.pressKey(ui::KeyEquivalent::downArrow);
        host.pressKey(ui::KeyEquivalent::rightArrow);
        expectOpaqueBehind("Share JSON");  // not lit: the lit row's highlight lies behind it alone
    }
}

TEST_F(MenuFixture, DisabledItemsDoNothingAndKeepTheMenuOpen) {
    ui::TestHost host(menu(), {.size = {400, 400}});
    // Taken through the same steps as an enabled item, so only the item's disabled state can
    // account for the empty log.
    ui::chooseMenuItem(host, ui::byId("actions"), {"Archive"});
    EXPECT_TRUE(log.empty());
    // Tells a click that was ignored from one that closed the menu without running anything.
    EXPECT_FALSE(ui::openMenuItems(host).empty());
}

TEST_F(MenuFixture, ArrowKeysWalkTheItemsAndReturnChooses) {
    ui::TestHost host(menu(), {.size = {400, 400}});
    host.find(ui::byId("actions")).tap();
    const ui::ResolvedColor lit = ui::Color::white.resolve(ui::ColorScheme::light);
    // No item is lit until an arrow reaches one; the lit item follows the keys.
    EXPECT_NE(host.find(ui::byText("Duplicate")).foregroundColor(), lit);
    // Return with no row lit must neither choose the first item nor close the menu.
    host.pressKey(ui::KeyEquivalent::return_);
    EXPECT_FALSE(ui::openMenuItems(host).empty());
    host.pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_EQ(host.find(ui::byText("Duplicate")).foregroundColor(), lit);
    host.pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_NE(host.find(ui::byText("Duplicate")).foregroundColor(), lit);
    // Down twice reached Favourites only, and Up comes back to Duplicate. Return must follow the
    // lit row: a log without "duplicate" would mean that the keys and the highlight had drifted
    // apart.
    host.pressKey(ui::KeyEquivalent::upArrow);
    host.pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(log, std::vector<std::string>{"duplicate"});
}

TEST(MenuTests, ASplitButtonRunsItsPrimaryActionFromTheLabelAndOpensFromTheIndicator) {
    std::vector<std::string> log;
    ui::TestHost host(
        ui::VStack({ui::Menu(
                        ui::Text("Save"), ui::Group({ui::Button("Save as…", [&] { log.push_back("save as"); })}),
                        [&] { log.push_back("save"); }, "More actions"),
                    ui::Spacer()})
            .padding(20),
        {.size = {400, 300}});
    host.find(ui::byLabel("Save")).tap();
    EXPECT_EQ(log, std::vector<std::string>{"save"});
    // Pressing the label runs the primary action and must not open the menu too.
    EXPECT_TRUE(ui::openMenuItems(host).empty());
    ui::chooseMenuItem(host, ui::byLabel("More actions"), {"Save as…"});
    // The whole log is compared: had opening from the indicator also run the primary action,
    // "save" would be there twice.
    EXPECT_EQ(log, (std::vector<std::string>{"save", "save as"}));
}

TEST(MenuTests, ASplitButtonSitsOnTheButtonStyleAroundItWhileItsItemsStayMenuRows) {
    ui::TestHost host(ui::VStack({ui::Menu(
                                      ui::Text("Send"), ui::Button("Schedule", [] {}), [] {}, "More")
                                      .buttonStyle(ui::GlassProminentButtonStyle{})
                                      .tint(ui::Color::blue),
                                  ui::Spacer()})
                          .padding(20),
                      {.size = {400, 300}});
    EXPECT_EQ(ui::buttonStyleName(host, ui::byLabel("Send")), "glassProminent");
    EXPECT_EQ(host.find(ui::byText("Send")).foregroundColor(), ui::Color::white.resolve(ui::ColorScheme::light));
    // The label and the indicator can be pressed separately, yet the button draws a single region
    // of glass.
    const auto regions = host.displayList().all<ui::display::GlassRegion>();
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0]->tint, ui::Color::blue.resolve(ui::ColorScheme::light));
    host.find(ui::byLabel("More")).tap();
    // The style set around the menu must stop at the button: its rows keep their own style, and
    // the open panel adds no second glass region to the count below.
    EXPECT_EQ(ui::buttonStyleName(host, ui::byLabel("Schedule")), "menuItem");
    EXPECT_EQ(host.displayList().all<ui::display::GlassRegion>().size(), 1u);
}

TEST(MenuTests, AContextMenuOpensWhereTheSecondaryClickWas) {
    std::vector<std::string> log;
    ui::TestHost host(ui::Color::blue.frame(300, 200).accessibilityIdentifier("card").contextMenu(
                          ui::Group({ui::Button("Use in previews", [&] { log.push_back("use"); })})),
                      {.size = {400, 400}});
    // Inside the 300 by 200 card but away from its centre, so a menu placed by the card and not by
    // the click would miss the checks below.
    const ui::Point at{120, 140};
    host.sendPointer({ui::PointerEvent::Kind::down, at, ui::PointerButton::secondary});
    host.sendPointer({ui::PointerEvent::Kind::up, at, ui::PointerButton::secondary});
    ASSERT_EQ(ui::openMenuItems(host), std::vector<std::string>{"Use in previews"});
    const ui::Rect item = host.find(ui::byRole(ui::AccessibilityRole::menu)).frame();
    // The panel's leading edge must sit within 2 points of the click, its top edge within 8.
    EXPECT_NEAR(item.minX(), at.x, 2);
    EXPECT_NEAR(item.minY(), at.y, 8);
    host.find(ui::byLabel("Use in previews")).tap();
    EXPECT_EQ(log, std::vector<std::string>{"use"});
    ui::chooseMenuItem(host, ui::byId("card"), {"Use in previews"}, true);
    // Two entries: the earlier tap and this choice each ran the item once.
    EXPECT_EQ(log.size(), 2u);
    // The accessibility action opens the menu with no pointer involved.
    host.find(ui::byId("card")).performAction("Show Menu");
    EXPECT_FALSE(ui::openMenuItems(host).empty());
}

// The rectangle the window's focus ring goes around, when it draws one.
std::optional<ui::Rect> ringedFrame(ui::TestHost& host) {
    const auto rings = host.displayList().all<ui::display::FocusRing>();
    // Having no ring is an answer of its own, so a caller can tell a missing ring from a misplaced
    // one.
    if (rings.empty()) return std::nullopt;
    return rings.front()->shape.boundingRect();
}

// A person on the keyboard tabs to a pop-up control, opens its menu with Space and closes it
// by choosing or with Escape: the control keeps the focus and shows it, and Tab goes on to the
// next control rather than starting over from the window's first.
TEST(MenuKeyboardTests, TheControlThatOpenedAMenuKeepsTheFocusAndItsRingWhenItCloses) {
    enum class Variant { filled, tinted, plain };
    // One kind of pop-up control with the outcome expected when its second item is chosen. `make`
    // receives both the binding and the log, though each control uses just one; the other must
    // stay as it was, which is why both outcomes are listed. Actions keep a reference to the log,
    // so it must outlive the view.
    struct Control {
        const char* what;
        std::function<ui::View(ui::Binding<Variant>, std::vector<std::string>&)> make;
        // What choosing the second item does.
        Variant chosenVariant;
        std::vector<std::string> chosenLog;
    };
    const Control controls[] = {
        {"a pop-up picker",
         [](ui::Binding<Variant> variant, std::vector<std::string>&) {
             return ui::View(
                 ui::Picker("Variant", variant,
                            {{Variant::filled, "Filled"}, {Variant::tinted, "Tinted"}, {Variant::plain, "Plain"}}));
         },
         Variant::tinted,
         {}},
        {"a menu",
         [](ui::Binding<Variant>, std::vector<std::string>& log) {
             return ui::View(
                 ui::Menu("Variant", ui::Group({ui::Button("Duplicate", [&log] { log.push_back("duplicate"); }),
                                                ui::Button("Rename", [&log] { log.push_back("rename"); })})));
         },
         Variant::filled,
         {"rename"}},
    };
    struct Closing {
        const char* what;
        std::vector<ui::KeyEquivalent> keys;
        bool chooses = false;
    };
    // Two Down presses land on the second item in both controls, as opening lights nothing. The
    // picker shows it: with Filled already lit, the same keys would reach Plain and not the
    // expected Tinted.
    const Closing closings[] = {
        {"choosing with the arrows and Return",
         {ui::KeyEquivalent::downArrow, ui::KeyEquivalent::downArrow, ui::KeyEquivalent::return_},
         true},
        {"Escape", {ui::KeyEquivalent::escape}, false},
    };
    // Two surroundings, two controls and two ways of closing make eight runs, each named by its
    // trace.
    for (const bool isInForm : {false, true})
        for (const Control& control : controls)
            for (const Closing& closing : closings) {
                SCOPED_TRACE(std::string(control.what) + (isInForm ? " in a form, " : ", ") + closing.what);
                // Made anew for each run and before the host, so one run's choice cannot leak into
                // the next and the view's references stay valid while the host lives.
                uitest::BoundValue<Variant> variant{Variant::filled};
                std::vector<std::string> log;
                // The buttons on either side give Tab somewhere to go: After means it went on from
                // the control, Before that it started over.
                std::vector<ui::View> rows{ui::Button("Before", [] {}), control.make(variant.binding(), log),
                                           ui::Button("After", [] {})};
                ui::TestHost host(
                    isInForm ? ui::View(ui::Form(ui::Group(rows))) : ui::View(ui::VStack(rows).padding(20)),
                    {.size = {420, 360}});
                // The first Tab reaches Before, the second the control under test.
                host.pressTab();
                host.pressTab();
                ui::TestElement popUp = host.find(ui::byLabel("Variant"));
                // An ASSERT leaves the whole test, so a failure here also skips the combinations
                // not yet run.
                ASSERT_TRUE(popUp.isFocused());
                host.pressKey(ui::KeyEquivalent::space);
                ASSERT_FALSE(ui::openMenuItems(host).empty());
                for (const ui::KeyEquivalent key : closing.keys) host.pressKey(key);
                EXPECT_TRUE(ui::openMenuItems(host).empty());
                EXPECT_EQ(variant.get(), closing.chooses ? control.chosenVariant : Variant::filled);
                EXPECT_EQ(log, closing.chooses ? control.chosenLog : std::vector<std::string>{});
                EXPECT_TRUE(popUp.isFocused());
                const std::optional<ui::Rect> ring = ringedFrame(host);
                ASSERT_TRUE(ring.has_value()) << "the focus shows";
                EXPECT_TRUE(ring->encloses(popUp.frame()));
                host.pressTab();
                EXPECT_TRUE(host.find(ui::byLabel("After")).isFocused());
                // Backwards from After to the control, to show that it still answers the keyboard
                // after its menu has closed once.
                host.pressTab(true);
                host.pressKey(ui::KeyEquivalent::space);
                EXPECT_FALSE(ui::openMenuItems(host).empty()) << "Space opens it again";
            }
}

// Escape in a submenu backs out to its row, lit as the keyboard left it; a menu opened by a
// click leaves the keyboard where it was, the field being typed in, with no ring.
TEST_F(MenuFixture, ClosingALayerOfTheMenuReturnsTheKeyboardWhereItWas) {
    uitest::BoundValue<std::string> name{""};
    ui::TestHost host(ui::VStack({ui::TextField("Name", name.binding()), menu()}), {.size = {500, 400}});
    // Typing leaves the focus in the field with two letters in it, the state the menu must give
    // back.
    host.find(ui::byLabel("Name")).typeText("Gl");
    host.find(ui::byId("actions")).tap();
    for (int i = 0; i < 3; ++i) host.pressKey(ui::KeyEquivalent::downArrow);  // Duplicate, Favourites only, Share
    host.pressKey(ui::KeyEquivalent::rightArrow);
    ASSERT_TRUE(host.find(ui::byLabel("Copy as Swift")).exists());
    host.pressKey(ui::KeyEquivalent::escape);
    EXPECT_FALSE(host.find(ui::byLabel("Copy as Swift")).exists());
    // The parent row is lit again, so the next Right arrow has a row to act on.
    EXPECT_EQ(host.find(ui::byText("Share")).foregroundColor(), ui::Color::white.resolve(ui::ColorScheme::light));
    host.pressKey(ui::KeyEquivalent::rightArrow);
    ASSERT_TRUE(host.find(ui::byLabel("Copy as Swift")).exists()) << "the row has the keyboard";
    host.pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(log, std::vector<std::string>{"swift"});
    EXPECT_TRUE(ui::openMenuItems(host).empty());
    EXPECT_TRUE(host.find(ui::byLabel("Name")).isFocused());
    EXPECT_FALSE(ringedFrame(host).has_value()) << "a click gave the field its focus";
    // Sent to the host and not to the field, so the letters go wherever the focus is. "Gl"
    // followed by "ass" gives "Glass" only if the field kept its text and its insertion point.
    host.typeText("ass");
    EXPECT_EQ(name.get(), "Glass");
}

TEST(MenuTests, ADisabledMenuDoesNotOpen) {
    // The item inside is enabled, so an empty list can come only from the menu itself staying
    // shut.
    ui::TestHost host(ui::Menu("Actions", ui::Button("Go", [] {})).disabled(true), {.size = {300, 300}});
    host.find(ui::byLabel("Actions")).tap();
    EXPECT_TRUE(ui::openMenuItems(host).empty());
}

}  // namespace
