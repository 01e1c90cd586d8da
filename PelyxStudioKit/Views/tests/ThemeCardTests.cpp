// Theme cards as a person uses them: the specimen selects the preview theme, the actions menu
// and the context menu offer the same actions, and each action does what it says.

#include "PelyxStudioKit/Views/Themes/ThemeCard.h"

#include <cmath>

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxThemeSwiftExporter.h"
#include "Platform/UI/Testing/PresentationTesting.h"
#include "support/PaintedOver.h"
#include "support/ThemeLibraryFixture.h"

namespace {

using ThemeCardTests = ThemeLibraryFixture;

// The card's actions menu and its context menu must list the same items in the same order, as
// whole lists are compared. The built-in crystal stands for themes that can be neither edited nor
// deleted, and the stored custom theme adds Edit and Delete.
TEST_F(ThemeCardTests, BuiltInThemesOfferFourActionsAndCustomThemesSixInBothMenus) {
    open();
    ASSERT_TRUE(model->themes().saveTheme(custom("custom-calm")));
    const std::vector<std::string> shared{"Use in previews", "Duplicate and edit", "Share JSON", "Copy as Swift"};
    const std::vector<std::string> all{"Use in previews", "Edit",          "Duplicate and edit",
                                       "Share JSON",      "Copy as Swift", "Delete"};
    for (const auto& [themeID, expected] :
         {std::pair{std::string("crystal"), shared}, std::pair{std::string("custom-calm"), all}}) {
        openActions(themeID);
        EXPECT_EQ(ui::openMenuItems(*host), expected) << themeID;
        // Close the first menu before the right click, so that the second list can only come from
        // the context menu.
        host->dismissPresentation();
        card(themeID).rightClick();
        EXPECT_EQ(ui::openMenuItems(*host), expected) << themeID << " (context menu)";
        host->dismissPresentation();
    }
}

TEST_F(ThemeCardTests, ACardIsRingedWhileThePointerIsOverIt) {
    open();
    for (const char* themeID : {"ocean", "system"}) {  // an unselected card and the selected one
        const ui::Rect area = card(themeID).frame();
        // The resting count is taken anew for each card, because the selected card may already
        // draw more than an unselected one. Hovering has to add to that count, and leaving has to
        // restore it exactly.
        const std::size_t resting = paintsOver(*host, area);
        card(themeID).hover();
        EXPECT_GT(paintsOver(*host, area), resting) << themeID;
        // The pointer goes 400 points below the card's lower edge. Painting is still counted over
        // the card's own area, so whatever lies under the pointer there does not matter.
        host->movePointer({area.midX(), area.maxY() + 400});
        EXPECT_EQ(paintsOver(*host, area), resting) << themeID;
    }
}

TEST_F(ThemeCardTests, ClickingASpecimenMovesTheSelectionToItsTheme) {
    open();
    EXPECT_TRUE(isSelected("system"));
    // The search is limited to the card's identifier, since the same symbol marks whichever card
    // is selected.
    EXPECT_TRUE(host->find(ui::bySymbol("checkmark.circle.fill").within(ui::byId("theme-system"))).exists());
    EXPECT_TRUE(host->find(ui::byText("Aa")).isHiddenFromAccessibility());  // the specimen is decoration

    // The tap lands on the labelled element inside the card, not on its menu. Selection has to
    // move as a whole: the preview theme, the selected state and the checkmark change together,
    // and system loses its mark.
    host->find(ui::byLabel("Ocean").within(ui::byId("theme-ocean"))).tap();
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("ocean"));
    EXPECT_TRUE(isSelected("ocean"));
    EXPECT_TRUE(host->find(ui::bySymbol("checkmark.circle.fill").within(ui::byId("theme-ocean"))).exists());
    EXPECT_FALSE(isSelected("system"));
    EXPECT_FALSE(host->find(ui::bySymbol("checkmark.circle.fill").within(ui::byId("theme-system"))).exists());

    // The menu item is the second way to select and has to reach the same preview setting as the
    // click.
    chooseAction("neon", {"Use in previews"});
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("neon"));
}

TEST_F(ThemeCardTests, TheSelectedMarkCoversTheSpecimensSquareAtEveryCardWidth) {
    // Window widths that give cards of 158 points (two columns), 165 (six) and 280 (one).
    for (const double windowWidth : {370.0, 1100.0, 320.0}) {
        // Each width gets a newly opened library, so the card is laid out for that width from the
        // start.
        open({}, {windowWidth, 2600});
        const ui::Rect cardFrame = card("system").frame();
        const ui::Rect glyph =
            host->find(ui::bySymbol("checkmark.circle.fill").within(ui::byId("theme-system"))).frame();
        // The square the colour stage draws in the dark (trailing) half of the specimen lies
        // wholly on the mark's round badge.
        const double half = cardFrame.width() / 2;
        // The square begins 0.86 into the dark half and is 0.09 of that half wide. For a card of
        // 158 points the half is 79, so the square runs from 79 + 67.94 = 146.94 to 154.05. For
        // 280 points it runs from 260.4 to 273, so it both grows and moves with the width.
        const ui::Rect square(cardFrame.minX() + half + 0.86 * half, cardFrame.minY() + 0.1 * ThemeCard::specimenHeight,
                              0.09 * half, 0.09 * half);
        // A disc is convex, so when the four corners are within its radius the whole square is.
        // Distances are measured from the glyph's centre, which is taken as the badge's centre
        // too.
        for (const ui::Point corner :
             {ui::Point{square.minX(), square.minY()}, ui::Point{square.maxX(), square.minY()},
              ui::Point{square.minX(), square.maxY()}, ui::Point{square.maxX(), square.maxY()}})
            EXPECT_LE(std::hypot(corner.x - glyph.midX(), corner.y - glyph.midY()), ThemeCard::selectedMarkDiameter / 2)
                << windowWidth;
        // A negative inset enlarges the glyph's frame about its centre to the badge's full
        // diameter. If the glyph were 20 points wide and the badge 26, each side would move out by
        // 3.
        const ui::Rect mark = glyph.insetBy(-(ThemeCard::selectedMarkDiameter - glyph.width()) / 2,
                                            -(ThemeCard::selectedMarkDiameter - glyph.height()) / 2);
        EXPECT_LT(mark.maxX(), cardFrame.maxX()) << windowWidth;  // still inside the card
    }
}

TEST_F(ThemeCardTests, DeletingThePreviewThemeFallsBackToSystemFirst) {
    open();
    ASSERT_TRUE(model->themes().saveTheme(custom("custom-a")));
    ASSERT_TRUE(model->themes().saveTheme(custom("custom-b")));
    chooseAction("custom-a", {"Use in previews"});

    // Deleting a theme that is not being previewed comes first and must leave the preview theme
    // alone. Deleting the previewed one afterwards has to move the preview to system, so that it
    // does not keep the identifier of a theme that is gone.
    chooseAction("custom-b", {"Delete"});
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("custom-a"));
    EXPECT_FALSE(card("custom-b").exists());
    chooseAction("custom-a", {"Delete"});
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("system"));
    EXPECT_TRUE(model->themes().customThemes().empty());
    // The section heading disappears together with the last custom theme.
    EXPECT_FALSE(host->find(ui::byText("My themes")).exists());
}

TEST_F(ThemeCardTests, DuplicateAndEditSavesACopyWithAFreeCustomIdentifierAndOpensIt) {
    open();
    chooseAction("crystal", {"Duplicate and edit"});
    ASSERT_EQ(ui::presentedSheets(*host).size(), 1u);
    // Duplicating stores the copy at once, before anything is saved in the editor, and the copy is
    // expected last in the list.
    EXPECT_EQ(model->themes().customThemes().back().id, PelyxThemeID("custom-crystal"));
    EXPECT_EQ(model->themes().customThemes().back().name, PelyxTheme::crystal().name + " Copy");
    // The sheet has to be closed before the next card menu is used. The copy outlives this, as its
    // own card is used next.
    host->find(ui::byLabel("Close")).tap();

    chooseAction("custom-crystal", {"Duplicate and edit"});
    // A copy of a custom theme does not gain a second prefix. With custom-crystal taken, the next
    // free identifier is custom-crystal-2.
    EXPECT_EQ(model->themes().customThemes().back().id, PelyxThemeID("custom-crystal-2"));
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("system"));
}

TEST_F(ThemeCardTests, CopyAsSwiftAndShareJsonPutTheThemeOnThePasteboardOrInAFile) {
    open();
    // Known old text makes sure that the string compared below was put there by the menu item.
    host->fakePasteboard().setString("old");
    chooseAction("ocean", {"Copy as Swift"});
    EXPECT_EQ(host->fakePasteboard().string(), PelyxThemeSwiftExporter::export_(PelyxTheme::ocean(), "DODivadKit"));
    EXPECT_NE(host->fakePasteboard().string()->find("import DODivadKit"), std::string::npos);

    chooseAction("ocean", {"Share JSON", "Copy"});
    EXPECT_EQ(host->fakePasteboard().string(), PelyxThemeCodec::encode(PelyxTheme::ocean()).value());

    // The answer is queued first, because the fake dialog takes its reply from the queue when the
    // menu item opens it. The chosen name has no extension, and the file is expected with .json
    // added.
    host->fakeFileDialogs().queueAnswer({folder.path("shared-ocean")});
    chooseAction("ocean", {"Share JSON", "Save to File…"});
    // A count of one also shows that the Copy item before it opened no file dialog.
    ASSERT_EQ(host->fakeFileDialogs().requests().size(), 1u);
    EXPECT_EQ(host->fakeFileDialogs().requests()[0].suggestedName, "ocean.json");
    EXPECT_EQ(TemporaryFolder::read(folder.path("shared-ocean.json")),
              PelyxThemeCodec::encode(PelyxTheme::ocean()).value());
}

TEST_F(ThemeCardTests, ASummaryAlwaysTakesTwoLinesAndNoSummaryTakesNone) {
    open();
    ASSERT_TRUE(model->themes().saveTheme(custom("custom-short", "Short", "Calm.")));
    // 400 letters without a space need far more than two lines, so this summary is held to the
    // limit while "Calm." has to be padded up to it. Equal text heights keep the cards equally
    // tall.
    ASSERT_TRUE(model->themes().saveTheme(custom("custom-long", "Long", std::string(400, 'w'))));
    ASSERT_TRUE(model->themes().saveTheme(custom("custom-none", "None")));
    const double shortHeight = host->find(ui::byText("Calm.")).frame().height();
    EXPECT_DOUBLE_EQ(host->find(ui::byText(std::string(400, 'w'))).frame().height(), shortHeight);
    EXPECT_DOUBLE_EQ(card("custom-short").frame().height(), card("custom-long").frame().height());
    // The point of slack lets the card without a summary be as tall as the others, but not taller.
    // That no empty summary text is left behind is checked by the count below.
    EXPECT_LT(card("custom-none").frame().height(), card("custom-short").frame().height() + 1);
    EXPECT_EQ(host->count(ui::byRole(ui::AccessibilityRole::staticText).within(ui::byId("theme-custom-none"))), 1u);
}

}  // namespace
