// The narrow window's tabs as a person uses them: no Home tab, the Catalogue tab's stack that
// follows the model's selection (launch component, deep links, favourites) without stacking a
// component twice, back to the gallery clearing the selection, and the search field.

#include "PelyxStudioKit/Views/Compact/CompactRoot.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/StudioModelFixture.h"

namespace {

// Opens the tabs with a model made from launch arguments and tells the screens apart by their
// identifiers.
class CompactRootTests : public StudioModelFixture {
protected:
    // The model is kept in the fixture so that a test can change it from outside, as a menu or a
    // deep link would, and then update the host.
    std::unique_ptr<ui::TestHost> open(std::vector<std::string> arguments = {}) {
        model = makeModel(std::move(arguments));
        return std::make_unique<ui::TestHost>(CompactRoot{.model = model}, ui::TestHost::Options{.size = {420, 1400}});
    }
    static bool showsDetail(ui::TestHost& host) { return host.find(ui::byId("component-preview")).exists(); }
    static bool showsGallery(ui::TestHost& host) { return host.find(ui::byId("catalog-gallery")).exists(); }
    static void goBack(ui::TestHost& host) { host.find(ui::byLabel("Back")).tap(); }

    std::shared_ptr<StudioModel> model;
};

TEST_F(CompactRootTests, HomeBecomesTheCatalogueTabFromTheStart) {
    auto host = open();
    // No section was asked for at launch, and the catalogue is already selected before any tap or
    // update by the test.
    EXPECT_EQ(model->section(), StudioSection::catalog);
    EXPECT_TRUE(showsGallery(*host));
    for (const char* tab : {"Catalogue", "Themes", "Playground", "Favourites", "Settings"})
        EXPECT_TRUE(host->find(ui::byLabel(tab)).exists()) << tab;
    EXPECT_FALSE(host->find(ui::byLabel("Home")).exists());

    host->find(ui::byLabel("Settings")).tap();
    EXPECT_EQ(model->section(), StudioSection::settings);
    EXPECT_TRUE(host->find(ui::byId("settings")).exists());
    // Home has no tab here, so selecting it has to lead back to the catalogue instead of leaving
    // the tabs without a selection. The change takes effect when the host is updated, so the
    // section is read after that.
    model->setSection(StudioSection::home);  // the Go menu
    host->update();
    EXPECT_EQ(model->section(), StudioSection::catalog);
}

TEST_F(CompactRootTests, ALaunchComponentOpensOneLevelDeepAndBackClearsTheSelection) {
    auto host = open({"-studioComponent", "pelyx-slider"});
    EXPECT_EQ(model->section(), StudioSection::catalog);
    EXPECT_TRUE(showsDetail(*host));
    // One step back must reach the gallery with no further Back button, which shows that the
    // launch component was opened once, directly above the gallery. Going back also empties the
    // selection in the model.
    goBack(*host);
    EXPECT_TRUE(showsGallery(*host));
    EXPECT_FALSE(host->find(ui::byLabel("Back")).exists());
    EXPECT_EQ(model->selectedComponentID(), std::nullopt);
}

TEST_F(CompactRootTests, ADeepLinkOpenedTwiceStacksItsComponentOnce) {
    auto host = open();
    // Starting from another tab shows that the link switches to the catalogue as well as opening
    // the component.
    host->find(ui::byLabel("Favourites")).tap();
    // The host is updated after each opening, so the second link arrives when the component is
    // already on the stack. If it were pushed again, the single step back below would show the
    // detail and not the gallery.
    for (int time = 0; time < 2; ++time) {
        model->open("pelyxstudio://component/pelyx-slider");
        host->update();
    }
    EXPECT_EQ(model->section(), StudioSection::catalog);
    EXPECT_TRUE(showsDetail(*host));
    goBack(*host);
    EXPECT_TRUE(showsGallery(*host));

    model->selectComponent("pelyx-card");  // another selection replaces the stack
    host->update();
    // The card's detail is already open when the button is selected. One step back must reach the
    // gallery, so the button took the card's place instead of being put on top of it.
    model->selectComponent("pelyx-button");
    host->update();
    goBack(*host);
    EXPECT_TRUE(showsGallery(*host));
}

TEST_F(CompactRootTests, ACardPushesItsComponentAndTheSearchFieldFiltersTheGallery) {
    auto host = open();
    // Unlike a selection made through the model, tapping a card opens the detail and leaves the
    // model's selection empty, as checked below.
    host->find(ui::byId("component-pelyx-button")).tap();
    EXPECT_TRUE(showsDetail(*host));
    EXPECT_TRUE(host->find(ui::byText("PelyxButton")).exists());
    EXPECT_EQ(model->selectedComponentID(), std::nullopt);  // a card only pushes
    // The search field filters the gallery, so the test returns there before typing.
    goBack(*host);

    ui::TestElement field = host->find(ui::byLabel("Name, category or type"));
    field.focus();
    host->typeText("slider");
    EXPECT_EQ(model->filter().query, "slider");
    EXPECT_TRUE(host->find(ui::byId("component-pelyx-slider")).exists());
    EXPECT_FALSE(host->find(ui::byId("component-pelyx-button")).exists());
}

}  // namespace
