// The favourites section as a person uses it: the empty state, rows in the stored order that
// follow the store wherever it changes, removal by swiping, reordering by dragging (saved at
// once), and a click that opens the component in the catalogue.

#include "PelyxStudioKit/Views/Favorites/FavoritesView.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Stores/FavoritesStore.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/PaintedOver.h"
#include "support/StudioModelFixture.h"

namespace {

// The fixture keeps the model so that tests can change the favourites behind the view's back, and
// its folder lets them read the stored list again with a second FavoritesStore.
class FavoritesViewTests : public StudioModelFixture {
protected:
    std::unique_ptr<ui::TestHost> open(std::vector<std::string> favorites = {}) {
        model = makeModel();
        // The order of the arguments becomes the stored order. Each identifier should appear once,
        // since toggling it a second time would take it out again.
        for (const std::string& id : favorites) model->favorites().toggle(id);
        return std::make_unique<ui::TestHost>(FavoritesView{.model = model}, ui::TestHost::Options{.size = {400, 700}});
    }
    // The component rows shown, top to bottom.
    static std::vector<std::string> rows(ui::TestHost& host) {
        // Goes by where rows are on screen, not by the store, so a view that drew them in the
        // wrong order would be caught. Just the four identifiers listed here are looked for; a row
        // for another component would go unnoticed.
        std::vector<std::pair<double, std::string>> found;
        for (const char* id : {"pelyx-slider", "pelyx-card", "pelyx-tab-bar", "pelyx-button"})
            if (const ui::TestElement row =
                    host.find(ui::byId(std::string("component-") + id).within(ui::byId("favorites")));
                row.exists())
                found.emplace_back(row.frame().minY(), id);
        // Pairs compare by their first member, so this sorts by the top edge, and the identifier
        // decides between equal heights.
        std::sort(found.begin(), found.end());
        std::vector<std::string> ids;
        for (const auto& [y, id] : found) ids.push_back(id);
        return ids;
    }
    static bool showsEmptyState(ui::TestHost& host) { return host.find(ui::byText("No favourite yet")).exists(); }

    std::shared_ptr<StudioModel> model;
};

TEST_F(FavoritesViewTests, ARowIsHighlightedWhileThePointerIsOverIt) {
    auto host = open({"pelyx-card", "pelyx-button"});
    const ui::TestElement row = host->find(ui::byId("component-pelyx-card").within(ui::byId("favorites")));
    const ui::Rect area = row.frame();
    // The highlight is measured as the number of paints over the row compared with this resting
    // count, so the test does not depend on the highlight's colour.
    const std::size_t resting = paintsOver(*host, area);
    row.hover();
    EXPECT_GT(paintsOver(*host, area), resting);
    // The window is 700 points high and the two rows are near its top, so 680 is clear of both and
    // the pointer really leaves the row.
    host->movePointer({area.midX(), 680});
    EXPECT_EQ(paintsOver(*host, area), resting);
}

TEST_F(FavoritesViewTests, TheEmptyStateGivesWayToRowsAndComesBackWhenTheLastGoes) {
    auto host = open();
    EXPECT_TRUE(showsEmptyState(*host));
    EXPECT_TRUE(host->find(ui::byText("Open a component and tap the star to keep it here.")).exists());
    EXPECT_TRUE(rows(*host).empty());

    model->favorites().toggle("pelyx-card");  // starred on the component's screen
    // The store was changed directly, without an event passing through the host, so the host is
    // told to bring the view up to date before it is read.
    host->update();
    EXPECT_FALSE(showsEmptyState(*host));
    EXPECT_EQ(rows(*host), std::vector<std::string>{"pelyx-card"});

    // Removal is also offered as a named accessibility action, for people who cannot swipe.
    host->find(ui::byId("component-pelyx-card")).performAction("Remove");
    EXPECT_TRUE(model->favorites().componentIDs().empty());
    EXPECT_TRUE(showsEmptyState(*host));
}

TEST_F(FavoritesViewTests, AFullSwipeRemovesTheRowAndSavesAtOnce) {
    auto host = open({"pelyx-slider", "pelyx-card"});
    // 250 of the window's 400 points is far enough to remove the row outright; the 60 points in
    // the next test merely uncover the button.
    host->find(ui::byId("component-pelyx-slider")).drag({-250, 0});
    EXPECT_EQ(rows(*host), std::vector<std::string>{"pelyx-card"});
    // A second store reads the same folder while the first is still in use, so the expected list
    // can be there only if the removal was already written.
    FavoritesStore reread(folder.path());
    EXPECT_EQ(reread.componentIDs(), std::vector<std::string>{"pelyx-card"});
}

TEST_F(FavoritesViewTests, ClickingTheRevealedRemoveActionRemovesTheRowAndSavesAtOnce) {
    auto host = open({"pelyx-slider", "pelyx-card"});
    host->find(ui::byId("component-pelyx-card")).drag({-60, 0});
    // Without the button there would be no frame to aim at, and the clicks below would land
    // somewhere meaningless.
    ASSERT_TRUE(host->find(ui::byLabel("Remove")).exists());
    // A person's click: the pointer arrives, rests, presses, and lets go a moment later.
    const ui::Rect remove = host->find(ui::byLabel("Remove")).frame();
    // The position is taken once and used for all the events, so the press and the release hit the
    // same spot even if the row moves in between.
    const ui::Point at{remove.midX(), remove.midY()};
    ui::WindowRoot& window = host->window();
    window.handlePointer({.kind = ui::PointerEvent::Kind::moved, .location = at});
    host->advance(std::chrono::milliseconds(300));
    window.handlePointer({.kind = ui::PointerEvent::Kind::down, .location = at});
    host->advance(std::chrono::milliseconds(120));
    window.handlePointer({.kind = ui::PointerEvent::Kind::up, .location = at});
    host->update();
    EXPECT_EQ(rows(*host), std::vector<std::string>{"pelyx-slider"});
    EXPECT_FALSE(host->find(ui::byLabel("Remove")).exists());
    EXPECT_EQ(FavoritesStore(folder.path()).componentIDs(), std::vector<std::string>{"pelyx-slider"});
    EXPECT_EQ(model->selectedComponentID(), std::nullopt);  // the click did not open the row's component
}

// Each "Move Up" is one step: slider, card, tab bar becomes slider, tab bar, card and then tab
// bar, slider, card. The row is found again for the second step because the first has moved it.
TEST_F(FavoritesViewTests, MovingTheThirdRowToTheTopIsStoredAndKeptAfterARestart) {
    auto host = open({"pelyx-slider", "pelyx-card", "pelyx-tab-bar"});
    EXPECT_EQ(rows(*host), (std::vector<std::string>{"pelyx-slider", "pelyx-card", "pelyx-tab-bar"}));
    host->find(ui::byId("component-pelyx-tab-bar")).performAction("Move Up");
    host->find(ui::byId("component-pelyx-tab-bar")).performAction("Move Up");
    const std::vector<std::string> moved{"pelyx-tab-bar", "pelyx-slider", "pelyx-card"};
    EXPECT_EQ(model->favorites().componentIDs(), moved);
    EXPECT_EQ(rows(*host), moved);
    EXPECT_EQ(FavoritesStore(folder.path()).componentIDs(), moved);
}

TEST_F(FavoritesViewTests, DraggingARowDownReordersTheStore) {
    auto host = open({"pelyx-slider", "pelyx-card", "pelyx-tab-bar"});
    const ui::Rect first = host->find(ui::byId("component-pelyx-slider")).frame();
    const ui::Rect last = host->find(ui::byId("component-pelyx-tab-bar")).frame();
    // The distance runs from the middle of the first row to 2 points below the last one's bottom
    // edge. With rows 60 points high starting at 0 that is 180 - 30 + 2 = 152, which ends at 182,
    // past the last row.
    host->find(ui::byId("component-pelyx-slider")).drag({0, last.maxY() - first.midY() + 2});
    EXPECT_EQ(model->favorites().componentIDs(),
              (std::vector<std::string>{"pelyx-card", "pelyx-tab-bar", "pelyx-slider"}));
}

TEST_F(FavoritesViewTests, ADraggedRowLiftsUntilItIsDropped) {
    auto host = open({"pelyx-slider", "pelyx-card", "pelyx-tab-bar"});
    const ui::Rect first = host->find(ui::byId("component-pelyx-slider")).frame();
    const ui::Rect last = host->find(ui::byId("component-pelyx-tab-bar")).frame();
    // Counted at rest, so that other shadowed layers on the screen do not matter, just the change
    // during the drag.
    const std::size_t shadows = shadowedLayers(*host);
    ui::WindowRoot& window = host->window();
    // Sends the pointer events one by one, because a single drag() would have dropped the row
    // before the lifted state could be looked at.
    window.handlePointer({.kind = ui::PointerEvent::Kind::down, .location = {first.midX(), first.midY()}});
    // Moves in steps of 10 points, as a hand would, and stops inside the last row, 4 points above
    // its bottom edge. The button is still down when the loop ends.
    for (double y = first.midY() + 10; y <= last.maxY() - 4; y += 10)
        window.handlePointer({.kind = ui::PointerEvent::Kind::moved, .location = {first.midX(), y}});
    host->update();
    EXPECT_GT(shadowedLayers(*host), shadows);
    window.handlePointer({.kind = ui::PointerEvent::Kind::up, .location = {first.midX(), last.maxY() - 4}});
    host->update();
    // The shadow has to go away with the drop, and the order below shows that the same gesture was
    // also stored.
    EXPECT_EQ(shadowedLayers(*host), shadows);
    EXPECT_EQ(model->favorites().componentIDs(),
              (std::vector<std::string>{"pelyx-card", "pelyx-tab-bar", "pelyx-slider"}));
}

TEST_F(FavoritesViewTests, ClickingARowOpensTheComponentInTheCatalogue) {
    auto host = open({"pelyx-slider", "pelyx-card"});
    // Starts in the favourites section, so that the catalogue section found at the end must be the
    // click's doing.
    model->setSection(StudioSection::favorites);
    const ui::TestElement row = host->find(ui::byId("component-pelyx-card"));
    EXPECT_TRUE(host->find(ui::bySymbol("star.fill").within(ui::byId("component-pelyx-card"))).exists());
    host->click({row.frame().maxX() - 4, row.frame().midY()});  // the whole row takes the click
    EXPECT_EQ(model->selectedComponentID(), "pelyx-card");
    EXPECT_EQ(model->section(), StudioSection::catalog);
}

}  // namespace
