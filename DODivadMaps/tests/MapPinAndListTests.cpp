// The map pin and the result list through the test host: sizes, titles, selection and what
// assistive technologies read.

#include <gtest/gtest.h>

#include "DODivadMaps/PelyxMapPin.h"
#include "DODivadMaps/PelyxMapResultList.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/TestHost.h"

namespace {

// Two hosts show the same pin and differ only in selection. The identifier sits on the whole pin,
// so the frames compared include the tail.
TEST(PelyxMapPin, GrowsWhenSelectedAndHangsItsTitleBelow) {
    const auto content = PelyxMapPinContent::symbol("cup.and.saucer.fill");
    ui::TestHost resting(ui::View(PelyxMapPin(content, "Atelier Nord")).accessibilityIdentifier("pin"),
                         {.size = {200, 200}});
    ui::TestHost selected(
        ui::View(PelyxMapPin(content, "Atelier Nord", PelyxColorToken::primary, true)).accessibilityIdentifier("pin"),
        {.size = {200, 200}});
    // 32 points at the default text size, 41.6 selected (plus the tail below the bubble).
    EXPECT_NEAR(resting.find(ui::byId("pin")).frame().width(), 32, 1e-6);
    // The tail is 0.24 of the bubble's width: 32 gives 7.68, and the selected 41.6, which is 1.3
    // times 32, gives 9.984.
    EXPECT_NEAR(resting.find(ui::byId("pin")).frame().height(), 32 + 7.68, 1e-6);
    EXPECT_NEAR(selected.find(ui::byId("pin")).frame().width(), 41.6, 1e-6);
    EXPECT_NEAR(selected.find(ui::byId("pin")).frame().height(), 41.6 + 9.984, 1e-6);
    // The title is drawn only while the pin is selected.
    EXPECT_FALSE(resting.find(ui::byText("Atelier Nord")).exists());
    const ui::Rect pin = selected.find(ui::byId("pin")).frame();
    const ui::Rect title = selected.find(ui::byText("Atelier Nord")).frame();
    // The title lies outside the pin's own frame, so showing it does not change the size measured
    // above.
    EXPECT_GT(title.y(), pin.maxY() + 5);
    EXPECT_NEAR(title.midX(), pin.midX(), 1);
    EXPECT_EQ(selected.find(ui::byId("pin")).label(), "Atelier Nord");
    EXPECT_TRUE(selected.find(ui::byId("pin")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(resting.find(ui::byId("pin")).traits().contains(ui::AccessibilityTraits::isSelected));
}

TEST(PelyxMapPin, FollowsTheTextSize) {
    ui::TestHost host(ui::View(PelyxMapPin::cluster(8)).accessibilityIdentifier("pin"),
                      {.size = {300, 300}, .environment = [](ui::EnvironmentValues& e) {
                           e.set<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::accessibility3);
                       }});
    // A resting symbol pin is 39.68 points high at the default text size, so a height above 60
    // needs the bubble to have grown with the text.
    EXPECT_GT(host.find(ui::byId("pin")).frame().height(), 60);
}

TEST(PelyxMapPin, ShowsCappedCountsAndShortTextsButReadsTheWholeTruth) {
    // The limit of 99 shortens only the drawn text; the label still reads the full 132.
    ui::TestHost cluster(ui::View(PelyxMapPin::cluster(132, 99, "Old harbour")).accessibilityIdentifier("pin"),
                         {.size = {200, 200}});
    EXPECT_TRUE(cluster.find(ui::byText("99+")).exists());
    EXPECT_EQ(cluster.find(ui::byId("pin")).label(), "Old harbour, Places: 132");
    ui::TestHost text(ui::View(PelyxMapPin(PelyxMapPinContent::text("Cheap eats"))).accessibilityIdentifier("pin"),
                      {.size = {200, 200}});
    // The bubble draws the first four characters, while the label keeps the whole text.
    EXPECT_TRUE(text.find(ui::byText("Chea")).exists());
    EXPECT_EQ(text.find(ui::byId("pin")).label(), "Cheap eats");
    // A blank title still hangs its (blank) label, and reads as no title.
    ui::TestHost blank(ui::View(PelyxMapPin(PelyxMapPinContent::text("$$"), "   ", PelyxColorToken::accent, true))
                           .accessibilityIdentifier("pin"),
                       {.size = {200, 200}});
    EXPECT_TRUE(blank.find(ui::byText("   ")).exists());
    // With nothing but spaces for a title, the label falls back on the pin's own text.
    EXPECT_EQ(blank.find(ui::byId("pin")).label(), "$$");
}

// One row with every field, one whose detail and distance are empty strings and one where they are
// absent, so the list meets both ways of having nothing to show.
std::vector<PelyxMapResult> places() {
    return {{"1", "Atelier Nord", "Café · Open until 18:00", "cup.and.saucer.fill", "120 m"},
            {"2", "Halle des Quais", std::string(), "basket.fill", std::string()},
            {"3", "Parc de la Darse", std::nullopt, "leaf.fill", std::nullopt}};
}

TEST(PelyxMapResultList, MarksTheSelectedRowAndReportsTaps) {
    std::vector<std::string> picked;
    // Ids are collected in the order of the taps, so the comparison below also catches a missing
    // or doubled report.
    ui::TestHost host(PelyxMapResultList(places(), "2", [&](const PelyxMapResult& r) { picked.push_back(r.id); }),
                      {.size = {400, 400}});
    // One checkmark in the whole list: the row with id "2" and no other.
    EXPECT_EQ(host.count(ui::bySymbol("checkmark")), 1u);
    const auto selected = host.find(ui::byText("Halle des Quais"));
    EXPECT_TRUE(host.find(ui::byText("120 m")).exists());
    host.find(ui::byText("Atelier Nord")).tap();
    selected.tap();  // the selected row again
    // Tapping the row that is already selected is reported like any other tap and does not pass
    // silently.
    EXPECT_EQ(picked, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(host.find(ui::byLabel("Results")).exists());
}

TEST(PelyxMapResultList, SaysWhenThereIsNothing) {
    // An empty list shows its message in place of the results, so the "Results" element has to be
    // gone and not merely empty.
    ui::TestHost host(PelyxMapResultList({}, std::nullopt, nullptr), {.size = {300, 200}});
    EXPECT_TRUE(host.find(ui::byLabel("No results")).exists());
    EXPECT_FALSE(host.find(ui::byLabel("Results")).exists());
}

TEST(PelyxMapResultList, AnUnknownSelectionMarksNoRow) {
    // No place has the id "7"; the list must not fall back on marking another row.
    ui::TestHost host(PelyxMapResultList(places(), "7", nullptr), {.size = {400, 400}});
    EXPECT_EQ(host.count(ui::bySymbol("checkmark")), 0u);
}

}  // namespace
