// A component's screen changed in place and drawn with the real text engine, whose line breaks
// the fixed metrics of the view tests do not reproduce: after each act the window lays out,
// draws and tells assistive technologies what evaluating every view again whole shows.

#include <chrono>
#include <optional>
#include <string>

#include "PelyxStudio/tests/StudioWindowFixture.h"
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

// The accordion's sections opened one after another beside the inline parameters: each answer
// wraps as it does in a window evaluated whole.
TEST_F(StudioUpdatedLayoutTests, TheAccordionPreviewFollowsItsSectionsBesideTheInlineParameters) {
    for (const ui::Size size : {ui::Size{1240, 820}, ui::Size{1440, 870}}) {
        auto host = window({"-studioComponent", "pelyx-accordion"}, ui::ColorScheme::light, size);
        host->advance(1s);
        host->find(ui::byLabel("Parameters")).activate();
        expectAsEvaluatedWhole(*host, "Parameters");
        for (const char* section : {"Delivery", "Returns", "Payment", "Support"}) {
            host->find(ui::byText(section)).tap();
            expectAsEvaluatedWhole(*host, section);
        }
    }
}

}  // namespace
