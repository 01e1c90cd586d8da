// The preview canvas: the simulated conditions reach the preview and nothing else, the note
// tells when something is simulated, and the backdrop follows the configuration.

#include "PelyxStudioKit/Views/Preview/PreviewCanvas.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibility.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/EnglishTextsTest.h"

namespace {

// Shows the environment it sees, so a test can read what reached the preview.
struct EnvironmentProbe : ui::Component<EnvironmentProbe> {
    // Packs five conditions into one string such as "light size3 ltr opaque moving", so that a
    // single comparison covers them all. Colour scheme, text size and direction come straight from
    // the environment, the other two from the resolved accessibility settings.
    ui::View body(ui::Context& cx) const {
        const auto& environment = cx.environment();
        const auto accessibility = PelyxAccessibility::resolve(cx);
        std::string text = environment.get<ui::ColorSchemeKey>() == ui::ColorScheme::dark ? "dark" : "light";
        // The size is written as the number behind the enum value: large reads as size3, and text
        // size index 11 arrives as size11.
        text += " size" + std::to_string(static_cast<int>(environment.get<ui::DynamicTypeSizeKey>()));
        text += environment.get<ui::LayoutDirectionKey>() == ui::LayoutDirection::rightToLeft ? " rtl" : " ltr";
        text += accessibility.reduceTransparency ? " opaque" : " glass";
        text += accessibility.reduceMotion ? " still" : " moving";
        return ui::Text(text).accessibilityIdentifier("probe");
    }
};

// Wraps the probe in a canvas and places it in a window whose own conditions are known, so that a
// difference in the probe's text can be traced to the configuration.
class PreviewCanvasTests : public EnglishTextsTest {
protected:
    // The minimum height of 200 is more than the probe needs, and the frame test relies on that
    // when it expects exactly 200.
    static ui::View canvas(PreviewConfiguration configuration, bool prefersStage = false) {
        return PreviewCanvas{.configuration = std::move(configuration),
                             .theme = PelyxTheme::system(),
                             .minHeight = 200,
                             .prefersStage = prefersStage,
                             .content = EnvironmentProbe{}};
    }
    // Sets light, large text and the transparency setting explicitly, so the expected strings do
    // not hang on the host's defaults. The flag plays the device's own setting, as opposed to the
    // simulated one in the configuration.
    static ui::TestHost::Options lightWindow(bool systemReducesTransparency = false) {
        return {.size = {600, 400}, .environment = [systemReducesTransparency](ui::EnvironmentValues& e) {
                    e.set<ui::ColorSchemeKey>(ui::ColorScheme::light);
                    e.set<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::large);
                    e.set<ui::ReduceTransparencyKey>(systemReducesTransparency);
                }};
    }
};

// One change to a default configuration, and whether the note must then appear.
struct NoteCase {
    const char* name;
    std::function<void(PreviewConfiguration&)> change;
    bool showsNote;
};

TEST_F(PreviewCanvasTests, TheNoteShowsOnlyWhileADeviceSettingIsSimulated) {
    // What counts is that a setting is chosen, not that it differs from the window: light shows
    // the note in a window that is already light, and text size index 0 shows it too. Theme,
    // backdrop and density belong to the design, not the device, and leave the note hidden.
    const NoteCase cases[] = {
        {"defaults", [](PreviewConfiguration&) {}, false},
        {"theme", [](PreviewConfiguration& c) { c.themeID = PelyxThemeID("ocean"); }, false},
        {"backdrop", [](PreviewConfiguration& c) { c.backdrop = PreviewBackdrop::scene; }, false},
        {"density", [](PreviewConfiguration& c) { c.density = PelyxDensity::compact; }, false},
        {"dark", [](PreviewConfiguration& c) { c.appearance = PelyxAppearance::dark; }, true},
        {"light", [](PreviewConfiguration& c) { c.appearance = PelyxAppearance::light; }, true},
        {"text size", [](PreviewConfiguration& c) { c.textSizeIndex = 0; }, true},
        {"reduce transparency", [](PreviewConfiguration& c) { c.simulateReduceTransparency = true; }, true},
        {"reduce motion", [](PreviewConfiguration& c) { c.simulateReduceMotion = true; }, true},
        {"right to left", [](PreviewConfiguration& c) { c.rightToLeft = true; }, true},
    };
    for (const NoteCase& each : cases) {
        // Each row starts from a fresh configuration, so changes do not add up from row to row.
        PreviewConfiguration configuration;
        each.change(configuration);
        ui::TestHost host(canvas(configuration), lightWindow());
        ui::TestElement note = host.find(ui::byText("Simulated settings"));
        EXPECT_EQ(note.exists(), each.showsNote) << each.name;
        // The hint can be asked for only where the note is expected.
        if (each.showsNote) {
            EXPECT_EQ(note.hint(), "These settings affect this preview only, not your device.") << each.name;
        }
    }
}

TEST_F(PreviewCanvasTests, SimulatedConditionsReachThePreviewButNotTheNote) {
    // Each value is the opposite of what the window gives, so every word of the probe's text has
    // to change. A condition that got lost on the way would leave its old word behind.
    PreviewConfiguration configuration;
    configuration.appearance = PelyxAppearance::dark;
    configuration.textSizeIndex = 11;
    configuration.rightToLeft = true;
    configuration.simulateReduceTransparency = true;
    configuration.simulateReduceMotion = true;
    ui::TestHost host(canvas(configuration), lightWindow());
    EXPECT_EQ(host.find(ui::byId("probe")).text(), "dark size11 rtl opaque still");
    // The note under the frame keeps the light window's secondary colour and direction.
    const ui::ResolvedColor note = host.find(ui::byText("Simulated settings")).foregroundColor();
    // Secondary text for a dark scheme would be light, so a red part below one half shows that the
    // note kept the window's light scheme.
    EXPECT_LT(note.red, 0.5);
    // Laid out from right to left, the note would start near the far side of the 600 wide window.
    // Below 50 means that it still starts on the left.
    EXPECT_LT(host.find(ui::byText("Simulated settings")).frame().x(), 50);
}

TEST_F(PreviewCanvasTests, WithoutSimulationThePreviewFollowsTheWindowAndASystemSettingStaysOn) {
    // Transparency is reduced by the window while the configuration leaves its simulation off. The
    // probe must read opaque all the same: an unset simulation does not cancel the device's
    // setting.
    ui::TestHost host(canvas(PreviewConfiguration()), lightWindow(true));
    EXPECT_EQ(host.find(ui::byId("probe")).text(), "light size3 ltr opaque moving");
}

TEST_F(PreviewCanvasTests, AnAutomaticBackdropBecomesTheStageOnlyWhenTheContentPrefersIt) {
    // Draws one combination of backdrop and preference in its own host and returns the display
    // list as text.
    auto dump = [&](PreviewBackdrop backdrop, bool prefersStage) {
        PreviewConfiguration configuration;
        configuration.backdrop = backdrop;
        ui::TestHost host(canvas(configuration, prefersStage), lightWindow());
        return host.displayList().dump();
    };
    // A stroked ellipse serves as the mark of the stage in the drawing.
    const auto isStage = [](const std::string& dump) { return dump.find("stroke ellipse") != std::string::npos; };
    EXPECT_TRUE(isStage(dump(PreviewBackdrop::automatic, true)));
    EXPECT_FALSE(isStage(dump(PreviewBackdrop::automatic, false)));
    EXPECT_TRUE(isStage(dump(PreviewBackdrop::stage, false)));
    // A backdrop chosen by hand wins over the content's preference, which matters for automatic
    // only.
    EXPECT_FALSE(isStage(dump(PreviewBackdrop::themed, true)));
}

TEST_F(PreviewCanvasTests, TheFrameIsOneElementLabelledPreviewAtLeastTheMinimumHeight) {
    ui::TestHost host(canvas(PreviewConfiguration()), lightWindow());
    ui::TestElement frame = host.find(ui::byLabel("Preview"));
    ASSERT_TRUE(frame.exists());
    // The probe is a single short text, so the minimum of 200 decides the height, while the width
    // takes all of the 600 offered.
    EXPECT_EQ(frame.frame().height(), 200);
    EXPECT_EQ(frame.frame().width(), 600);
    // The probe must be found inside the frame, so the label on the frame does not hide the
    // content from lookups.
    EXPECT_TRUE(host.find(ui::byId("probe").within(ui::byLabel("Preview"))).exists());
}

TEST_F(PreviewCanvasTests, ContentWiderThanTheCanvasIsCentredAndTheCanvasKeepsItsWidth) {
    // A panel wider than the column: the canvas stays as wide as offered, beside its page.
    const ui::View page =
        ui::VStack(ui::HorizontalAlignment::leading, 0,
                   {PreviewCanvas{.configuration = PreviewConfiguration(),
                                  .theme = PelyxTheme::system(),
                                  .minHeight = 200,
                                  .content = ui::Color::blue.frame(400, 120).accessibilityIdentifier("panel")},
                    ui::Text("Below").frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})});
    // The panel is 400 wide in a 300 wide window. Centred, it overhangs by 50 on each side, from
    // -50 to 350, and its middle stays at 150 like that of the canvas.
    ui::TestHost host(page, {.size = {300, 400}});
    const ui::Rect frame = host.find(ui::byLabel("Preview")).frame();
    EXPECT_EQ(frame.width(), 300);
    EXPECT_EQ(frame.minX(), 0);
    EXPECT_NEAR(host.find(ui::byId("panel")).frame().midX(), frame.midX(), 0.5);
    // If the canvas took on the panel's width, the column would grow with it and the text below
    // could lose its place at the left edge.
    EXPECT_EQ(host.find(ui::byText("Below")).frame().minX(), 0);
}

}  // namespace
