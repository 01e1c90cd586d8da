/*
 * Draws the component sheet and three presenting screens into images, leaving their look to a
 * person's eye. The sheet tests take the kit's list of shots, filter it, and pass the sheet to
 * expectSheetDrawn once for each shot that remains. The presentation tests build one common screen
 * in which the test parameter switches on the popover, the sheet or the alert. That screen is
 * hosted with Qt text, moved on by a second of host time and then captured to a PNG file.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "ComponentSheet.h"
#include "DODivadComponents/PelyxAlertModifier.h"
#include "DODivadComponents/PelyxCard.h"
#include "DODivadComponents/PelyxPopover.h"
#include "DODivadComponents/PelyxSheet.h"
#include "DODivadComponents/PelyxToastHost.h"
#include "DODivadTesting/SheetScreenshot.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Stacks.h"
#include "tests/support/BuildFolders.h"

// The sheet of all buttons, containers and feedback components through the Qt renderer, left
// for a person (and CI) to look at under <build folder>/screenshots/components/, and the
// presentations as a window shows them: presented-popover.png (with toasts),
// presented-sheet.png and presented-alert.png.

namespace {

// The sheet lays its components out in fixed columns, which the largest text would only clip.
std::vector<kit_test::SheetShot> shots() {
    // From here on the name means this local list, which hides the function of the same name.
    std::vector<kit_test::SheetShot> shots = kit_test::sheetShots("components");
    std::erase_if(
        shots, [](const kit_test::SheetShot& shot) { return shot.conditions.textSize != ui::DynamicTypeSize::large; });
    return shots;
}

class ComponentSheetScreenshot : public ::testing::TestWithParam<kit_test::SheetShot> {};

TEST_P(ComponentSheetScreenshot, IsDrawnForAPersonToJudge) {
    kit_test::expectSheetDrawn(component_sheet::componentSheet(), "components", GetParam(), component_sheet::sheetSize);
}

// Each remaining shot becomes a test of its own, named by shotName, so a failure names the
// condition it happened in.
INSTANTIATE_TEST_SUITE_P(Conditions, ComponentSheetScreenshot, ::testing::ValuesIn(shots()), kit_test::shotName);

// A screen presenting the kit's popover, sheet or dialog over a card, with toasts at the bottom.
ui::View presentingScreen(const std::string& presentation, const std::shared_ptr<PelyxToastCenter>& toasts) {
    // Constant bindings fix what is presented from outside, so no tap or state change is needed to
    // open anything.
    const ui::Binding<bool> shown = ui::Binding<bool>::constant(true);
    const ui::Binding<bool> hidden = ui::Binding<bool>::constant(false);
    ui::View anchor = ui::Button(ui::Label("Price", "info.circle"), [] {});
    // The popover is attached whichever presentation is asked for and only its binding differs, so
    // the card is built the same way in all three pictures. The button it modifies is its anchor.
    anchor = anchor.modifier(pelyxPopover(
        presentation == "popover" ? shown : hidden, {.title = "Price details", .arrowEdge = ui::Edge::bottom},
        [] { return ui::Text("€180 a night, cleaning included.").padding(16).frame({.minWidth = 220}); }));
    ui::View card = PelyxCard{
        .style = PelyxCardStyle::floating,
        .header = ui::Text("Loft on the canal"),
        .content = ui::VStack(ui::HorizontalAlignment::leading, 10, {ui::Text("2 guests · 1 bedroom"), anchor}),
        .footer = ui::Text("Free cancellation until Friday")};
    const PelyxAlert alert("Discard this draft?", "Your changes will be lost.", PelyxAlertStyle::confirmation,
                           {PelyxAlertButton::destructive("Discard"), PelyxAlertButton("Keep editing")});
    // The backdrop comes first in the stack and so lies behind the card. The sheet, alert and
    // toast host wrap the whole stack rather than the card, with the toast host outermost.
    return ui::ZStack({component_sheet::componentBackdrop(), card.frame(340, std::nullopt)})
        .modifier(pelyxSheet(presentation == "sheet" ? shown : hidden,
                             {.title = "Filters", .configuration = PelyxSheetConfiguration::halfAndFull()},
                             [] {
                                 return ui::VStack(ui::HorizontalAlignment::leading, 10,
                                                   {ui::Label("Pets allowed", "pawprint.fill"),
                                                    ui::Label("Free parking", "car.fill")})
                                     .padding(20);
                             }))
        .modifier(pelyxAlert(ui::Binding<std::optional<PelyxAlert>>::constant(
            presentation == "alert" ? std::optional(alert) : std::nullopt)))
        .modifier(pelyxToastHost(toasts));
}

class PresentationScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(PresentationScreenshot, IsDrawnForAPersonToJudge) {
    const std::string presentation = GetParam();
    auto toasts = std::make_shared<PelyxToastCenter>(3, PelyxToastCenter::defaultSleep(), [](const std::string&) {});
    // The toast is added before the host exists, so it is already in the centre when the screen is
    // first built.
    toasts->show(PelyxToast(
        "3 files are ready to share.",
        {.title = "Upload finished", .systemImage = "checkmark.circle", .action = PelyxToastAction("Undo", [] {})}));
    const std::filesystem::path folder = std::filesystem::path(build::binaryFolder()) / "screenshots";
    // Creates missing parent folders too, and does nothing when the folder is already there from
    // an earlier run.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("presented-" + presentation + ".png")).string();
    ui::TestHost host(presentingScreen(presentation, toasts), render::withQtText({.size = {900, 620}}));
    // Gives the presentations time to come in, so the picture does not show the very start of
    // their appearance.
    host.advance(std::chrono::seconds(1));
    ASSERT_TRUE(render::capture(host, path).ok()) << path;
}

// These strings must match the comparisons in presentingScreen and also name the files: "sheet"
// gives presented-sheet.png. An unmatched string would still produce a picture, but with only the
// toast over the card.
INSTANTIATE_TEST_SUITE_P(Presentations, PresentationScreenshot, ::testing::Values("popover", "sheet", "alert"));

}  // namespace
