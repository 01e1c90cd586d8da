// The catalogue list: sections by category, searching and filtering, favourites' stars and the
// selection kept in the model.

#include "PelyxStudioKit/Views/Catalog/CatalogListView.h"

#include <gtest/gtest.h>

#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/StudioModelFixture.h"

namespace {

// Shows the list with a fresh model for each test and drives it through its search field and
// filter menu.
class CatalogListViewTests : public StudioModelFixture {
protected:
    // No test scrolls, so the window is made tall enough for the rows and headers that the tests
    // look up to be present.
    std::unique_ptr<ui::TestHost> show() {
        model = makeModel();
        // Its search field and filter menu go to the bar of the navigation container it is in.
        return std::make_unique<ui::TestHost>(ui::NavigationStack(CatalogListView{.model = model}),
                                              ui::TestHost::Options{.size = {420, 2800}});
    }
    // Collects the section titles that are on screen, in the order of this list. A new category
    // has to be added here, or the tests will not notice its section.
    static std::vector<std::string> headers(ui::TestHost& host) {
        std::vector<std::string> titles;
        for (const char* title : {"Navigation", "Buttons", "Forms", "Selection", "Containers", "Feedback", "Data",
                                  "Media", "Maps", "AI interfaces"})
            if (host.find(ui::byText(title)).exists()) titles.push_back(title);
        return titles;
    }
    // Command-A selects the old text, so typing replaces it instead of adding to it; searching
    // "pelyx-split" and then "zzz" searches for "zzz" alone.
    void search(ui::TestHost& host, const std::string& text) {
        ui::TestElement field = host.find(ui::byLabel("Name, category or type"));
        field.focus();
        host.pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
        // Typing an empty string would press no key and leave the selected text standing, so an
        // empty search deletes it.
        if (text.empty())
            host.pressKey(ui::KeyEquivalent::delete_);
        else
            host.typeText(text);
    }

    // Repeats until no menu items are left, because a submenu may be open over its parent menu and
    // one dismissal need not close both.
    static void closeMenus(ui::TestHost& host) {
        while (!ui::openMenuItems(host).empty()) host.dismissPresentation();
    }

    std::shared_ptr<StudioModel> model;
};

TEST_F(CatalogListViewTests, ListsEveryComponentInCategorySectionsAndSelectsInTheModel) {
    auto host = show();
    EXPECT_EQ(headers(*host), (std::vector<std::string>{"Navigation", "Buttons", "Forms", "Selection", "Containers",
                                                        "Feedback", "Data", "Media", "Maps", "AI interfaces"}));
    // The identifiers come from the catalogue itself, so a component added there is checked
    // without a change to this test.
    for (const ComponentDescriptor& descriptor : catalog.descriptors())
        EXPECT_TRUE(host->find(ui::byId("component-" + descriptor.id())).exists()) << descriptor.id();
    // The tap is checked in two places: the model holds the selection, and the row reports it to
    // accessibility.
    host->find(ui::byId("component-pelyx-slider")).tap();
    EXPECT_EQ(model->selectedComponentID(), "pelyx-slider");
    EXPECT_TRUE(host->find(ui::byId("component-pelyx-slider")).traits().contains(ui::AccessibilityTraits::isSelected));
}

TEST_F(CatalogListViewTests, SearchingKeepsTheMatchingComponentsAndTheirSectionsInOrder) {
    auto host = show();
    search(*host, "pelyx-split");
    // The query is kept in the model, not only in the field, so the test reads it there before
    // looking at the rows.
    EXPECT_EQ(model->filter().query, "pelyx-split");
    EXPECT_TRUE(host->find(ui::byId("component-pelyx-split-button")).exists());
    EXPECT_FALSE(host->find(ui::byId("component-pelyx-slider")).exists());
    EXPECT_EQ(headers(*host), std::vector<std::string>{"Buttons"});

    search(*host, "zzz");
    EXPECT_TRUE(host->find(ui::byText("No Results")).exists());
    EXPECT_TRUE(headers(*host).empty());
}

TEST_F(CatalogListViewTests, FilteringNeverChangesTheSelection) {
    auto host = show();
    // The selection is made before the search, so the check below can fail only if narrowing the
    // list touched it.
    host->find(ui::byId("component-pelyx-slider")).tap();
    search(*host, "button");
    EXPECT_EQ(model->selectedComponentID(), "pelyx-slider");
}

TEST_F(CatalogListViewTests, TheFilterMenuNarrowsTheListAndClearsEverything) {
    auto host = show();
    EXPECT_EQ(host->find(ui::byId("catalog-filter")).symbolName(), "line.3.horizontal.decrease.circle");
    // The names are the path through the menu: the submenu first, then the item in it. The
    // button's symbol turns to its filled form while a filter is on, which is the only sign of it
    // once the menu is closed.
    ui::chooseMenuItem(*host, ui::byId("catalog-filter"), {"Category", "Maps"});
    EXPECT_EQ(headers(*host), std::vector<std::string>{"Maps"});
    EXPECT_EQ(host->find(ui::byId("catalog-filter")).symbolName(), "line.3.horizontal.decrease.circle.fill");

    // The category is reset first, so that the spaces are all that is left in the filter. With
    // "Maps" still chosen, "Clear filters" would have a reason to appear.
    ui::chooseMenuItem(*host, ui::byId("catalog-filter"), {"Category", "All categories"});
    search(*host, "   ");
    host->find(ui::byId("catalog-filter")).tap();
    const auto items = ui::openMenuItems(*host);
    EXPECT_EQ(std::count(items.begin(), items.end(), "Clear filters"), 0);  // spaces only: nothing to clear
    // The menu was opened only to read its items, so it is closed before the next step uses the
    // field.
    closeMenus(*host);

    // A query and a type are both set, so clearing has to reset more than one part of the filter.
    // The comparison with a default filter covers all its parts, and the last line checks that the
    // field was emptied too.
    search(*host, "glass");
    ui::chooseMenuItem(*host, ui::byId("catalog-filter"), {"Type", "Custom glass"});
    ui::chooseMenuItem(*host, ui::byId("catalog-filter"), {"Clear filters"});
    EXPECT_EQ(model->filter(), CatalogFilter());
    EXPECT_EQ(host->find(ui::byLabel("Name, category or type")).value(), "");
}

TEST_F(CatalogListViewTests, TheTypeFilterOffersNoPrimitiveAndFavouritesShowAStar) {
    auto host = show();
    // The path stops at the submenu and chooses nothing in it, so its items are still open to be
    // read on the next line.
    ui::chooseMenuItem(*host, ui::byId("catalog-filter"), {"Type"});
    EXPECT_EQ(ui::openMenuItems(*host),
              (std::vector<std::string>{"All types", "System control", "Custom glass", "Content"}));
    closeMenus(*host);

    // The favourite is changed in the store and not by a tap, so the host is updated before the
    // row's label is read.
    model->favorites().toggle("pelyx-card");
    host->update();
    EXPECT_NE(host->find(ui::byId("component-pelyx-card")).label().find("Favourite"), std::string::npos);
    EXPECT_EQ(host->find(ui::byId("component-pelyx-badge")).label().find("Favourite"), std::string::npos);

    // The badge was never made a favourite, so its row has to go while the card's row stays.
    ui::chooseMenuItem(*host, ui::byId("catalog-filter"), {"Favourites only"});
    EXPECT_TRUE(host->find(ui::byId("component-pelyx-card")).exists());
    EXPECT_FALSE(host->find(ui::byId("component-pelyx-badge")).exists());
}

TEST_F(CatalogListViewTests, FavouritesOnlyWithoutFavouritesShowsTheEmptySearch) {
    auto host = show();
    // A fresh model has no favourites here, so this filter leaves no rows. The list then shows the
    // same text as a search without matches, and no section headers.
    ui::chooseMenuItem(*host, ui::byId("catalog-filter"), {"Favourites only"});
    EXPECT_TRUE(host->find(ui::byText("No Results")).exists());
    EXPECT_TRUE(headers(*host).empty());
}

}  // namespace
