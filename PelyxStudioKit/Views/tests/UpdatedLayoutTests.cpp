// Studio screens changed in place, as a person changes them: after each act the window lays out,
// draws and tells assistive technologies what a window opened in that state shows, which is
// what evaluating every view again whole shows with the views' state kept. The screens of the
// real components, at the default window size and at a maximised one.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "PelyxStudioKit/Views/Root/StudioRootView.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Testing/UpdateDifference.h"
#include "Platform/UI/UI.h"
#include "support/FormActions.h"
#include "support/StudioModelFixture.h"

namespace {

using namespace std::chrono_literals;

const ui::Size defaultWindow{1240, 820};
const ui::Size maximisedWindow{1440, 870};

class UpdatedLayoutTests : public StudioModelFixture {
protected:
    UpdatedLayoutTests() { catalog = DescriptorRegistry::catalog(); }

    std::unique_ptr<ui::TestHost> openWindow(std::vector<std::string> arguments, ui::Size size) {
        model = makeModel(std::move(arguments));
        auto host =
            std::make_unique<ui::TestHost>(StudioRootView::make(model, language), ui::TestHost::Options{.size = size});
        host->advance(1s);
        return host;
    }
    // The window after its motions settled, against its whole evaluation.
    static void expectAsEvaluatedWhole(ui::TestHost& host, const std::string& after) {
        host.advance(1s);
        const std::optional<ui::UpdateDifference> difference = host.differenceFromWholeEvaluation();
        EXPECT_FALSE(difference) << after << ": " << difference->description();
    }
    // Frames equal but for rounding (a frame reached by moves may differ in its last bits).
    static void expectNear(const ui::Rect& changed, const ui::Rect& opened, const std::string& what) {
        EXPECT_NEAR(changed.x(), opened.x(), 1e-4) << what;
        EXPECT_NEAR(changed.y(), opened.y(), 1e-4) << what;
        EXPECT_NEAR(changed.width(), opened.width(), 1e-4) << what;
        EXPECT_NEAR(changed.height(), opened.height(), 1e-4) << what;
    }
    // The window after its motions settled, against a window opened with `arguments`: the
    // preview's canvas and the texts `texts` in it stand where they stand there.
    void expectAsOpened(ui::TestHost& host, std::vector<std::string> arguments, const std::vector<std::string>& texts,
                        const std::string& after) {
        expectAsEvaluatedWhole(host, after);
        const auto changedModel = model;
        auto opened = openWindow(std::move(arguments), host.window().size());
        model = changedModel;
        expectNear(host.find(ui::byLabel("Preview")).frame(), opened->find(ui::byLabel("Preview")).frame(), after);
        for (const std::string& text : texts) {
            ASSERT_EQ(host.count(ui::byText(text)), opened->count(ui::byText(text))) << after << ", " << text;
            if (host.count(ui::byText(text)) > 0)
                expectNear(host.find(ui::byText(text)).frame(), opened->find(ui::byText(text)).frame(),
                           after + ", " + text);
        }
    }

    fnd::UserDefaults defaults{folder.path("defaults.json")};
    std::shared_ptr<StudioLanguageSetting> language = std::make_shared<StudioLanguageSetting>(defaults);
    std::shared_ptr<StudioModel> model;
};

// The timeline's preview grows and shrinks with its events' rows, the canvas and the line joining
// the events with it.
TEST_F(UpdatedLayoutTests, TheTimelinePreviewFollowsItsPresetsAndParameters) {
    const std::vector<std::string> events{"Order placed",  "Order A-1042, three items", "Payment confirmed",
                                          "Parcel packed", "Warehouse 4, aisle 12",     "Handed to the carrier",
                                          "Delivered",     "Left at the front desk"};
    const auto timeline = [](std::vector<std::string> more) {
        more.insert(more.begin(), {"-studioComponent", "pelyx-timeline"});
        return more;
    };
    for (const ui::Size size : {defaultWindow, maximisedWindow}) {
        auto host = openWindow(timeline({}), size);
        host->find(ui::byId("variant-titles")).activate();
        expectAsOpened(*host, timeline({"-studioVariant", "titles"}), events, "Titles only");
        host->find(ui::byId("variant-newest")).activate();
        expectAsOpened(*host, timeline({"-studioVariant", "newest"}), events, "Newest first");
        host->find(ui::byId("variant-titles")).activate();
        host->find(ui::byLabel("Reset parameters")).activate();
        expectAsOpened(*host, timeline({}), events, "Reset parameters");

        choosePopUpOption(*host, "inspector-order", "Newest first");
        expectAsEvaluatedWhole(*host, "Order");
        host->find(ui::byId("inspector-details")).activate();
        expectAsEvaluatedWhole(*host, "Show details");
        for (int step = 0; step < 2; ++step) {
            host->find(ui::byLabel("Events").within(ui::byId("inspector-events"))).decrement();
            expectAsEvaluatedWhole(*host, "Events stepped down");
        }
    }
}

// The accordion's sections opened one after another beside the inline parameters.
TEST_F(UpdatedLayoutTests, TheAccordionPreviewFollowsItsSectionsBesideTheInlineParameters) {
    for (const ui::Size size : {defaultWindow, maximisedWindow}) {
        auto host = openWindow({"-studioComponent", "pelyx-accordion"}, size);
        host->find(ui::byLabel("Parameters")).activate();
        expectAsEvaluatedWhole(*host, "Parameters");
        for (const char* section : {"Delivery", "Returns", "Payment", "Support"}) {
            host->find(ui::byText(section)).tap();
            expectAsEvaluatedWhole(*host, section);
        }
    }
}

// Home's thumbnails (the timeline's among them) after a category chip narrows the gallery.
TEST_F(UpdatedLayoutTests, HomeLaysOutItsThumbnailsAfterACategoryChip) {
    for (const ui::Size size : {defaultWindow, maximisedWindow}) {
        auto host = openWindow({}, size);
        host->find(ui::byId("category-data")).activate();
        expectAsEvaluatedWhole(*host, "Data");
    }
}

// Another component's screen replacing the one shown: its preview is laid out as a window opened
// on it lays it out, even in a small window where the preview's labels barely fit.
TEST_F(UpdatedLayoutTests, AComponentChosenFromAnotherLaysOutAsOpenedOnIt) {
    for (const ui::Size size : {ui::Size{900, 600}, defaultWindow}) {
        auto host = openWindow({"-studioComponent", "pelyx-badge"}, size);
        model->selectComponent("pelyx-progress");
        expectAsOpened(*host, {"-studioComponent", "pelyx-progress"}, {"Storage", "Battery", "Uploading sample.pdf"},
                       "pelyx-progress");
    }
}

}  // namespace
