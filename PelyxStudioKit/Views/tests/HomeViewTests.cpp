// The home screen: the gallery headed by the hero, titled "Home", whose cards select their
// component and show the catalogue (they never push a screen of their own).

#include "PelyxStudioKit/Views/Home/HomeView.h"

#include <gtest/gtest.h>

#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/StudioModelFixture.h"

namespace {

class HomeViewTests : public StudioModelFixture {};

TEST_F(HomeViewTests, ACardSelectsItsComponentInTheCatalogueInsteadOfPushingIt) {
    auto model = makeModel();
    ui::TestHost host(ui::NavigationStack(HomeView{.model = model}), ui::TestHost::Options{.size = {1000, 1600}});
    EXPECT_TRUE(host.find(ui::byId("home")).exists());
    EXPECT_TRUE(host.find(ui::byText("Home")).exists());
    EXPECT_TRUE(host.find(ui::byText("Fifty native components for Liquid Glass.")).exists());

    host.find(ui::byId("component-pelyx-slider")).tap();
    EXPECT_EQ(model->selectedComponentID(), "pelyx-slider");
    EXPECT_EQ(model->section(), StudioSection::catalog);
    EXPECT_FALSE(host.find(ui::byLabel("Back")).exists());
}

}  // namespace
