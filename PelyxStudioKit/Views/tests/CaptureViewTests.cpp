// A capture window: the component alone at its defaults or its launch variant, framed by a
// 20-point margin unless it takes over navigation for those values, in the preview theme and in
// light colours unless the preview appearance is dark.

#include "PelyxStudioKit/Views/Capture/CaptureView.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/SampleDescriptors.h"
#include "support/StudioModelFixture.h"

namespace {

// A search field that fills what it is offered and shows its style; it takes over navigation
// while its style is "system", which its one variant chooses.
ComponentDescriptor fillingSearchField() {
    // Static because the closures below use the key without capturing it, and they are called
    // after this function has returned.
    static const ChoiceKey<std::string> style{
        "style", "Style", {{"plain", "plain", "Plain"}, {"system", "system", "System"}}};
    // The variant sets the very value the navigation test looks for, so choosing "system" at
    // launch also switches the margin off.
    return ComponentDescriptor({
        .id = "pelyx-search-field",
        .fields = {style},
        .variants = {{.id = "system", .title = "System", .values = {style("system")}}},
        .isComposable = true,
        .isolatesNavigationWhen = [](const InspectorValues& values) { return values[style] == "system"; },
        .preview =
            [](const InspectorValues& values) {
                // Filling the offered size makes the element's frame equal to the space the
                // capture leaves it, which is what the margin test measures. The text shows the
                // style in use, and the identifier is the one the fixture's preview() looks up.
                return ui::View(ui::Text("search " + values[style])
                                    .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
                                    .accessibilityIdentifier("sample-preview"));
            },
        .snippet = [](const InspectorValues&) { return std::string(); },
    });
}

// Starts a capture the way a launch does, from arguments, and reads the result from the text of
// the sample component.
class CaptureViewTests : public StudioModelFixture {
protected:
    // The window's colour scheme is set in the host's environment, apart from the preview
    // appearance, which comes from the arguments. A test can therefore make the two disagree.
    std::unique_ptr<ui::TestHost> capture(const ComponentDescriptor& descriptor, std::vector<std::string> arguments,
                                          ui::ColorScheme windowScheme = ui::ColorScheme::light) {
        // The common arguments go in front and the test's own follow, so a test passes only what
        // differs from a plain capture.
        arguments.insert(arguments.begin(), {"-studioCapture", "1", "-studioComponent", descriptor.id()});
        // The member holds the latest model only: a test that captures twice finds the second one
        // here.
        model = makeModel(std::move(arguments));
        return std::make_unique<ui::TestHost>(
            CaptureView{.model = model, .descriptor = descriptor},
            ui::TestHost::Options{.size = {600, 400}, .environment = [windowScheme](ui::EnvironmentValues& e) {
                                      e.set<ui::ColorSchemeKey>(windowScheme);
                                  }});
    }
    static std::string preview(ui::TestHost& host) { return host.find(ui::byId("sample-preview")).text(); }

    std::shared_ptr<StudioModel> model;
};

TEST_F(CaptureViewTests, ShowsTheLaunchVariantOrTheDefaultsWhenTheComponentLacksIt) {
    // The sample's text spells out its values. "large" changes one word of it, while the unknown
    // "huge" below leaves the default "regular" in its place.
    auto host = capture(SampleDescriptors::button(), {"-studioVariant", "large"});
    EXPECT_TRUE(host->find(ui::byId("capture")).exists());
    EXPECT_EQ(preview(*host), "button regular large 8");
    EXPECT_FALSE(host->find(ui::byLabel("Title")).exists());  // no inspector or other chrome

    auto unknown = capture(SampleDescriptors::button(), {"-studioVariant", "huge"});
    EXPECT_EQ(preview(*unknown), "button regular regular 8");
}

TEST_F(CaptureViewTests, TheComponentIsInsetUnlessItTakesOverNavigationForItsValues) {
    auto inset = capture(fillingSearchField(), {});
    EXPECT_EQ(preview(*inset), "search plain");
    // The margin is taken from each side: 600 - 2 * 20 = 560 wide and 400 - 2 * 20 = 360 high,
    // starting at 20, 20.
    EXPECT_EQ(inset->find(ui::byId("sample-preview")).frame(), (ui::Rect{20, 20, 560, 360}));

    // The same component with its other style fills the window from corner to corner, so the
    // margin depends on the current values and not on the component alone.
    auto isolated = capture(fillingSearchField(), {"-studioVariant", "system"});
    EXPECT_EQ(preview(*isolated), "search system");
    EXPECT_EQ(isolated->find(ui::byId("sample-preview")).frame(), (ui::Rect{0, 0, 600, 400}));
}

TEST_F(CaptureViewTests, AnAutomaticBackdropIsTheStageOnlyForComponentsThatPreferIt) {
    // The stage is recognised by the ellipses it fills. This works only while the sample
    // components fill none themselves, which the badge and the white backdrop below confirm for
    // two of them.
    const auto drawsStage = [](ui::TestHost& host) {
        return host.displayList().dump().find("fill ellipse") != std::string::npos;
    };
    auto button = capture(SampleDescriptors::button(), {});  // prefers the stage
    EXPECT_TRUE(drawsStage(*button));
    auto badge = capture(SampleDescriptors::badge(), {});
    EXPECT_FALSE(drawsStage(*badge));
    // The button prefers the stage, so this shows that a backdrop named at launch wins over the
    // component's preference.
    auto white = capture(SampleDescriptors::button(), {"-studioBackdrop", "white"});
    EXPECT_FALSE(drawsStage(*white));
    // rfind with position 0 tests only the start of the dump: the white fill must be the first
    // thing drawn and cover the whole 600 by 400 window.
    EXPECT_EQ(white->displayList().dump().rfind("fill rect(0,0,600,400) #FFFFFFFF", 0), 0u);
}

TEST_F(CaptureViewTests, OnlyADarkPreviewAppearanceDrawsDark) {
    struct Case {
        const char* appearance;
        ui::ColorScheme window;
        const char* expected;
    };
    // In each case the window has the opposite scheme to the expected one, so a capture that
    // followed its window would fail all three. "system" therefore means light here, even in a
    // dark window.
    for (const Case& test : {Case{"system", ui::ColorScheme::dark, "tab bar light ltr glass"},
                             Case{"light", ui::ColorScheme::dark, "tab bar light ltr glass"},
                             Case{"dark", ui::ColorScheme::light, "tab bar dark ltr glass"}}) {
        auto host = capture(SampleDescriptors::tabBar(), {"-studioAppearance", test.appearance}, test.window);
        EXPECT_EQ(preview(*host), test.expected) << test.appearance;
    }
}

TEST_F(CaptureViewTests, PreviewChangesShowAtOnce) {
    auto host = capture(SampleDescriptors::tabBar(), {});
    // This local hides the fixture's function of the same name, hence the qualified call at the
    // end of the test.
    PreviewConfiguration preview = model->preview();
    preview.appearance = PelyxAppearance::dark;
    preview.simulateReduceTransparency = true;  // not applied to a capture
    model->setPreview(preview);
    // The model was changed from outside the host, so the host is updated before the text is read.
    // The word "glass" must survive, since reduced transparency was switched on as well.
    host->update();
    EXPECT_EQ(CaptureViewTests::preview(*host), "tab bar dark ltr glass");
}

}  // namespace
