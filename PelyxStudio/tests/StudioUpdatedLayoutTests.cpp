// A component's screen changed in place and drawn with the real text engine, whose line breaks
// the fixed metrics of the view tests do not reproduce: after each act the window lays out,
// draws and tells assistive technologies what evaluating every view again whole shows.

#include <chrono>
#include <optional>
#include <string>

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/UpdateDifference.h"

namespace {

using namespace std::chrono_literals;

class StudioUpdatedLayoutTests : public StudioWindowFixture {
protected:
    static void expectAsEvaluatedWhole(ui::TestHost& host, const std::string& after) {
        host.advance(1s);
        const std::optional<ui::UpdateDifference> difference = host.differenceFromWholeEvaluation();
        EXPECT_FALSE(difference) << after << ": " << difference->description();
    }
};

// The documentation tab opened after the inspector folded into the Adjust tab, in the default
// window and in a maximised one: its paragraphs wrap at the page's width (not one line cut
// short), under a canvas of the height it has on the other tabs.
TEST_F(StudioUpdatedLayoutTests, TheDocumentationAfterTheInspectorFoldedLaysOutItsPage) {
    for (const ui::Size size : {ui::Size{1240, 820}, ui::Size{1440, 870}})
        for (const char* component : {"pelyx-alert", "pelyx-sheet", "pelyx-gallery", "pelyx-floating-button",
                                      "pelyx-button-group", "pelyx-map-controls", "pelyx-table", "pelyx-chart"}) {
            auto host = window({"-studioComponent", component}, ui::ColorScheme::light, size);
            host->advance(1s);
            host->find(ui::byLabel("Parameters")).activate();
            expectAsEvaluatedWhole(*host, std::string(component) + ", Parameters");
            host->find(ui::byLabel("Documentation").within(ui::byId("detail-tabs"))).activate();
            expectAsEvaluatedWhole(*host, std::string(component) + ", Documentation");
        }
}

// The playground's composition grown one component at a time from the "Add a component" menu,
// in the smallest window, dark and in French: the components pushed out of view below keep
// built only what a window evaluated whole builds of them (a timeline's lazily built days).
TEST_F(StudioUpdatedLayoutTests, ACompositionGrownFromTheAddMenuLaysOutAsEvaluatedWhole) {
    auto host = window({"-studioSection", "playground", "-studioLanguage", "fr"}, ui::ColorScheme::dark, {900, 600});
    host->advance(1s);
    for (PelyxComponentCategory category : allCases<PelyxComponentCategory>)
        for (const ComponentDescriptor& descriptor : model->catalog().composableDescriptors()) {
            if (descriptor.info().category != category) continue;
            // The menu stands under the composition's outline, scrolled into view as a person would.
            const ui::Rect menu = host->find(ui::byId("add-component")).frame();
            if (menu.maxY() > 600) host->scroll({menu.midX(), 300}, 0, menu.maxY() - 560);
            ui::chooseMenuItem(*host, ui::byId("add-component"), {studioTitle(category), descriptor.info().name});
            expectAsEvaluatedWhole(*host, descriptor.info().name);
        }
}

// Home scrolled down with the wheel a step at a time in a maximised window and a smaller one:
// the cards the gallery builds as they come into view draw their thumbnails whole (a
// timeline's days built as they show), as a window evaluated whole draws them.
TEST_F(StudioUpdatedLayoutTests, HomeScrolledStepByStepDrawsItsThumbnailsAsEvaluatedWhole) {
    for (const ui::Size size : {ui::Size{1240, 820}, ui::Size{1920, 1061}}) {
        auto host = window({"-studioSection", "home"}, ui::ColorScheme::light, size);
        host->advance(1s);
        for (int step = 1; step <= 50; ++step) {
            host->scroll({size.width - 100, 600}, 0, 40);
            host->advance(16ms);
            if (step % 10 == 0)
                expectAsEvaluatedWhole(*host, std::to_string(step) + " steps at " + std::to_string(int(size.width)));
        }
    }
}

}  // namespace
