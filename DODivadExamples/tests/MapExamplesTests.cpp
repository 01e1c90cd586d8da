// The map example screens driven as a person would: turning and resetting the compasses,
// stepping the simulated location service, zooming and turning the maps, searching and choosing
// places in the panel, selecting pins; and for every screen its pictures and the rule that a
// screen made anew starts from its initial state.

#include "DODivadExamples/PelyxCompassExample.h"
#include "DODivadExamples/PelyxLocationButtonExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Controls/ControlTesting.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr const char* resetNorth = "Reset to North";

std::string compassCaption(int heading, int resets) {
    return "Heading " + std::to_string(heading) + "° · reset to north " + std::to_string(resets) +
           " times · the last compass has no heading";
}

// The compasses top to bottom: large, regular, small, and the one without a heading.
ui::TestElement compass(ui::TestHost& host, std::size_t index) { return host.find(ui::byLabel(resetNorth), index); }

TEST(PelyxCompassExample, TurnsWithTheSliderAndCountsOnlyTheLargeCompassResets) {
    auto host = example_test::host(PelyxCompassExample());
    EXPECT_TRUE(host->find(ui::byText(compassCaption(315, 0))).exists());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(compass(*host, i).value(), "Heading 315 degrees") << i;
    EXPECT_EQ(host->find(ui::byLabel("Sample map placeholder")).exists(), true);

    // The small and the regular compass turn back to north without counting.
    compass(*host, 2).tap();
    host->advance(1s);
    EXPECT_TRUE(host->find(ui::byText(compassCaption(0, 0))).exists());
    EXPECT_EQ(compass(*host, 0).value(), "Heading 0 degrees");

    const auto slider = host->find(ui::byRole(ui::AccessibilityRole::slider));
    EXPECT_EQ(slider.label(), "Heading");
    slider.focus();
    host->pressKey(ui::KeyEquivalent::end);
    EXPECT_TRUE(host->find(ui::byText(compassCaption(359, 0))).exists());
    compass(*host, 1).tap();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(0, 0))).exists());

    slider.focus();
    host->pressKey(ui::KeyEquivalent::end);
    slider.decrement();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(358, 0))).exists());
    compass(*host, 0).tap();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(0, 1))).exists());
    compass(*host, 0).tap();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(0, 2))).exists());

    slider.focus();
    host->pressKey(ui::KeyEquivalent::home);
    slider.increment();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(1, 2))).exists());
}

TEST(PelyxCompassExample, TheCompassWithoutAHeadingNeverReacts) {
    auto host = example_test::host(PelyxCompassExample());
    const auto last = compass(*host, 3);
    EXPECT_FALSE(last.isEnabled());
    EXPECT_EQ(last.value(), "Heading unavailable");
    last.tap();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(315, 0))).exists());
}

constexpr const char* firstMessage = "Sample data · simulated states, no location access";
constexpr const char* deniedHint =
    "Location access was refused. Activating the button would open Settings in a real application.";
constexpr const char* offHint = "Location services are off on this device.";

// The big button is the first location button of the screen: the one over the map.
ui::TestElement bigButton(ui::TestHost& host, const std::string& label) { return host.find(ui::byLabel(label), 0); }

TEST(PelyxLocationButtonExample, StepsThroughTheStatesAsAHostWould) {
    auto host = example_test::host(PelyxLocationButtonExample());
    EXPECT_TRUE(host->find(ui::byText(firstMessage)).exists());
    struct Step {
        std::string labelBefore;
        std::string labelAfter;
        std::string message;
    };
    const Step steps[] = {
        {"Show My Location", "Locating…", "The host would start location updates here."},
        {"Locating…", "Following your location", "A position arrived: the map follows it."},
        {"Following your location", "Show My Location", "Following stopped."},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(bigButton(*host, step.labelBefore).hint(), "");
        bigButton(*host, step.labelBefore).tap();
        host->advance(0.5s);
        EXPECT_TRUE(host->find(ui::byText(step.message)).exists()) << step.message;
        // The big button and its twin in the row of five.
        EXPECT_EQ(host->count(ui::byLabel(step.labelAfter)), 2u) << step.labelAfter;
    }
}

TEST(PelyxLocationButtonExample, ThePickerSetsAStateAndKeepsTheMessage) {
    auto host = example_test::host(PelyxLocationButtonExample());
    ui::chooseMenuItem(*host, ui::byLabel("Simulated state"), {"Location access denied"});
    EXPECT_TRUE(host->find(ui::byText(firstMessage)).exists());
    const auto denied = bigButton(*host, "Location access denied");
    EXPECT_EQ(denied.hint(), deniedHint);
    for (int press = 0; press < 2; ++press) {
        bigButton(*host, "Location access denied").tap();
        EXPECT_TRUE(host->find(ui::byText("The host would open Settings here.")).exists());
        EXPECT_EQ(host->count(ui::byLabel("Location access denied")), 2u);
    }

    ui::chooseMenuItem(*host, ui::byLabel("Simulated state"), {"Location unavailable"});
    const auto off = bigButton(*host, "Location unavailable");
    EXPECT_FALSE(off.isEnabled());
    EXPECT_EQ(off.hint(), offHint);
    off.tap();
    EXPECT_TRUE(host->find(ui::byText("The host would open Settings here.")).exists());

    // The next press continues from the state chosen.
    ui::chooseMenuItem(*host, ui::byLabel("Simulated state"), {"Locating…"});
    bigButton(*host, "Locating…").tap();
    EXPECT_TRUE(host->find(ui::byText("A position arrived: the map follows it.")).exists());
}

TEST(PelyxLocationButtonExample, TheRowOfFiveOnlyShowsTheLooks) {
    auto host = example_test::host(PelyxLocationButtonExample());
    // Each small button is the last of its label: the big button comes first.
    for (const char* label : {"Locating…", "Following your location", "Location access denied"}) {
        host->find(ui::byLabel(label), 0).tap();
        EXPECT_TRUE(host->find(ui::byText(firstMessage)).exists()) << label;
    }
    EXPECT_EQ(host->count(ui::byLabel("Show My Location")), 2u);
    host->find(ui::byLabel("Show My Location"), 1).tap();
    EXPECT_TRUE(host->find(ui::byText(firstMessage)).exists());
    EXPECT_FALSE(host->find(ui::byLabel("Location unavailable")).isEnabled());
}

// A screen, an act that changes what it shows, and whether it shows its initial state; both
// look only inside `screen`.
struct ScreenCase {
    std::string name;
    std::function<ui::View()> make;
    std::function<void(ui::TestHost&, const ui::Query& screen)> change;
    std::function<bool(ui::TestHost&, const ui::Query& screen)> showsInitialState;
};

std::vector<ScreenCase> screenCases() {
    return {
        {"compass", [] { return ui::View(PelyxCompassExample()); },
         [](ui::TestHost& host, const ui::Query& screen) { host.find(ui::byLabel(resetNorth).within(screen)).tap(); },
         [](ui::TestHost& host, const ui::Query& screen) {
             return host.find(ui::byText(compassCaption(315, 0)).within(screen)).exists();
         }},
        {"location-button", [] { return ui::View(PelyxLocationButtonExample()); },
         [](ui::TestHost& host, const ui::Query& screen) {
             host.find(ui::byLabel("Show My Location").within(screen)).tap();
         },
         [](ui::TestHost& host, const ui::Query& screen) {
             return host.find(ui::byText(firstMessage).within(screen)).exists() &&
                    host.count(ui::byLabel("Show My Location").within(screen)) == 2;
         }},
    };
}

TEST(MapExamples, ScreensKeepTheirOwnStateAndStartAgainWhenShownAgain) {
    const ui::Query first = ui::byId("first");
    const ui::Query second = ui::byId("second");
    for (const auto& c : screenCases()) {
        SCOPED_TRACE(c.name);
        // Two screens made alike, side by side: changing one leaves the other as it was.
        const auto pair = [&] {
            return ui::View(
                ui::HStack({c.make().accessibilityIdentifier("first"), c.make().accessibilityIdentifier("second")}));
        };
        auto host = example_test::host(pair(), {.size = {1600, 700}});
        ASSERT_TRUE(c.showsInitialState(*host, first));
        c.change(*host, first);
        host->advance(1s);
        EXPECT_FALSE(c.showsInitialState(*host, first));
        EXPECT_TRUE(c.showsInitialState(*host, second));

        // Gone and shown again, a screen starts from the beginning.
        host->setRootView(ui::View());
        host->update();
        host->setRootView(pair());
        host->update();
        EXPECT_TRUE(c.showsInitialState(*host, first));
    }
}

TEST(MapExamples, DrawInLightAndDark) {
    for (const auto& c : screenCases()) example_test::screenshots(c.make(), c.name);
}

TEST(MapExamples, WalkEveryControl) {
    example_test::walk(PelyxCompassExample(), {.name = "compass"});
    // The row of five always holds a locating button, whose symbol pulses while it is shown.
    example_test::walk(PelyxLocationButtonExample(), {.name = "location button", .movesForever = true});
}

}  // namespace
