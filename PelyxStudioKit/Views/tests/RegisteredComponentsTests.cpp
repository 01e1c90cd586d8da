// Every component the catalogue registers, run on its screen on every backdrop and under every
// simulated condition: its preview is drawn in the canvas and its code is shown.

#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "PelyxStudioKit/Views/Detail/ComponentDetailView.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/StudioModelFixture.h"

namespace {

// Takes every component of the registry's catalogue and shows its detail screen in one host that
// is kept for all combinations. For each backdrop and condition it writes a new preview
// configuration to the shared model, updates the host and looks for the canvas. The screen
// therefore has to follow changes of the model, not merely start up correctly.
class RegisteredComponentsTests : public StudioModelFixture {
protected:
    // Replaces the catalogue before the test body runs, so it is already in place when the model
    // is made.
    RegisteredComponentsTests() { catalog = DescriptorRegistry::catalog(); }
};

TEST_F(RegisteredComponentsTests, EveryComponentRunsOnEveryBackdropAndUnderEveryCondition) {
    // The first entry changes nothing, which gives each backdrop a plain run next to the simulated
    // ones.
    const std::function<void(PreviewConfiguration&)> conditions[] = {
        [](PreviewConfiguration&) {},
        [](PreviewConfiguration& p) { p.appearance = PelyxAppearance::dark; },
        [](PreviewConfiguration& p) { p.appearance = PelyxAppearance::light; },
        [](PreviewConfiguration& p) { p.textSizeIndex = 11; },
        [](PreviewConfiguration& p) { p.simulateReduceTransparency = true; },
        [](PreviewConfiguration& p) { p.simulateReduceMotion = true; },
        [](PreviewConfiguration& p) { p.rightToLeft = true; },
        [](PreviewConfiguration& p) { p.density = PelyxDensity::compact; },
        [](PreviewConfiguration& p) { p.themeID = PelyxThemeID("neon"); },
    };
    auto model = makeModel();
    for (const ComponentDescriptor& descriptor : catalog.descriptors()) {
        ui::TestHost host(ui::NavigationStack(ComponentDetailView{.model = model, .descriptor = descriptor}),
                          {.size = {1100, 1600}});
        for (PreviewBackdrop backdrop : allCases<PreviewBackdrop>) {
            for (const auto& condition : conditions) {
                // A new configuration each time keeps the conditions apart: one is tried at a
                // time, and none is left over from the round before.
                PreviewConfiguration preview;
                preview.backdrop = backdrop;
                condition(preview);
                model->setPreview(preview);
                // The model was changed from outside the screen, so the host has to be updated
                // before the canvas is looked up.
                host.update();
                // The height below can be read only from a canvas that exists. A missing one ends
                // the whole test, and the message names the component.
                ASSERT_TRUE(host.find(ui::byLabel("Preview")).exists()) << descriptor.id();
                EXPECT_GE(host.find(ui::byLabel("Preview")).frame().height(), 380) << descriptor.id();
            }
        }
        // Checked once per component, with the last backdrop and condition still in force.
        EXPECT_FALSE(host.find(ui::byLabel("Code for this preview")).value().empty()) << descriptor.id();
    }
}

}  // namespace
