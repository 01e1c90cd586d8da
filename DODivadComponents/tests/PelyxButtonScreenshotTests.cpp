/*
 * Draws one gallery of the button family off screen, first as pictures and then as a pixel check.
 * `gallery` lays the buttons over a backdrop that the caller may replace. The parameterised test
 * captures it under six sets of conditions and checks that glass appears just where transparency
 * is not reduced. The last test renders the opaque gallery over two different backdrops, strips
 * the labels with `withoutLabels`, and compares the plates inside the label frames. It then reads
 * the contrast of the regular labels from the unstripped list.
 */
#include <algorithm>
#include <cstdlib>
#include <variant>

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxButtonGroup.h"
#include "DODivadComponents/PelyxFloatingButton.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadComponents/PelyxSplitButton.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "Platform/Render/Legibility.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/TextContrast.h"
#include "Platform/UI/UI.h"
#include "tests/support/BuildFolders.h"

// Whole frames of the button family through the Qt renderer, in light and dark, on glass and
// opaque: the pictures are left under screenshots/buttons in the build folder for a person
// to judge; the tests check the pixels that must hold.

namespace {

// Vivid colour fields with a few blobs and stripes: detail the glass has to blur and lift.
ui::View buttonBackdrop() {
    const ui::LinearGradient sky{
        ui::Gradient::evenlySpaced({ui::Color::fromHex(0x2B5BFF), ui::Color::fromHex(0x9B3DF2),
                                    ui::Color::fromHex(0xFF5E7E), ui::Color::fromHex(0xFFB443)}),
        ui::UnitPoint::topLeading, ui::UnitPoint::bottomTrailing};
    std::vector<ui::View> stripes;
    // The stack below has zero spacing, so the odd stripes are fully transparent and serve as
    // gaps: indices 0, 2 and so on up to 10 give six visible bands of 14 points.
    for (int index = 0; index < 12; ++index)
        stripes.push_back(
            ui::Rectangle().fill(ui::Color::white.opacity(index % 2 ? 0.0 : 0.18)).frame(14, std::nullopt));
    return ui::ZStack({ui::Rectangle().fill(sky),
                       ui::Circle().fill(ui::Color::fromHex(0x00D1B2)).frame(220, 220).offset(-240, -120),
                       ui::Circle().fill(ui::Color::fromHex(0xFFE14D)).frame(160, 160).offset(260, 140),
                       ui::HStack(0, stripes).rotationEffect(ui::Angle::degrees(20)).offset(120, -40)});
}

ui::View row(std::vector<ui::View> items) { return ui::HStack(ui::VerticalAlignment::center, 14, std::move(items)); }

// Takes the backdrop as an argument so the same buttons can be drawn over different backgrounds.
// Their layout must not depend on it, since the opaque check compares two renders at the same
// pixel positions.
ui::View gallery(ui::View behind = buttonBackdrop()) {
    // The defaults let an ordinary icon name just its symbol and label. An empty action is enough
    // because nothing in the gallery is clicked.
    const auto icon = [](const char* symbol, const char* label,
                         PelyxButtonVariant variant = PelyxButtonVariant::regular,
                         PelyxControlSize size = PelyxControlSize::regular) {
        return PelyxIconButton{
            .systemImage = symbol, .label = ui::Text(label), .variant = variant, .size = size, .action = [] {}};
    };
    // Some titles double as keys: the opaque check looks up Cancel, Small and Regular by their
    // text, so renaming one of them makes its lookup fail.
    const ui::View buttons = ui::VStack(
        ui::HorizontalAlignment::leading, 22,
        {row({PelyxButton("Cancel", [] {}, {.role = ui::ButtonRole::cancel}),
              PelyxButton("Save changes", [] {},
                          {.systemImage = "checkmark", .variant = PelyxButtonVariant::prominent}),
              PelyxButton("Delete", [] {},
                          {.systemImage = "trash",
                           .variant = PelyxButtonVariant::prominent,
                           .role = ui::ButtonRole::destructive}),
              PelyxButton("Uploading", [] {}, {.systemImage = "icloud.and.arrow.up", .isLoading = true})}),
         row({PelyxButton("Small", [] {}, {.size = PelyxControlSize::small}),
              PelyxButton("Regular", [] {}, {.systemImage = "star"}),
              PelyxButton("Large", [] {}, {.variant = PelyxButtonVariant::prominent, .size = PelyxControlSize::large}),
              PelyxSplitButton{.title = ui::Text("Send"),
                               .systemImage = "paperplane",
                               .variant = PelyxButtonVariant::prominent,
                               .action = [] {},
                               .menu = ui::Group({ui::Button("Send later", [] {})})}}),
         row({icon("heart", "Like", PelyxButtonVariant::regular, PelyxControlSize::small),
              icon("square.and.arrow.up", "Share"),
              icon("plus", "Add", PelyxButtonVariant::prominent, PelyxControlSize::large),
              PelyxButtonGroup{.accessibilityLabel = ui::Text("Post actions"),
                               .content = ui::Group(
                                   {icon("heart", "Like"), icon("bookmark", "Save"), icon("ellipsis", "More")})}})});
    // The infinite maximum size makes the button column fill the window, which pins the padded
    // rows to the top leading corner. The floating button is applied to the whole stack, so it is
    // placed against that full area and not against the rows.
    return ui::ZStack({std::move(behind), buttons.padding(36).frame({.maxWidth = ui::infinity,
                                                                     .maxHeight = ui::infinity,
                                                                     .alignment = ui::Alignment::topLeading})})
        .modifier(pelyxFloatingButton(ui::Text("New note"), "square.and.pencil", [] {}, {.isExtended = true}));
}

// `name` goes into the picture's path and, without its dashes, into the test's name, so it has to
// stay unique among the cases.
struct ButtonShot {
    const char* name;
    kit_test::Conditions conditions;
};

class ButtonGallery : public testing::TestWithParam<ButtonShot> {};

TEST_P(ButtonGallery, IsDrawnForAPersonToJudge) {
    const ButtonShot& shot = GetParam();
    // The parameter is const, so a copy takes the common window size before both the view and the
    // host options are built from it.
    kit_test::Conditions conditions = shot.conditions;
    conditions.windowSize = {760, 330};
    ui::TestHost host(kit_test::placed(gallery(), conditions), render::withQtText(kit_test::options(conditions)));
    const auto written = render::capture(host, render::screenshotPath("buttons", shot.name, build::binaryFolder()), 2);
    ASSERT_TRUE(written.ok());
    // Glass where transparency is allowed, none under the kit's override.
    EXPECT_EQ(host.displayList().all<ui::display::GlassRegion>().empty(),
              conditions.reduceTransparency.value_or(false));
}

// An unset `reduceTransparency` counts as false in the test, so the four cases that leave it out
// expect glass and the two opaque ones expect none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonGallery,
    testing::Values(ButtonShot{"glass-light", {}}, ButtonShot{"glass-dark", {.colorScheme = ui::ColorScheme::dark}},
                    ButtonShot{"opaque-light", {.reduceTransparency = true}},
                    ButtonShot{"opaque-dark", {.colorScheme = ui::ColorScheme::dark, .reduceTransparency = true}},
                    ButtonShot{"ocean-dark", {.colorScheme = ui::ColorScheme::dark, .theme = PelyxTheme::ocean()}},
                    ButtonShot{"neon-light", {.theme = PelyxTheme::neon()}}),
    [](const testing::TestParamInfo<ButtonShot>& info) {
        // GoogleTest does not accept dashes in parameter names, so "glass-light" becomes
        // "glasslight".
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

// The display list without its texts and symbols: the plates the labels sit on.
ui::DisplayList withoutLabels(ui::DisplayList list) {
    // `list` came in by value, so erasing here leaves the caller's list whole; the opaque check
    // still needs the labels of its vivid list afterwards.
    std::erase_if(list.operations, [](const ui::display::Operation& operation) {
        return std::holds_alternative<ui::display::DrawText>(operation) ||
               std::holds_alternative<ui::display::DrawSymbol>(operation);
    });
    return list;
}

// The opaque forms hide what lies behind them in both appearances: under every label the
// plate looks the same over the vivid backdrop as over plain black, and the labels of the
// regular buttons read clearly.
TEST(ButtonGallery, OpaqueFormsHideTheBackdropAndKeepTheirLabelsLegible) {
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ui::ColorScheme::dark ? "dark" : "light");
        const kit_test::Conditions conditions{
            .colorScheme = scheme, .reduceTransparency = true, .windowSize = {760, 330}};
        // Returns the display list by value, because the host that drew it is destroyed when the
        // lambda ends.
        const auto drawnOver = [&](ui::View behind) {
            ui::TestHost host(kit_test::placed(gallery(std::move(behind)), conditions),
                              render::withQtText(kit_test::options(conditions)));
            host.update();
            return host.displayList();
        };
        const ui::DisplayList vivid = drawnOver(buttonBackdrop());
        // Scale 2 turns the 760 x 330 point window into 1520 x 660 pixels; both bitmaps must use
        // the same scale as the loops below.
        const ui::Bitmap platesOverVivid =
            render::sharedRasterizer()->render(withoutLabels(vivid), conditions.windowSize, 2);
        const ui::Bitmap platesOverBlack =
            render::sharedRasterizer()->render(withoutLabels(drawnOver(ui::Color::black)), conditions.windowSize, 2);
        // The contrasts come from the full vivid list, since a stripped copy holds no label to
        // measure.
        const std::vector<render::LabelContrast> labels = render::labelContrasts(vivid, conditions.windowSize);
        // Guards the loop below, which would check nothing and pass if the list were empty.
        ASSERT_GE(labels.size(), 10u);
        for (const render::LabelContrast& label : labels) {
            // Counts colour channels rather than pixels, so one differing pixel can add up to
            // three. Starting again for each label lets the failure name the one that shows
            // through.
            int showingThrough = 0;
            // Label frames are in points and the bitmaps in pixels, hence the factor 2; the
            // conversion drops fractions. A label from y 20.4 to 36 covers pixel rows 40 to 71.
            for (int y = int(label.frame.minY() * 2); y < int(label.frame.maxY() * 2); ++y) {
                for (int x = int(label.frame.minX() * 2); x < int(label.frame.maxX() * 2); ++x) {
                    // A difference of 2 or less passes, so tiny rounding differences do not count:
                    // 120 against 122 is accepted, 120 against 123 is not.
                    for (int channel = 0; channel < 3; ++channel)
                        showingThrough +=
                            std::abs(platesOverVivid.pixel(x, y)[channel] - platesOverBlack.pixel(x, y)[channel]) > 2;
                }
            }
            EXPECT_EQ(showingThrough, 0) << label.text;
        }
        // These three leave the variant at its default, so their text sits on the plain plate and
        // not on a prominent fill.
        for (const char* regular : {"Cancel", "Small", "Regular"}) {
            const auto label =
                std::find_if(labels.begin(), labels.end(), [&](const auto& drawn) { return drawn.text == regular; });
            // Stops before the end iterator would be dereferenced, should a title be missing.
            ASSERT_NE(label, labels.end()) << regular;
            EXPECT_GE(label->contrast, ui::minimumTextContrast) << regular;
        }
    }
}

}  // namespace
