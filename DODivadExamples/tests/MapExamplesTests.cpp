// The map example screens driven as a person would: turning and resetting the compasses,
// stepping the simulated location service, zooming and turning the maps, searching and choosing
// places in the panel, selecting pins; and for every screen its pictures and the rule that a
// screen made anew starts from its initial state.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadExamples/PelyxCompassExample.h"
#include "DODivadExamples/PelyxLocationButtonExample.h"
#include "DODivadExamples/PelyxMapControlsExample.h"
#include "DODivadExamples/PelyxMapPanelExample.h"
#include "DODivadExamples/PelyxMapPinExample.h"
#include "DODivadExamples/internal/SampleMapView.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"

namespace {

using namespace std::chrono_literals;

// The label finds the compass on the compass, map controls and panel screens. The compass screen
// has four matches, so lookups there need an index; the other two are read without one.
constexpr const char* resetNorth = "Reset to North";

// Builds the whole caption, so that one exact text lookup checks the heading and the reset count
// together. The word "times" stays for every count: compassCaption(0, 1) reads "Heading 0° · reset
// to north 1 times", followed by the fixed ending.
std::string compassCaption(int heading, int resets) {
    return "Heading " + std::to_string(heading) + "° · reset to north " + std::to_string(resets) +
           " times · the last compass has no heading";
}

// The compasses top to bottom: large, regular, small, and the one without a heading.
ui::TestElement compass(ui::TestHost& host, std::size_t index) { return host.find(ui::byLabel(resetNorth), index); }

// The three compasses and the slider share one heading, while the count belongs to the large
// compass alone. The steps build on each other: the count expected at the end is the sum of all
// presses before it.
TEST(PelyxCompassExample, TurnsWithTheSliderAndCountsOnlyTheLargeCompassResets) {
    auto host = example_test::host(PelyxCompassExample());
    EXPECT_TRUE(host->find(ui::byText(compassCaption(315, 0))).exists());
    // Stops at three because the fourth compass has no heading and reports another value.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(compass(*host, i).value(), "Heading 315 degrees") << i;
    EXPECT_EQ(host->find(ui::byLabel("Sample map placeholder")).exists(), true);

    // The small and the regular compass turn back to north without counting.
    compass(*host, 2).tap();
    host->advance(1s);
    EXPECT_TRUE(host->find(ui::byText(compassCaption(0, 0))).exists());
    // The small compass was tapped, yet the large one reads 0 as well, which shows that the
    // heading is shared.
    EXPECT_EQ(compass(*host, 0).value(), "Heading 0 degrees");

    const auto slider = host->find(ui::byRole(ui::AccessibilityRole::slider));
    EXPECT_EQ(slider.label(), "Heading");
    slider.focus();
    // End takes the slider to the top of its range, which is 359 and not 360, so north has only
    // the one value 0.
    host->pressKey(ui::KeyEquivalent::end);
    EXPECT_TRUE(host->find(ui::byText(compassCaption(359, 0))).exists());
    compass(*host, 1).tap();
    // The heading went from 359 to 0 through the regular compass, and the count in the caption is
    // still 0.
    EXPECT_TRUE(host->find(ui::byText(compassCaption(0, 0))).exists());

    slider.focus();
    host->pressKey(ui::KeyEquivalent::end);
    // One decrement is one degree: 359 becomes 358. The heading is then away from north, so the
    // reset that follows has something to turn back.
    slider.decrement();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(358, 0))).exists());
    compass(*host, 0).tap();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(0, 1))).exists());
    // The heading is already 0 here, but the press still counts: the count follows presses of the
    // large compass, not changes of heading.
    compass(*host, 0).tap();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(0, 2))).exists());

    slider.focus();
    host->pressKey(ui::KeyEquivalent::home);
    // Home leaves the heading at 0 and one increment makes it 1. The count stays at 2, so moving
    // the slider neither adds to it nor clears it.
    slider.increment();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(1, 2))).exists());
}

// Index 3 is the compass without a heading. The caption is the witness: a press that got through
// would show as a heading of 0 or a count of 1 instead of 315 and 0.
TEST(PelyxCompassExample, TheCompassWithoutAHeadingNeverReacts) {
    auto host = example_test::host(PelyxCompassExample());
    const auto last = compass(*host, 3);
    EXPECT_FALSE(last.isEnabled());
    EXPECT_EQ(last.value(), "Heading unavailable");
    last.tap();
    EXPECT_TRUE(host->find(ui::byText(compassCaption(315, 0))).exists());
}

// The message the screen opens with. Tests use it as the sign that no press has been handled yet,
// because each handled press they make replaces it.
constexpr const char* firstMessage = "Sample data · simulated states, no location access";
// The hint is expected only in the refused state; the three states of the normal cycle have an
// empty one.
constexpr const char* deniedHint =
    "Location access was refused. Activating the button would open Settings in a real application.";
constexpr const char* offHint = "Location services are off on this device.";

// The big button is the first location button of the screen: the one over the map.
ui::TestElement bigButton(ui::TestHost& host, const std::string& label) { return host.find(ui::byLabel(label), 0); }

// The steps run on one host and each starts where the one before ended, so their order matters.
// The last labelAfter equals the first labelBefore: three presses close the circle.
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
        // The button is looked up again by the label of the current state, because its label
        // changes with every press.
        bigButton(*host, step.labelBefore).tap();
        host->advance(0.5s);
        EXPECT_TRUE(host->find(ui::byText(step.message)).exists()) << step.message;
        // The big button and its twin in the row of five.
        EXPECT_EQ(host->count(ui::byLabel(step.labelAfter)), 2u) << step.labelAfter;
    }
}

TEST(PelyxLocationButtonExample, ThePickerSetsAStateAndKeepsTheMessage) {
    auto host = example_test::host(PelyxLocationButtonExample());
    // Choosing from the menu changes the state without a press, so the opening message has to
    // survive it.
    ui::chooseMenuItem(*host, ui::byLabel("Simulated state"), {"Location access denied"});
    EXPECT_TRUE(host->find(ui::byText(firstMessage)).exists());
    const auto denied = bigButton(*host, "Location access denied");
    EXPECT_EQ(denied.hint(), deniedHint);
    // Pressed twice because the refused state is not left by a press: the second round must find
    // the same label and give the same message as the first.
    for (int press = 0; press < 2; ++press) {
        bigButton(*host, "Location access denied").tap();
        EXPECT_TRUE(host->find(ui::byText("The host would open Settings here.")).exists());
        EXPECT_EQ(host->count(ui::byLabel("Location access denied")), 2u);
    }

    ui::chooseMenuItem(*host, ui::byLabel("Simulated state"), {"Location unavailable"});
    const auto off = bigButton(*host, "Location unavailable");
    EXPECT_FALSE(off.isEnabled());
    EXPECT_EQ(off.hint(), offHint);
    // The button is disabled, so the message from the earlier press must still stand. The menu
    // choice just before did not clear it either.
    off.tap();
    EXPECT_TRUE(host->find(ui::byText("The host would open Settings here.")).exists());

    // The next press continues from the state chosen.
    ui::chooseMenuItem(*host, ui::byLabel("Simulated state"), {"Locating…"});
    // Locating was reached through the menu and not by pressing, yet the press gives the message
    // of the second step of the normal cycle: the next state depends on the current one alone.
    bigButton(*host, "Locating…").tap();
    EXPECT_TRUE(host->find(ui::byText("A position arrived: the map follows it.")).exists());
}

TEST(PelyxLocationButtonExample, TheRowOfFiveOnlyShowsTheLooks) {
    auto host = example_test::host(PelyxLocationButtonExample());
    // Each small button is the last of its label: the big button comes first.
    for (const char* label : {"Locating…", "Following your location", "Location access denied"}) {
        // The screen opens with the big button labelled "Show My Location", so for these three
        // labels index 0 is already the button in the row. A press that reached the state would
        // replace the opening message.
        host->find(ui::byLabel(label), 0).tap();
        EXPECT_TRUE(host->find(ui::byText(firstMessage)).exists()) << label;
    }
    EXPECT_EQ(host->count(ui::byLabel("Show My Location")), 2u);
    // This label is on two buttons at the start. Index 1 picks the one in the row; index 0 would
    // press the big button and change the message.
    host->find(ui::byLabel("Show My Location"), 1).tap();
    EXPECT_TRUE(host->find(ui::byText(firstMessage)).exists());
    EXPECT_FALSE(host->find(ui::byLabel("Location unavailable")).isEnabled());
}

// Tapping this swaps the drawn sample map for the world map, and tapping it again swaps back. It
// has to match the toggle's label exactly, since it is the only way the tests reach it.
constexpr const char* worldToggle = "Use the MapKit adapter (draws the offline world map)";

// The zoom buttons of the map controls screen: the vertical set in the top trailing corner
// comes first, the small set along the bottom second.
std::vector<bool> zoomInEnabled(ui::TestHost& host) {
    // One entry for each button found, so a comparison checks the number of buttons as well as
    // their state: the sample map gives two entries, the world map one.
    std::vector<bool> enabled;
    for (const auto& button : host.findAll(ui::byLabel("Zoom In"))) enabled.push_back(button.isEnabled());
    return enabled;
}

// The same for Zoom Out. Both sets drive one level, so on the sample map the two entries are
// expected to be equal at every step.
std::vector<bool> zoomOutEnabled(ui::TestHost& host) {
    std::vector<bool> enabled;
    for (const auto& button : host.findAll(ui::byLabel("Zoom Out"))) enabled.push_back(button.isEnabled());
    return enabled;
}

TEST(PelyxMapControlsExample, DrawsTheMapAtOneAndAHalfTimesPerLevel) {
    // Level 2 is the natural size, and each level away from it multiplies or divides by 1.5: level
    // 4 is 1.5 × 1.5 = 2.25 and level 0 is 1 / 2.25 = 4/9.
    const double scales[] = {4.0 / 9, 2.0 / 3, 1, 1.5, 2.25};
    for (int level = 0; level <= 4; ++level) EXPECT_DOUBLE_EQ(examples::sampleMapScale(level), scales[level]) << level;
}

// The screen opens at level 2 of 0 to 4, so both directions are open at first. The two sets are
// used in turn to show that they change the same level.
TEST(PelyxMapControlsExample, BothSetsOfControlsZoomTheDrawnMapWithinItsLevels) {
    auto host = example_test::host(PelyxMapControlsExample());
    EXPECT_TRUE(host->find(ui::byLabel("Sample map placeholder")).exists());
    EXPECT_FALSE(host->find(ui::byLabel("Map")).exists());
    EXPECT_EQ(zoomInEnabled(*host), (std::vector<bool>{true, true}));
    EXPECT_EQ(zoomOutEnabled(*host), (std::vector<bool>{true, true}));

    // One step with each set reaches the top level; the last two presses find the buttons off.
    host->find(ui::byLabel("Zoom In"), 0).tap();
    // The first set went from 2 to 3 and this one goes from 3 to 4, the top, where Zoom In is off
    // in both sets.
    host->find(ui::byLabel("Zoom In"), 1).tap();
    EXPECT_EQ(zoomInEnabled(*host), (std::vector<bool>{false, false}));
    host->find(ui::byLabel("Zoom In"), 0).tap();
    // Extra presses at the top must not add up. Had they raised a hidden level to 6, the first
    // step down would leave Zoom In off and the loop below would fail.
    host->find(ui::byLabel("Zoom In"), 1).tap();
    EXPECT_EQ(zoomInEnabled(*host), (std::vector<bool>{false, false}));

    // Four steps back down to level 0, alternating sets.
    for (std::size_t step = 0; step < 4; ++step) {
        // Checked before each press: the levels here are 4, 3, 2 and 1, and from each of them
        // there is still a step down.
        EXPECT_EQ(zoomOutEnabled(*host), (std::vector<bool>{true, true})) << step;
        host->find(ui::byLabel("Zoom Out"), step % 2).tap();
        EXPECT_EQ(zoomInEnabled(*host), (std::vector<bool>{true, true})) << step;
    }
    EXPECT_EQ(zoomOutEnabled(*host), (std::vector<bool>{false, false}));
    host->find(ui::byLabel("Zoom Out"), 1).tap();
    // The press before this one was at level 0 and must do nothing. One step up then gives level 1
    // with Zoom Out on; from a hidden level of -1 it would only give 0, with Zoom Out still off.
    host->find(ui::byLabel("Zoom In"), 0).tap();
    EXPECT_EQ(zoomOutEnabled(*host), (std::vector<bool>{true, true}));
}

TEST(PelyxMapControlsExample, RotatesByFortyFiveDegreesAndResetsNorth) {
    auto host = example_test::host(PelyxMapControlsExample());
    // Looks the compass up on every call, so each check reads the current value and not one kept
    // from before a turn.
    const auto heading = [&] { return host->find(ui::byLabel(resetNorth)).value(); };
    EXPECT_EQ(heading(), "Heading 40 degrees");
    // Eight turns of 45 degrees make a full circle from 40. The last one shows the wrap: 355 + 45
    // = 400, which is reported as 40.
    for (const int expected : {85, 130, 175, 220, 265, 310, 355, 40}) {
        host->find(ui::byLabel("Rotate the sample map")).tap();
        EXPECT_EQ(heading(), "Heading " + std::to_string(expected) + " degrees");
    }
    host->find(ui::byLabel(resetNorth)).tap();
    EXPECT_EQ(heading(), "Heading 0 degrees");
    host->find(ui::byLabel("Rotate the sample map")).tap();
    // A turn adds to the current heading, so after the reset it gives 0 + 45 and not a value from
    // the earlier series.
    EXPECT_EQ(heading(), "Heading 45 degrees");
}

TEST(PelyxMapControlsExample, DrivesTheWorldMapWithinTheEngineDistances) {
    auto host = example_test::host(PelyxMapControlsExample());
    host->find(ui::byLabel(worldToggle)).tap();
    host->advance(1s);
    const auto map = host->find(ui::byLabel("Map"));
    // Ends the test at once if the world map did not appear, since everything below works on it.
    ASSERT_TRUE(map.exists());
    EXPECT_EQ(map.value(), "");  // the offline world data is there
    EXPECT_FALSE(host->find(ui::byLabel("Sample map placeholder")).exists());
    EXPECT_FALSE(host->find(ui::byLabel("Rotate the sample map")).exists());
    // The world map has a heading of its own, 30 degrees, and does not take over the 40 of the
    // sample map.
    EXPECT_EQ(host->find(ui::byLabel(resetNorth)).value(), "Heading 30 degrees");
    EXPECT_EQ(zoomInEnabled(*host), (std::vector<bool>{true}));

    // 6,000 m halves five times to 187.5 m; the sixth step stops at 150 m.
    for (int step = 0; step < 6; ++step) {
        // The distances before the six presses are 6,000, 3,000, 1,500, 750, 375 and 187.5 m. All
        // are above 150 m, so the button has to be on each time, including before the last,
        // shortened step.
        ASSERT_TRUE(host->find(ui::byLabel("Zoom In")).isEnabled()) << step;
        host->find(ui::byLabel("Zoom In")).tap();
        host->advance(0.5s);
    }
    EXPECT_EQ(zoomInEnabled(*host), (std::vector<bool>{false}));
    // From 150 m, doubling passes 20,000,000 m on the eighteenth step, which stops there.
    int steps = 0;
    // The limit of 40 ends the loop if the button never goes off; the test then fails on the count
    // instead of hanging.
    while (host->find(ui::byLabel("Zoom Out")).isEnabled() && steps < 40) {
        host->find(ui::byLabel("Zoom Out")).tap();
        host->advance(0.5s);
        ++steps;
    }
    // Seventeen doublings of 150 m give 19,660,800 m, still under the limit. The eighteenth would
    // give 39,321,600 m and is cut to 20,000,000 m.
    EXPECT_EQ(steps, 18);
    EXPECT_TRUE(host->find(ui::byLabel("Zoom In")).isEnabled());

    // The compass turns the map back to north, keeping the rest.
    host->find(ui::byLabel(resetNorth)).tap();
    host->advance(1s);
    EXPECT_EQ(host->find(ui::byLabel(resetNorth)).value(), "Heading 0 degrees");
    // Zoom Out is still off, so the distance stayed at its limit while the heading changed.
    EXPECT_FALSE(host->find(ui::byLabel("Zoom Out")).isEnabled());
}

TEST(PelyxMapControlsExample, FollowsTheCamerasTheUserGivesTheWorldMap) {
    auto host = example_test::host(PelyxMapControlsExample());
    host->find(ui::byLabel(worldToggle)).tap();
    // Five halvings bring 6,000 m to 187.5 m, one step short of the nearest distance, so Zoom In
    // is still on and can be seen to go off.
    for (int step = 0; step < 5; ++step) {
        host->find(ui::byLabel("Zoom In")).tap();
        host->advance(0.5s);
    }
    EXPECT_TRUE(host->find(ui::byLabel("Zoom In")).isEnabled());  // 187.5 m
    // The map's own zoom goes nearer than the buttons may; the engine learns of it.
    host->find(ui::byLabel("Map")).increment();
    host->advance(1s);
    // No zoom button was pressed for this last change. If the distance were tracked from button
    // presses alone it would still be 187.5 m and Zoom In would be on.
    EXPECT_FALSE(host->find(ui::byLabel("Zoom In")).isEnabled());
}

TEST(PelyxMapControlsExample, KeepsEachMapAsItWasLeft) {
    auto host = example_test::host(PelyxMapControlsExample());
    // Both values of the sample map are moved off their start before the switch: two steps take
    // the level from 2 to 4, and one turn takes the heading from 40 to 85.
    host->find(ui::byLabel("Zoom In")).tap();
    host->find(ui::byLabel("Zoom In")).tap();
    host->find(ui::byLabel("Rotate the sample map")).tap();

    host->find(ui::byLabel(worldToggle)).tap();
    host->advance(1s);
    // The world map is showing now, so this resets its compass from 30 to 0. The sample map's 85
    // must not be touched.
    host->find(ui::byLabel(resetNorth)).tap();
    host->advance(1s);

    host->find(ui::byLabel(worldToggle)).tap();
    host->advance(1s);
    EXPECT_EQ(host->find(ui::byLabel(resetNorth)).value(), "Heading 85 degrees");
    // Off in both sets means that the sample map came back at level 4. A map made anew would be at
    // level 2 with both on.
    EXPECT_EQ(zoomInEnabled(*host), (std::vector<bool>{false, false}));

    host->find(ui::byLabel(worldToggle)).tap();
    host->advance(1s);
    // A world map made anew would read 30 degrees; 0 shows that its reset was kept while it was
    // hidden.
    EXPECT_EQ(host->find(ui::byLabel(resetNorth)).value(), "Heading 0 degrees");
}

// The panel screen's places, in list order.
const std::vector<std::string> placeTitles{
    "Café Exemple",
    "Bibliothèque fictive",
    "A place with a very long name that wraps over several lines in a narrow panel",
    "مقهى تجريبي",
    "Parc d\u2019essai",
};

// Which places the panel lists, by their position in the sample list.
std::vector<std::size_t> placesListed(ui::TestHost& host) {
    // Goes through the titles in sample order, so the result is sorted and can be compared with a
    // plain list of indexes. It tells which titles are present, not in which order the panel draws
    // them.
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < placeTitles.size(); ++i)
        if (host.find(ui::byText(placeTitles[i])).exists()) listed.push_back(i);
    return listed;
}

void showResults(ui::TestHost& host) {
    // Works only while the panel is hidden: once it is up, the same button is labelled "Hide
    // results". The second that follows lets the panel arrive before a test looks for its rows.
    host.find(ui::byLabel("Show results")).tap();
    host.advance(1s);
}

TEST(PelyxMapPanelExample, OpensOnTheMapAndShowsEveryPlaceAtHalfHeight) {
    auto host = example_test::host(PelyxMapPanelExample());
    EXPECT_TRUE(host->find(ui::byLabel("Sample map placeholder")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Zoom In")).exists());
    EXPECT_EQ(host->find(ui::byLabel(resetNorth)).value(), "Heading 40 degrees");
    EXPECT_FALSE(host->find(ui::byText("Nearby")).exists());
    // The rows must be absent before the panel opens, or finding them afterwards would prove
    // nothing.
    EXPECT_TRUE(placesListed(*host).empty());

    showResults(*host);
    EXPECT_TRUE(host->find(ui::byText("Nearby")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Hide results")).exists());
    EXPECT_EQ(placesListed(*host), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(host->count(ui::bySymbol("checkmark")), 0u);
    // A distance from the rows, to show that more than the titles is drawn.
    EXPECT_TRUE(host->find(ui::byText("120 m")).exists());

    host->find(ui::byLabel("Hide results")).tap();
    host->advance(1s);
    EXPECT_FALSE(host->find(ui::byText("Nearby")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Show results")).exists());
}

TEST(PelyxMapPanelExample, SearchesTitlesIgnoringCaseAccentsAndSurroundingSpaces) {
    struct Case {
        std::string query;
        std::vector<std::size_t> listed;
    };
    // Indexes refer to placeTitles. Blanks alone count as no query and list everything. "  cafe  "
    // is trimmed and then matches "Café", so accents are ignored in the titles; "BIBLIOTHEQUE"
    // shows the same together with case. "Parc d’" shows that part of a title is enough.
    const Case cases[] = {
        {"   ", {0, 1, 2, 3, 4}},
        {"  cafe  ", {0}},
        {"CAFÉ EXEMPLE", {0}},
        {"BIBLIOTHEQUE", {1}},
        {"Parc d\u2019", {4}},
        {"تجريبي", {3}},
        {"km", {}},  // distances live in the subtitles, which are not searched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // A new host for each query, because the typed text would otherwise be added to the one
        // before.
        auto host = example_test::host(PelyxMapPanelExample());
        showResults(*host);
        host->find(ui::byLabel("Search sample places")).typeText(c.query);
        host->advance(1s);
        EXPECT_EQ(placesListed(*host), c.listed);
        // The "No results" notice has to appear exactly when the list is empty, so both directions
        // are checked at once.
        EXPECT_EQ(host->find(ui::byLabel("No results")).exists(), c.listed.empty());
    }
}

TEST(PelyxMapPanelExample, ChoosingAPlaceMarksItAndLowersThePanel) {
    auto host = example_test::host(PelyxMapPanelExample());
    showResults(*host);
    host->find(ui::byText(placeTitles[4])).tap();
    host->advance(1s);
    // At the smallest detent only the header shows; the panel stays up.
    EXPECT_TRUE(host->find(ui::byText("Nearby")).exists());
    // The rows are gone while the heading "Nearby" remains: the panel was lowered, not closed,
    // which is also why the button still offers to hide it.
    EXPECT_TRUE(placesListed(*host).empty());
    EXPECT_TRUE(host->find(ui::byLabel("Hide results")).exists());

    host->find(ui::byLabel("Expand")).tap();
    host->advance(1s);
    // The mark can only be looked for after expanding, since the lowered panel shows no rows.
    EXPECT_EQ(host->count(ui::bySymbol("checkmark")), 1u);
    EXPECT_EQ(placesListed(*host).size(), 5u);

    // A query hiding the chosen place leaves it chosen: it is marked again once shown.
    const auto field = host->find(ui::byLabel("Search sample places"));
    field.typeText("café");
    host->advance(1s);
    EXPECT_EQ(placesListed(*host), (std::vector<std::size_t>{0}));
    // The chosen place is index 4, which "café" filters out, so its mark goes with its row and
    // does not move to the place still listed.
    EXPECT_EQ(host->count(ui::bySymbol("checkmark")), 0u);
    // Four presses, one for each character of "café", empty the field. They go to the search field
    // because the typing left it in use.
    for (int i = 0; i < 4; ++i) host->pressKey(ui::KeyEquivalent::delete_);
    host->advance(1s);
    EXPECT_EQ(host->count(ui::bySymbol("checkmark")), 1u);
}

TEST(PelyxMapPanelExample, ClosingThePanelTurnsTheButtonBack) {
    auto host = example_test::host(PelyxMapPanelExample());
    showResults(*host);
    // Closes the panel from inside instead of with the button over the map. The button has to
    // follow, or the next showResults would not find its label.
    host->find(ui::byLabel("Close")).tap();
    host->advance(1s);
    EXPECT_FALSE(host->find(ui::byText("Nearby")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Show results")).exists());
    // Shown again, at the detent it was left at.
    showResults(*host);
    // Five rows mean that the panel is back at half height; at the smallest one there would be
    // none.
    EXPECT_EQ(placesListed(*host).size(), 5u);
}

TEST(PelyxMapPanelExample, TheMapControlsDriveTheDrawnMap) {
    auto host = example_test::host(PelyxMapPanelExample());
    host->find(ui::byLabel("Zoom In")).tap();
    host->find(ui::byLabel("Zoom In")).tap();
    // Two steps reach the top, as on the map controls screen.
    EXPECT_FALSE(host->find(ui::byLabel("Zoom In")).isEnabled());
    host->find(ui::byLabel(resetNorth)).tap();
    EXPECT_EQ(host->find(ui::byLabel(resetNorth)).value(), "Heading 0 degrees");
}

// The pin of a place: its button, labelled with the place's title.
ui::TestElement pin(ui::TestHost& host, const std::string& title) { return host.find(ui::byLabel(title)); }

// Reads the selection from the accessibility traits, apart from the title text, so a test can
// check that the two agree.
bool isSelected(ui::TestHost& host, const std::string& title) {
    return pin(host, title).traits().contains(ui::AccessibilityTraits::isSelected);
}

// Titles serve two lookups: by label they find the pin, selected or not; by text they find the
// title that hangs there only while the pin is selected.
constexpr const char* cafe = "Café Exemple";
constexpr const char* museum = "Musée fictif des très longs noms de lieux";

TEST(PelyxMapPinExample, SelectsOnePlaceAtATime) {
    auto host = example_test::host(PelyxMapPinExample());
    EXPECT_TRUE(isSelected(*host, cafe));
    EXPECT_TRUE(host->find(ui::byText(cafe)).exists());  // the title hangs under the selected pin
    EXPECT_FALSE(host->find(ui::byText(museum)).exists());

    // The pin is selected at the start, so this tap clears the selection and leaves no pin in its
    // place.
    pin(*host, cafe).tap();
    EXPECT_FALSE(isSelected(*host, cafe));
    EXPECT_FALSE(host->find(ui::byText(cafe)).exists());

    pin(*host, cafe).tap();
    // The café was selected again just before, so this shows a selection moving straight from one
    // pin to another.
    pin(*host, museum).tap();
    EXPECT_TRUE(isSelected(*host, museum));
    EXPECT_TRUE(host->find(ui::byText(museum)).exists());
    EXPECT_FALSE(isSelected(*host, cafe));
    EXPECT_FALSE(host->find(ui::byText(cafe)).exists());
}

TEST(PelyxMapPinExample, ShowsShortTextsAndCappedClustersThatIgnoreTaps) {
    auto host = example_test::host(PelyxMapPinExample());
    EXPECT_TRUE(host->find(ui::byText("$1.2")).exists());
    // Text is matched whole, so "$1.2" being found while "$1.2M" is not means that the pin draws
    // only the shortened text.
    EXPECT_FALSE(host->find(ui::byText("$1.2M")).exists());
    EXPECT_TRUE(host->find(ui::byText("12")).exists());
    EXPECT_TRUE(host->find(ui::byText("99+")).exists());
    // The label gives the full number, 1340, although the counts drawn on the map stop at "99+".
    const auto downtown = host->find(ui::byLabel("Downtown, Places: 1340"));
    ASSERT_TRUE(downtown.exists());
    downtown.tap();
    host->find(ui::byText("12")).tap();
    EXPECT_FALSE(downtown.traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(downtown.traits().contains(ui::AccessibilityTraits::isButton));
    // Neither cluster tap took or cleared the selection, so the café is still selected as at the
    // start.
    EXPECT_TRUE(isSelected(*host, cafe));
}

TEST(PelyxMapPinExample, PinsKeepTheirPlaceOnTheMapWhenResized) {
    // One wide and one tall size, so a pin placed by fixed points or by the wrong side would miss
    // in at least one of them.
    for (const ui::Size size : {ui::Size{900, 700}, ui::Size{500, 900}}) {
        auto host = example_test::host(PelyxMapPinExample(), {.size = size});
        const ui::Rect price = pin(*host, "Listing A-12").frame();
        // The centre of the pin is expected at a fraction of the host's size: 0.5 × 900 = 450 and
        // 0.55 × 700 = 385 in the first round, 250 and 495 in the second, within one point.
        EXPECT_NEAR(price.midX(), 0.5 * size.width, 1);
        EXPECT_NEAR(price.midY(), 0.55 * size.height, 1);
        const ui::Rect warning = pin(*host, "Road works").frame();
        EXPECT_NEAR(warning.midX(), 0.2 * size.width, 1);
        EXPECT_NEAR(warning.midY(), 0.75 * size.height, 1);
    }
}

// A screen, an act that changes what it shows, and whether it shows its initial state; both
// look only inside `screen`.
struct MapScreenCase {
    // Names the case in failure messages and also its pictures, so it has to be unique.
    std::string name;
    // Makes a new screen on each call. The tests rely on this to get two screens with separate
    // state from one case.
    std::function<ui::View()> make;
    // Must change something that showsInitialState looks at, or the check after it cannot fail for
    // a shared state.
    std::function<void(ui::TestHost&, const ui::Query& screen)> change;
    std::function<bool(ui::TestHost&, const ui::Query& screen)> showsInitialState;
};

std::vector<MapScreenCase> mapScreenCases() {
    return {
        {"compass", [] { return ui::View(PelyxCompassExample()); },
         [](ui::TestHost& host, const ui::Query& screen) { host.find(ui::byLabel(resetNorth).within(screen)).tap(); },
         [](ui::TestHost& host, const ui::Query& screen) {
             // The unindexed tap hits the large compass, so both the 315 and the 0 of this caption
             // change.
             return host.find(ui::byText(compassCaption(315, 0)).within(screen)).exists();
         }},
        {"location-button", [] { return ui::View(PelyxLocationButtonExample()); },
         [](ui::TestHost& host, const ui::Query& screen) {
             host.find(ui::byLabel("Show My Location").within(screen)).tap();
         },
         [](ui::TestHost& host, const ui::Query& screen) {
             // After the press only the button in the row keeps the label, so the count drops from
             // 2 to 1 and the message changes as well.
             return host.find(ui::byText(firstMessage).within(screen)).exists() &&
                    host.count(ui::byLabel("Show My Location").within(screen)) == 2;
         }},
        {"map-controls", [] { return ui::View(PelyxMapControlsExample()); },
         [](ui::TestHost& host, const ui::Query& screen) {
             // The turn has to come first: the rotate button is gone once the world map is
             // showing.
             host.find(ui::byLabel("Rotate the sample map").within(screen)).tap();
             host.find(ui::byLabel(worldToggle).within(screen)).tap();
         },
         [](ui::TestHost& host, const ui::Query& screen) {
             // The heading is compared with 40 because the sample map starts there; the world map
             // would read 30.
             return !host.find(ui::byLabel("Map").within(screen)).exists() &&
                    host.find(ui::byLabel(resetNorth).within(screen)).value() == "Heading 40 degrees";
         }},
        {"map-panel", [] { return ui::View(PelyxMapPanelExample()); },
         [](ui::TestHost& host, const ui::Query& screen) {
             host.find(ui::byLabel("Show results").within(screen)).tap();
         },
         [](ui::TestHost& host, const ui::Query& screen) {
             return host.find(ui::byLabel("Show results").within(screen)).exists() &&
                    !host.find(ui::byText("Nearby").within(screen)).exists();
         }},
        {"map-pin", [] { return ui::View(PelyxMapPinExample()); },
         [](ui::TestHost& host, const ui::Query& screen) { host.find(ui::byLabel("Road works").within(screen)).tap(); },
         [](ui::TestHost& host, const ui::Query& screen) {
             // Only one title hangs at a time, so selecting "Road works" shows its text and
             // removes the café's. The lookup is by text because the pin's label is there in
             // either state.
             return host.find(ui::byText(cafe).within(screen)).exists() &&
                    !host.find(ui::byText("Road works").within(screen)).exists();
         }},
    };
}

TEST(MapExamples, ScreensKeepTheirOwnStateAndStartAgainWhenShownAgain) {
    const ui::Query first = ui::byId("first");
    const ui::Query second = ui::byId("second");
    for (const auto& c : mapScreenCases()) {
        SCOPED_TRACE(c.name);
        // Two screens made alike, side by side: changing one leaves the other as it was.
        const auto pair = [&] {
            return ui::View(
                ui::HStack({c.make().accessibilityIdentifier("first"), c.make().accessibilityIdentifier("second")}));
        };
        auto host = example_test::host(pair(), {.size = {1600, 700}});
        // Ends the test here if the screen does not open in its initial state, since the checks
        // below compare against it.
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
        // The first screen is the one that was changed, so only a new start can bring it back to
        // this state.
        EXPECT_TRUE(c.showsInitialState(*host, first));
    }
}

TEST(MapExamples, DrawInLightAndDark) {
    for (const auto& c : mapScreenCases()) example_test::screenshots(c.make(), c.name);
    // The two extra pictures need a screen that has been used first, which the function passed in
    // does. Their names differ from those of the plain cases, so the pictures stay apart.
    example_test::screenshots(PelyxMapControlsExample(), "map-controls-world", {}, [](ui::TestHost& host) {
        host.find(ui::byLabel(worldToggle)).tap();
        host.advance(1s);
    });
    example_test::screenshots(PelyxMapPanelExample(), "map-panel-results", {}, [](ui::TestHost& host) {
        host.find(ui::byLabel("Show results")).tap();
        host.advance(1s);
    });
}

// The screens are listed by hand here, so one added to mapScreenCases is not walked until it is
// added here too.
TEST(MapExamples, WalkEveryControl) {
    example_test::walk(PelyxCompassExample(), {.name = "compass"});
    // The row of five always holds a locating button, whose symbol pulses while it is shown.
    example_test::walk(PelyxLocationButtonExample(), {.name = "location button", .movesForever = true});
    example_test::walk(PelyxMapControlsExample(), {.name = "map controls"});
    example_test::walk(PelyxMapPanelExample(), {.name = "map panel"});
    example_test::walk(PelyxMapPinExample(), {.name = "map pin"});
}

}  // namespace
