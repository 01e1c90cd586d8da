// The navigation descriptors' previews operated as a user would: switching tabs and pushing
// episode pages, opening overflow menus, choosing mailboxes and crumbs, and editing the
// inspector in between.

#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"
#include "Platform/UI/Navigation/SizeClass.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "support/DescriptorTestSupport.h"

namespace navigation_previews_tests {

namespace {

using descriptor_test::editablePreview;
using descriptor_test::host;
using descriptor_test::valuesOf;
using V = InspectorValue;
namespace nav = NavigationDescriptors;

// The button that opens the overflow menu. Whether it exists tells the tests if any action was
// moved off the bar.
const ui::Query moreActions = ui::byLabel("More Actions");
// Tapping this applies the change map given to editablePreview. It lets a test build up state
// first and then see what survives an edit to the values.
const ui::Query applyChange = ui::byLabel("Apply change");
// The label of a row in the episode list, which joins title, show and length. The pushed page
// shows the title by itself, so this query finds the list and not the page.
const ui::Query firstEpisode = ui::byLabel("The shape of quiet rooms, Field Recordings, 24 min");

// Reads the accessibility trait, so the check doesn't depend on how a selected control is drawn.
bool isSelected(const ui::TestElement& element) {
    return element.traits().contains(ui::AccessibilityTraits::isSelected);
}

// An empty variant gives the defaults, and changes are laid over the variant. This suits tests
// whose values stay fixed; those that edit values while the preview is shown use editablePreview
// with host instead.
std::unique_ptr<ui::TestHost> preview(DescriptorBuilder builder, const std::string& variant = "",
                                      const InspectorValueMap& changes = {},
                                      const descriptor_test::HostOptions& options = {.size = {900, 700}}) {
    return descriptor_test::previewHost(builder, variant, changes, options);
}

// Overrides the horizontal size class and leaves the host at the size it was created with. What a
// test sees change afterwards therefore follows from the size class and not from a narrower
// window.
void setCompact(ui::TestHost& shown, bool isCompact) {
    shown.updateEnvironment([isCompact](ui::EnvironmentValues& e) {
        e.set<ui::HorizontalSizeClassKey>(isCompact ? ui::UserInterfaceSizeClass::compact
                                                    : ui::UserInterfaceSizeClass::regular);
    });
}

// The first three changes leave the set of tabs as it was, so a pushed page must survive them.
// Going to 4 tabs or removing the search tab alters the set, and the pages are then dropped.
TEST(NavigationPreviewsTests, TabBarKeepsEachTabsPagesUntilTheTabsThemselvesChange) {
    const struct {
        const char* name;
        InspectorValueMap change;
        bool keepsPages;
    } cases[] = {
        {"badge", {{"badge", V::number(99)}}, true},
        {"accessory", {{"accessory", V::bool_(true)}}, true},
        {"minimize", {{"minimize", V::choice("never")}}, true},
        {"tabs", {{"tabs", V::number(4)}}, false},
        {"search", {{"search", V::bool_(false)}}, false},
    };
    const ComponentDescriptor descriptor = nav::tabBar();
    for (const auto& c : cases) {
        // Each case gets a host of its own, starting from the defaults, so pages pushed in one
        // case can't leak into the next. The change waits until the apply button is tapped.
        auto shown = host(editablePreview(descriptor, descriptor.defaultValues(), c.change), {.size = {900, 700}});
        shown->find(firstEpisode).tap();
        // Asserted rather than expected, because without a pushed page the remaining checks would
        // say nothing about keeping it. A failure here ends the whole test, not just this case.
        ASSERT_TRUE(shown->find(ui::byLabel("Back")).exists()) << c.name;
        EXPECT_TRUE(shown->find(ui::byText("The shape of quiet rooms")).exists()) << c.name;

        // Another tab has its own root; coming back finds the pushed page.
        shown->find(ui::byLabel("Library")).tap();
        // No Back button on Library shows that the page was pushed inside Today and not over the
        // whole bar.
        EXPECT_FALSE(shown->find(ui::byLabel("Back")).exists()) << c.name;
        shown->find(ui::byLabel("Today")).tap();
        EXPECT_TRUE(shown->find(ui::byLabel("Back")).exists()) << c.name;

        // Today stays selected whether or not the pages are kept. The two checks after it are
        // opposites: either Back is there and the list row is not, or the list is back at its
        // root.
        shown->find(applyChange).tap();
        EXPECT_TRUE(isSelected(shown->find(ui::byLabel("Today")))) << c.name;
        EXPECT_EQ(shown->find(ui::byLabel("Back")).exists(), c.keepsPages) << c.name;
        EXPECT_EQ(shown->find(firstEpisode).exists(), !c.keepsPages) << c.name;
    }
}

// Five tabs share three featured titles: Today and Inbox have the same one, and so do Library and
// Profile. Moving between such a pair leaves the expected title unchanged, so the selected trait
// is what proves that the tap switched tabs.
TEST(NavigationPreviewsTests, TabBarShowsTheConfiguredTabsEachFeaturingAnEpisodeOfItsOwn) {
    auto shown = preview(&nav::tabBar, "minimize", {{"badge", V::number(99)}});
    // The badge is read as the tab's accessibility value, in text form. For the two-tab variant,
    // which has no badge, the same value is empty.
    EXPECT_EQ(shown->find(ui::byLabel("Inbox")).value(), "99");
    const struct {
        const char* tab;
        const char* featured;
    } cases[] = {
        {"Today", "A ferry timetable in winter"},  {"Inbox", "A ferry timetable in winter"},
        {"Library", "Concrete, light and shadow"}, {"Profile", "Concrete, light and shadow"},
        {"Search", "The shape of quiet rooms"},
    };
    for (const auto& c : cases) {
        shown->find(ui::byLabel(c.tab)).tap();
        EXPECT_TRUE(isSelected(shown->find(ui::byLabel(c.tab)))) << c.tab;
        EXPECT_TRUE(shown->find(ui::byLabel(c.featured)).exists()) << c.tab;
    }

    auto twoTabs = preview(&nav::tabBar, "two-tabs");
    EXPECT_TRUE(twoTabs->find(ui::byLabel("Inbox")).value().empty());
    EXPECT_FALSE(twoTabs->find(ui::byLabel("Library")).exists());
    EXPECT_FALSE(twoTabs->find(ui::byLabel("Search")).exists());
}

// Lists what stays on the bar and what moves into the menu. On a compact width the high-priority
// action stays, and on the navigation bar so does the leading Sort. The "overflow" variant has a
// fixed capacity of 2 and shows one action beside the menu button even at regular width. Secondary
// placement keeps all its actions reachable without this menu, also on a compact width.
TEST(NavigationPreviewsTests, BarActionsOverflowIntoAMenuOnACompactWidth) {
    const struct {
        const char* name;
        DescriptorBuilder builder;
        const char* variant;
        bool isCompact;
        std::vector<std::string> buttons;
        std::vector<std::string> menu;  // empty: no overflow menu
    } cases[] = {
        {"bar, regular",
         &nav::navigationBar,
         "actions",
         false,
         {"Sort", "New note", "Share", "Flag", "Delete all"},
         {}},
        {"bar, compact", &nav::navigationBar, "actions", true, {"Sort", "New note"}, {"Share", "Flag", "Delete all"}},
        {"toolbar, regular", &nav::toolbar, "", false, {"Share", "Pin", "Duplicate", "Archive"}, {}},
        {"toolbar, compact", &nav::toolbar, "", true, {"Share"}, {"Pin", "Duplicate", "Archive"}},
        {"toolbar, fixed capacity",
         &nav::toolbar,
         "overflow",
         false,
         {"Share"},
         {"Pin", "Duplicate", "Archive", "Delete"}},
        {"toolbar, secondary", &nav::toolbar, "secondary", true, {"Share", "Pin", "Duplicate", "Archive"}, {}},
    };
    for (const auto& c : cases) {
        auto shown = preview(c.builder, c.variant);
        // The preview is built first and switched afterwards, so the bar has to lay out its
        // actions again for the new size class.
        setCompact(*shown, c.isCompact);
        for (const std::string& button : c.buttons)
            EXPECT_TRUE(shown->find(ui::byLabel(button)).exists()) << c.name << ": " << button;
        // Must hold before going on, since a case with menu entries taps this button next.
        ASSERT_EQ(shown->find(moreActions).exists(), !c.menu.empty()) << c.name;
        if (c.menu.empty()) continue;
        // Looked up while the menu is still closed, because its entries carry the same labels once
        // it opens.
        for (const std::string& hidden : c.menu)
            EXPECT_FALSE(shown->find(ui::byLabel(hidden)).exists()) << c.name << ": " << hidden;
        shown->find(moreActions).tap();
        // Compares whole lists, so the order of the entries counts as well as their presence.
        EXPECT_EQ(ui::openMenuItems(*shown), c.menu) << c.name;
    }
}

// The title appears here exactly as typed, with plain quotes and a single backslash. The escaping
// belongs to the generated snippet and must not show up in the preview. An empty subtitle must not
// fall back to the default "3 notes".
TEST(NavigationPreviewsTests, NavigationBarShowsTheTitleAsTypedAndEachNoteWithItsOwnDetails) {
    auto shown = preview(&nav::navigationBar, "", {{"title", V::text("Say \"hi\" \\ now")}, {"subtitle", V::text("")}});
    EXPECT_TRUE(shown->find(ui::byText("Say \"hi\" \\ now")).exists());
    EXPECT_FALSE(shown->find(ui::byText("3 notes")).exists());
    const double lisbon = shown->find(ui::byText("Trip to Lisbon")).frame().minY();
    const double reading = shown->find(ui::byText("Reading list")).frame().minY();
    for (const char* detail : {"Yesterday", "Travel"}) {
        // A detail counts as belonging to the Lisbon note when its top edge lies below that note's
        // title and above the title of the next note, "Reading list".
        const double y = shown->find(ui::byLabel(detail)).frame().minY();
        EXPECT_TRUE(y > lisbon && y < reading) << detail;
    }
    EXPECT_GT(shown->find(ui::bySymbol("airplane")).frame().minY(), lisbon);
}

// Starts from the default values with both sections and holds back the change to one section, so
// that a mailbox can be chosen before the edit arrives.
TEST(NavigationPreviewsTests, SidebarSelectsAMailboxKeepsItAcrossEditsAndReseedsOnAWidthClassChange) {
    const ComponentDescriptor descriptor = nav::sidebar();
    auto shown = host(editablePreview(descriptor, descriptor.defaultValues(), {{"sections", V::number(1)}}),
                      {.size = {900, 700}});
    EXPECT_TRUE(shown->find(ui::byText("Atelier Nord")).exists());
    EXPECT_TRUE(shown->find(ui::byText("12")).exists());
    shown->find(ui::byText("Drafts")).tap();
    EXPECT_EQ(shown->count(ui::byText("Drafts")), 2u);  // the row and the detail's title
    // Inbox is down to its row in the sidebar, because the detail's title now reads Drafts.
    EXPECT_EQ(shown->count(ui::byText("Inbox")), 1u);

    // The edit removes the Labels section, and Receipts with it. Drafts must still appear twice,
    // which shows that the selection outlived the change.
    shown->find(applyChange).tap();
    EXPECT_FALSE(shown->find(ui::byText("Receipts")).exists());
    EXPECT_EQ(shown->count(ui::byText("Drafts")), 2u);

    // Collapsing the sidebar leaves the detail alone.
    shown->find(ui::byLabel("Toggle Sidebar")).tap();
    // The collapsed sidebar can still be found but is hidden from accessibility, so the test
    // checks that flag instead of looking for a missing element.
    EXPECT_TRUE(shown->find(ui::byLabel("Sidebar")).isHiddenFromAccessibility());
    EXPECT_TRUE(shown->find(ui::byText("Atelier Nord")).exists());

    // Uses a fresh preview in which nothing has been tapped. Going compact takes the detail's
    // content away, and returning to regular width must bring it back without a new choice.
    auto compact = preview(&nav::sidebar);
    setCompact(*compact, true);
    EXPECT_FALSE(compact->find(ui::byText("Atelier Nord")).exists());
    setCompact(*compact, false);
    EXPECT_TRUE(compact->find(ui::byText("Atelier Nord")).exists());
}

// An empty prompt keeps the search field and labels it "Search", while turning search off removes
// the field even with a prompt set. Values not named in a row keep their defaults.
TEST(NavigationPreviewsTests, SidebarSearchBadgesAndSectionsFollowTheInspector) {
    const struct {
        const char* name;
        InspectorValueMap values;
        std::optional<std::string> prompt;  // none: no search field
        bool showsBadges;
        bool showsLabels;
    } cases[] = {
        {"defaults", {}, "Search mailboxes", true, true},
        {"empty prompt", {{"prompt", V::text("")}}, "Search", true, true},
        {"no search", {{"searchable", V::bool_(false)}, {"prompt", V::text("Find")}}, std::nullopt, true, true},
        {"single section", {{"sections", V::number(1)}, {"badges", V::bool_(false)}}, "Search mailboxes", false, false},
    };
    for (const auto& c : cases) {
        auto shown = preview(&nav::sidebar, "", c.values);
        const ui::TestElement field = shown->find(ui::byRole(ui::AccessibilityRole::textField));
        EXPECT_EQ(field.exists(), c.prompt.has_value()) << c.name;
        // The label is read only when a field is expected, as the row without search has no prompt
        // to compare with.
        if (c.prompt) EXPECT_EQ(field.label(), *c.prompt) << c.name;
        // The badge 4 belongs to Receipts in the Labels section and so needs that section as well
        // as badges. Wrapping the literal in std::string compares the characters instead of two
        // pointers.
        for (const char* badge : {"12", "2", "4"})
            EXPECT_EQ(shown->find(ui::byText(badge)).exists(),
                      c.showsBadges && (c.showsLabels || std::string(badge) != "4"))
                << c.name;
        EXPECT_EQ(shown->find(ui::byText("Travel")).exists(), c.showsLabels) << c.name;
    }
}

// The edit raises the visible count to 5, and the four-level path already shows in full at the
// default. The edit can't alter the crumbs by itself, so their return after it shows that the cut
// path was reset.
TEST(NavigationPreviewsTests, ChoosingACrumbCutsThePathUntilAValueChanges) {
    const ComponentDescriptor descriptor = nav::breadcrumb();
    const std::vector<std::string> fullPath{"Home", "Projects", "2026", "Photos"};
    // Restricted to buttons inside the breadcrumb, which keeps the apply button and other controls
    // out of the list.
    const auto crumbs = [](ui::TestHost& shown) {
        std::vector<std::string> titles;
        for (const ui::TestElement& crumb :
             shown.findAll(ui::byRole(ui::AccessibilityRole::button).within(ui::byLabel("Breadcrumb"))))
            titles.push_back(crumb.label());
        return titles;
    };
    const struct {
        const char* chosen;
        std::vector<std::string> left;
    } cases[] = {
        {"Projects", {"Home", "Projects"}},
        {"Home", {"Home"}},
        {"Photos", fullPath},
    };
    for (const auto& c : cases) {
        auto shown = host(editablePreview(descriptor, descriptor.defaultValues(), {{"maxVisible", V::number(5)}}),
                          {.size = {900, 600}});
        EXPECT_EQ(crumbs(*shown), fullPath);
        shown->find(ui::byLabel(c.chosen)).tap();
        // The chosen crumb becomes the last one and is marked as selected. Choosing Projects
        // leaves Home and Projects; choosing Photos, already the last, removes nothing.
        EXPECT_EQ(crumbs(*shown), c.left) << c.chosen;
        EXPECT_TRUE(isSelected(shown->find(ui::byLabel(c.left.back())))) << c.chosen;
        EXPECT_TRUE(shown->find(ui::byText("Photos")).exists()) << c.chosen;  // the folder heading stays
        shown->find(applyChange).tap();
        // The full path must come back although the edited value has nothing to do with the path.
        EXPECT_EQ(crumbs(*shown), fullPath) << c.chosen;
    }
}

TEST(NavigationPreviewsTests, BreadcrumbStandsInItsFolderCardOrAloneWhenBare) {
    auto scene = preview(&nav::breadcrumb, "short", {{"current", V::text("Q\"3\"")}});
    EXPECT_TRUE(scene->find(ui::byText("6 items")).exists());
    EXPECT_EQ(scene->count(ui::byLabel("Q\"3\"")), 2u);  // the crumb and the heading
    EXPECT_FALSE(scene->find(ui::bySymbol("house")).exists());
    // Measures from the breadcrumb's left edge to the right edge of the item count. The limit of
    // 440 points in a 900-point host shows that the card keeps to a bounded width instead of
    // stretching.
    EXPECT_LE(scene->find(ui::byText("6 items")).frame().maxX() - scene->find(ui::byLabel("Breadcrumb")).frame().minX(),
              440);

    // Bare mode drops the folder card, so the item count is gone while the crumbs remain. The
    // house symbol is expected here because the defaults give the root one, unlike the "short"
    // variant above.
    auto bare = preview(&nav::breadcrumb, "", {}, {.size = {900, 600}, .isBare = true});
    EXPECT_TRUE(bare->find(ui::bySymbol("house")).exists());
    EXPECT_TRUE(bare->find(ui::byLabel("Photos")).exists());
    EXPECT_FALSE(bare->find(ui::byText("6 items")).exists());
}

}  // namespace

}  // namespace navigation_previews_tests
