// The gallery as a person uses it: sections of live cards in category order, the category
// chips sharing the catalogue's filter, the hero's buttons, what a click on a card does, and
// building only the cards near the visible part of the page.

#include "PelyxStudioKit/Views/Gallery/GalleryView.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/PaintedOver.h"
#include "support/StudioModelFixture.h"

namespace {

// Drives a GalleryView in a TestHost and checks both what the page shows and what it writes to the
// shared StudioModel. A test that needs its own component list assigns the fixture's catalog
// first, since open() makes the model on its first call. Taps, clicks and scrolls go through the
// host and are followed by reads of the model or the view tree. Where a test changes the model
// directly, it calls host->update() before it looks at the page again.
class GalleryViewTests : public StudioModelFixture {
protected:
    // The default window is 4000 points tall because the gallery builds just the cards near the
    // visible part: with this height a test can count and find cards without scrolling. An
    // existing model is kept, so a second open() shows the same state in a new host.
    std::unique_ptr<ui::TestHost> open(bool showsHero = false, ui::Size size = {1000, 4000}) {
        if (!model) model = makeModel();
        return std::make_unique<ui::TestHost>(GalleryView{.model = model, .usesLinks = false, .showsHero = showsHero},
                                              ui::TestHost::Options{.size = size});
    }
    static bool isSelected(ui::TestHost& host, const ui::Query& query) {
        return host.find(query).traits().contains(ui::AccessibilityTraits::isSelected);
    }
    // The section headers shown, top to bottom.
    static std::vector<std::string> headers(ui::TestHost& host) {
        std::vector<std::string> labels;
        collectHeaders(host.accessibilityTree().root, labels);
        return labels;
    }
    // Adds a node's own label before going down into its children, so the labels come out in tree
    // order, which the tests compare with the order of the sections.
    static void collectHeaders(const ui::AccessibilityNode& node, std::vector<std::string>& labels) {
        if (node.traits.contains(ui::AccessibilityTraits::isHeader)) labels.push_back(node.label);
        for (const ui::AccessibilityNode& child : node.children) collectHeaders(child, labels);
    }

    std::shared_ptr<StudioModel> model;
};

TEST_F(GalleryViewTests, ShowsACardPerComponentInOneSectionPerCategory) {
    // Five of the six ids left out make up one whole category, which must then have no section at
    // all. The sixth, pelyx-card, takes one from Containers, so that section counts 4 where the
    // others count 5.
    catalog = TestCatalog::fullWithout(
        {"pelyx-toast", "pelyx-alert", "pelyx-banner", "pelyx-badge", "pelyx-progress", "pelyx-card"});
    auto host = open();
    EXPECT_EQ(headers(*host),
              (std::vector<std::string>{"Navigation, 5", "Buttons, 5", "Forms, 5", "Selection, 5", "Containers, 4",
                                        "Data, 5", "Media, 5", "Maps, 5", "AI interfaces, 5"}));
    // Nine sections hold 8 × 5 + 4 = 44 cards. The 11 chips outnumber the nine sections and "All"
    // together, so a category left without cards keeps its chip.
    EXPECT_EQ(host->count(ui::byRole(ui::AccessibilityRole::button).within(ui::byId("catalog-gallery"))),
              44u + 11u);  // cards and chips
    EXPECT_FALSE(host->find(ui::byId("component-pelyx-card")).exists());
    // Cards keep catalogue order, left to right.
    EXPECT_LT(host->find(ui::byId("component-pelyx-button")).frame().minX(),
              host->find(ui::byId("component-pelyx-icon-button")).frame().minX());
}

TEST_F(GalleryViewTests, CardsFillTheColumnWidthInAsManyColumnsAsFit) {
    // Beside another column, as in the window: the stack around it first asks the gallery for
    // its ideal size, which must not shrink the grid to one column.
    model = makeModel();
    // The fixed column takes 300 of the 1000 points. The gallery gets 700, and its margins of 20
    // on either side leave the 660 points the checks below count with.
    ui::TestHost host(ui::HStack(ui::VerticalAlignment::top, 0,
                                 {ui::Color::gray.frame(300, 100),
                                  GalleryView{.model = model, .usesLinks = false, .showsHero = true}}),
                      ui::TestHost::Options{.size = {1000, 1600}});
    const ui::Rect first = host.find(ui::byId("component-pelyx-button")).frame();
    const ui::Rect third = host.find(ui::byId("component-pelyx-floating-button")).frame();
    const ui::Rect fourth = host.find(ui::byId("component-pelyx-split-button")).frame();
    EXPECT_EQ(first.minY(), third.minY());  // 660 points: three columns of 158 to 260
    // Three columns at their least width need 3 × 158 + 2 × 14 = 502 points, which fit in 660;
    // four would need 4 × 158 + 3 × 14 = 674 and do not. The three then share what the two gaps
    // leave: 632 / 3, about 210.7 points each.
    EXPECT_NEAR(first.width(), (660 - 2 * 14) / 3.0, 0.5);
    EXPECT_NEAR(third.maxX(), 1000 - 20, 0.5);
    // The fourth card finds no room in the first row and has to start below it.
    EXPECT_GT(fourth.minY(), first.maxY());
}

TEST_F(GalleryViewTests, ACategoryChipKeepsOnlyItsSectionAndASecondClickShowsAll) {
    auto host = open();
    CatalogFilter filter;
    // A search text and a kind are set beforehand so that the chips can be shown to change the
    // category and nothing else.
    filter.query = "button";
    filter.kind = PelyxComponentKind::customGlass;
    model->setFilter(filter);
    host->update();
    EXPECT_TRUE(isSelected(*host, ui::byLabel("All").within(ui::byId("category-chips"))));

    host->find(ui::byId("category-buttons")).tap();
    filter.category = PelyxComponentCategory::buttons;
    // The local filter got the same category by hand, so comparing the whole value also catches a
    // chip that resets another criterion.
    EXPECT_EQ(model->filter(), filter);  // the search text and the type stay
    EXPECT_TRUE(isSelected(*host, ui::byId("category-buttons")));
    EXPECT_FALSE(isSelected(*host, ui::byLabel("All").within(ui::byId("category-chips"))));
    EXPECT_EQ(headers(*host).size(), 1u);

    host->find(ui::byId("category-navigation")).tap();
    EXPECT_EQ(model->filter().category, PelyxComponentCategory::navigation);
    // A tap on the chip that is already selected clears the category, the same result as tapping
    // "All".
    host->find(ui::byId("category-navigation")).tap();
    EXPECT_EQ(model->filter().category, std::nullopt);
    EXPECT_TRUE(isSelected(*host, ui::byLabel("All").within(ui::byId("category-chips"))));

    host->find(ui::byId("category-maps")).tap();
    host->find(ui::byLabel("All").within(ui::byId("category-chips"))).tap();
    EXPECT_EQ(model->filter().category, std::nullopt);
    EXPECT_EQ(model->filter().query, "button");
}

TEST_F(GalleryViewTests, NothingMatchingShowsTheSearchTextAndNoSection) {
    auto host = open(true);
    CatalogFilter filter;
    filter.query = "zebra";
    model->setFilter(filter);
    host->update();
    EXPECT_TRUE(host->find(ui::byText("No results for “zebra”. Check the spelling or try a new search.")).exists());
    // The chips and the hero stay on the page when nothing matches, so the category can still be
    // changed from here.
    EXPECT_TRUE(host->find(ui::byId("category-chips")).exists());
    EXPECT_TRUE(host->find(ui::byText("Fifty native components for Liquid Glass.")).exists());
    EXPECT_TRUE(headers(*host).empty());

    // Favourites only without a favourite: nothing matches, with no search text to show.
    model->setFilter(CatalogFilter{.favoritesOnly = true});
    // The filter was replaced as a whole, so "zebra" is gone as well and the message has no search
    // text to quote.
    host->update();
    EXPECT_TRUE(host->find(ui::byText("Check the filters or try a new search.")).exists());
    model->favorites().toggle("pelyx-slider");
    host->update();
    // The number in a header counts the cards that pass the filter, not the size of the category:
    // one favourite gives "Selection, 1".
    EXPECT_EQ(headers(*host), std::vector<std::string>{"Selection, 1"});
    EXPECT_FALSE(host->find(ui::byText("No Results")).exists());
}

TEST_F(GalleryViewTests, ACardSelectsItsComponentAndTheLiveComponentInsideTakesNoClick) {
    // Declared before the host because the preview's button holds a reference to it.
    int pressesInside = 0;
    catalog = ComponentCatalog({ComponentDescriptor({
        .id = "pelyx-button",
        .isComposable = true,
        .preview =
            [&pressesInside](const InspectorValues&) {
                return ui::View(ui::Button("Inside", [&pressesInside] { ++pressesInside; }).frame(380, 285));
            },
        .snippet = [](const InspectorValues&) { return std::string(); },
    })});
    auto host = open(true);
    const ui::Rect card = host->find(ui::byId("component-pelyx-button")).frame();
    // A click at a point, not a tap on the card's element, so hit testing decides who receives it.
    // The point lies 40 points below the card's top edge, over the preview, where the inner button
    // would count a press if it took clicks.
    host->click({card.midX(), card.minY() + 40});
    EXPECT_EQ(pressesInside, 0);
    EXPECT_EQ(model->selectedComponentID(), "pelyx-button");
    EXPECT_EQ(model->section(), StudioSection::catalog);
}

TEST_F(GalleryViewTests, CardsFollowTheFavourites) {
    auto host = open();
    EXPECT_EQ(host->count(ui::bySymbol("star.fill")), 0u);
    model->favorites().toggle("pelyx-card");
    host->update();
    EXPECT_EQ(host->count(ui::bySymbol("star.fill")), 1u);
    // Ties the star to the right card: its centre must lie within 30 points of that card's right
    // edge.
    EXPECT_LT(std::abs(host->find(ui::bySymbol("star.fill")).frame().midX() -
                       host->find(ui::byId("component-pelyx-card")).frame().maxX()),
              30);
    model->favorites().toggle("pelyx-card");
    host->update();
    EXPECT_EQ(host->count(ui::bySymbol("star.fill")), 0u);
}

TEST_F(GalleryViewTests, ACardUnderThePointerIsRingedUntilThePointerLeaves) {
    auto host = open();
    const ui::Rect card = host->find(ui::byId("component-pelyx-card")).frame();
    // The resting count is the baseline, so the test does not depend on how many paints the card's
    // own content needs.
    const std::size_t resting = paintsOver(*host, card);
    host->find(ui::byId("component-pelyx-card")).hover();
    EXPECT_GT(paintsOver(*host, card), resting);
    host->movePointer({card.midX(), card.maxY() + 200});
    // The count must return to exactly the baseline, so no part of the ring may stay behind.
    EXPECT_EQ(paintsOver(*host, card), resting);
}

TEST_F(GalleryViewTests, TheHeroShowsTheKitAndLeadsToThemesAndThePlayground) {
    auto host = open(true);
    EXPECT_TRUE(host->find(ui::byText("KV PELYXKIT 1.1.0")).exists());
    host->find(ui::byLabel("Themes")).tap();
    EXPECT_EQ(model->section(), StudioSection::themes);
    host->find(ui::byLabel("Playground")).tap();
    EXPECT_EQ(model->section(), StudioSection::playground);
    // Taken after the first tap, when the playground is already the current section: choosing it
    // again must not notify observers.
    const auto notifications = model->notificationCount();
    host->find(ui::byLabel("Playground")).tap();
    EXPECT_EQ(model->notificationCount(), notifications);

    // Uses the same model again, so the missing button is due to showsHero alone.
    auto plain = open(false);
    EXPECT_FALSE(plain->find(ui::byLabel("Themes")).exists());
}

TEST_F(GalleryViewTests, OnlyTheCardsNearTheVisiblePartOfThePageAreBuilt) {
    int builds = 0;
    std::vector<ComponentDescriptor> counted;
    // Copies each descriptor field by field and replaces just the preview with one that counts its
    // calls, so the sections and their order stay those of the full catalogue.
    for (const ComponentDescriptor& descriptor : TestCatalog::fullDescriptors())
        counted.push_back(ComponentDescriptor({
            .id = descriptor.id(),
            .fields = descriptor.fields(),
            .variants = descriptor.variants(),
            .isComposable = descriptor.isComposable(),
            .prefersStage = descriptor.prefersStage(),
            .isolatesNavigation = descriptor.isolatesNavigation(),
            .preview =
                [&builds](const InspectorValues&) {
                    ++builds;
                    return ui::View(ui::Text("live"));
                },
            .snippet = descriptor.makeSnippet(),
        }));
    catalog = ComponentCatalog(std::move(counted));
    // A 700-point window in place of the usual 4000, so most cards lie well outside the visible
    // part.
    auto host = open(false, {900, 700});
    EXPECT_GT(builds, 0);
    EXPECT_LT(builds, 20);
    EXPECT_TRUE(host->find(ui::byId("component-pelyx-button")).exists());
    EXPECT_FALSE(host->find(ui::byId("component-pelyx-agent-panel")).exists());

    // Scrolls in steps because a card far down does not exist until the page comes near it. The
    // limit of 40 steps, 24,000 points in all, ends the loop if the card never appears, and the
    // check below then fails.
    for (int step = 0; step < 40 && !host->find(ui::byId("component-pelyx-agent-panel")).exists(); ++step)
        host->find(ui::byId("catalog-gallery")).scroll(0, 600);
    EXPECT_TRUE(host->find(ui::byId("component-pelyx-agent-panel")).exists());
    // Cards are also dropped once they are far above the visible part, not just built late.
    EXPECT_FALSE(host->find(ui::byId("component-pelyx-button")).exists());
}

}  // namespace
