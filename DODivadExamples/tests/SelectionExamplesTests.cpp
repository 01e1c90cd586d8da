// The picker, segmented control, slider, stepper and toggle examples, driven as a person would.

#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadExamples/PelyxPickerExample.h"
#include "DODivadExamples/PelyxSegmentedControlExample.h"
#include "DODivadExamples/PelyxSliderExample.h"
#include "DODivadExamples/PelyxStepperExample.h"
#include "DODivadExamples/PelyxToggleExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Text.h"

namespace {

bool showsText(ui::TestHost& host, const std::string& text) { return host.find(ui::byText(text)).exists(); }

// Used with within() to look for an option inside an open menu, so that an element of the same
// label elsewhere on the screen is not tapped by mistake. Finding no such element means that no
// menu is open.
const ui::Query aMenu = ui::byRole(ui::AccessibilityRole::menu);

// The element labelled `title` in the given role: a control's title may also name an option
// of another control ("Day" is a period and the weekday menu).
ui::TestElement control(ui::TestHost& host, const std::string& title, ui::AccessibilityRole role) {
    const ui::Query query = ui::byLabel(title);
    const std::size_t count = host.count(query);
    // Several elements may share the label, so they are tried in turn and the first one with the
    // wanted role is returned.
    for (std::size_t index = 0; index < count; ++index)
        if (host.find(query, index).role() == role) return host.find(query, index);
    // With no match in the wanted role, the plain label lookup is returned, whose role may differ.
    // isMenu() relies on this, so a caller that needs the role has to check it.
    return host.find(query);
}

void choose(ui::TestHost& host, const std::string& title, const std::string& option) {
    // The first tap opens the menu and the second picks from it, so the order matters: before the
    // menu is open its options cannot be found within aMenu.
    control(host, title, ui::AccessibilityRole::popUpButton).tap();
    host.find(ui::byLabel(option).within(aMenu)).tap();
}

// --- Picker ------------------------------------------------------------------------------------

TEST(PickerExample, OpensWithItsInitialChoicesAndALockedRegion) {
    auto host = example_test::host(PelyxPickerExample());
    EXPECT_EQ(host->find(ui::byLabel("Plan")).value(), "Starter");
    EXPECT_TRUE(host->find(ui::bySymbol("leaf")).exists());
    EXPECT_EQ(host->find(ui::byLabel("Currency")).value(), "CAD");
    EXPECT_EQ(host->find(ui::byLabel("Reminder hour")).value(), "09:00");
    EXPECT_TRUE(host->find(ui::byLabel("Normal")).traits().contains(ui::AccessibilityTraits::isSelected));

    ui::TestElement region = host->find(ui::byLabel("Region"));
    EXPECT_EQ(region.value(), "Canada");
    EXPECT_FALSE(region.isEnabled());
    // The tap is sent even though the picker is disabled; the proof that it had no effect is that
    // no menu is there afterwards.
    region.tap();
    EXPECT_FALSE(host->find(aMenu).exists()) << "a disabled picker opens nothing";
}

TEST(PickerExample, TheReminderHoursRunFromSixToTwentyTwo) {
    auto host = example_test::host(PelyxPickerExample());
    host->find(ui::byLabel("Reminder hour")).tap();
    const std::vector<ui::TestElement> hours = host->findAll(ui::byRole(ui::AccessibilityRole::menuItem).within(aMenu));
    // Both ends count: 22 - 6 + 1 = 17 hours. This is an assertion because front() and back()
    // below need a list that is not empty.
    ASSERT_EQ(hours.size(), 17u);
    EXPECT_EQ(hours.front().label(), "06:00");
    EXPECT_EQ(hours.back().label(), "22:00");
    host->find(ui::byLabel("18:00").within(aMenu)).tap();
    EXPECT_EQ(host->find(ui::byLabel("Reminder hour")).value(), "18:00");
}

TEST(PickerExample, PlansCurrenciesAndPrioritiesCanBeChosen) {
    auto host = example_test::host(PelyxPickerExample());
    choose(*host, "Plan", "Enterprise with a long name");
    EXPECT_EQ(host->find(ui::byLabel("Plan")).value(), "Enterprise with a long name");
    EXPECT_TRUE(host->find(ui::bySymbol("building.2")).exists());
    choose(*host, "Currency", "JPY");
    EXPECT_EQ(host->find(ui::byLabel("Currency")).value(), "JPY");
    // Priorities are tapped directly, with no menu to open first. Choosing one must also clear the
    // one selected before it, hence the check on both.
    host->find(ui::byLabel("High")).tap();
    EXPECT_TRUE(host->find(ui::byLabel("High")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(host->find(ui::byLabel("Normal")).traits().contains(ui::AccessibilityTraits::isSelected));
}

// --- Segmented control -------------------------------------------------------------------------

bool isMenu(ui::TestHost& host, const std::string& title) {
    // True only if control() found a pop-up button of that title. When the choice is laid out as
    // segments, control() falls back to another element and the comparison turns false.
    return control(host, title, ui::AccessibilityRole::popUpButton).role() == ui::AccessibilityRole::popUpButton;
}

TEST(SegmentedControlExample, TheLineBelowNamesTheChosenMode) {
    auto host = example_test::host(PelyxSegmentedControlExample());
    EXPECT_TRUE(showsText(*host, "Showing: List"));
    host->find(ui::byLabel("Grid")).tap();
    EXPECT_TRUE(showsText(*host, "Showing: Grid"));
    EXPECT_TRUE(host->find(ui::byLabel("Grid")).traits().contains(ui::AccessibilityTraits::isSelected));
    host->find(ui::byLabel("Map")).tap();
    EXPECT_TRUE(showsText(*host, "Showing: Map"));
}

TEST(SegmentedControlExample, SevenWeekdaysAlwaysMakeAMenu) {
    // The window is wider than the 1000 points at which the long scopes keep their segments, so
    // lack of room is not what makes the weekdays a menu.
    auto host = example_test::host(PelyxSegmentedControlExample(), {.size = {1400, 800}});
    ASSERT_TRUE(isMenu(*host, "Day"));
    // Looked up by role, because "Day" is also the label of a period.
    EXPECT_EQ(control(*host, "Day", ui::AccessibilityRole::popUpButton).value(), "Mon");
    choose(*host, "Day", "Fri");
    EXPECT_EQ(control(*host, "Day", ui::AccessibilityRole::popUpButton).value(), "Fri");
}

TEST(SegmentedControlExample, TheLockedChoiceStaysOn) {
    auto host = example_test::host(PelyxSegmentedControlExample());
    // The lookups by label below are unambiguous only while a single element is called "Off", so
    // that is asserted first.
    ASSERT_EQ(host->count(ui::byLabel("Off")), 1u);
    EXPECT_FALSE(host->find(ui::byLabel("Off")).isEnabled());
    host->find(ui::byLabel("Off")).tap();
    EXPECT_TRUE(host->find(ui::byLabel("On")).traits().contains(ui::AccessibilityTraits::isSelected));
}

TEST(SegmentedControlExample, LongScopesBecomeAMenuInANarrowWindowWhilePeriodsKeepTheirSegments) {
    auto wide = example_test::host(PelyxSegmentedControlExample(), {.size = {1000, 800}});
    EXPECT_FALSE(isMenu(*wide, "Scope"));
    // The option is tapped without opening anything, which works because at this width the scopes
    // lie on the screen as segments.
    wide->find(ui::byLabel("Only what I was mentioned in")).tap();
    EXPECT_TRUE(
        wide->find(ui::byLabel("Only what I was mentioned in")).traits().contains(ui::AccessibilityTraits::isSelected));

    // A new host starts from the initial scope, so the choice made in the wide window must not
    // show here. At 420 points the scopes fold into a menu while the periods still do not.
    auto narrow = example_test::host(PelyxSegmentedControlExample(), {.size = {420, 800}});
    EXPECT_TRUE(isMenu(*narrow, "Scope"));
    EXPECT_EQ(narrow->find(ui::byLabel("Scope")).value(), "Everything that happened");
    EXPECT_FALSE(isMenu(*narrow, "Period"));
    EXPECT_TRUE(narrow->find(ui::byLabel("Week")).traits().contains(ui::AccessibilityTraits::isSelected));
}

// --- Slider ------------------------------------------------------------------------------------

ui::TestElement slider(ui::TestHost& host, const std::string& title) {
    // For acting on a slider or asking whether it is enabled; sliderValue() and sliderFrame() read
    // from it instead and look at sliders alone.
    return control(host, title, ui::AccessibilityRole::slider);
}

std::string sliderValue(ui::TestHost& host, const std::string& title) {
    // Only sliders are searched and the label must match exactly. A missing slider yields a text
    // naming it, so the failed comparison in the test says which title was not found.
    for (const ui::TestElement& element : host.findAll(ui::byRole(ui::AccessibilityRole::slider)))
        if (element.label() == title) return element.value();
    return "(no slider " + title + ")";
}

// Presses the slider's thumb area, moves it, and returns to let the caller look before release.
void pressAndMove(ui::TestHost& host, const ui::Rect& frame, double by) {
    // The press lands in the middle of the frame whatever the slider's value is. For a frame 200
    // wide at x = 0 and a distance of 60, the pointer goes down at 100 and moves to 130 and then
    // 160. It stays down until release() is called.
    const ui::Point start{frame.x() + frame.width() / 2, frame.y() + frame.height() / 2};
    host.sendPointer({.kind = ui::PointerEvent::Kind::down, .location = start});
    host.sendPointer({.kind = ui::PointerEvent::Kind::moved, .location = {start.x + by / 2, start.y}});
    host.sendPointer({.kind = ui::PointerEvent::Kind::moved, .location = {start.x + by, start.y}});
}

void release(ui::TestHost& host, const ui::Rect& frame, double by) {
    // Takes the same frame and distance as pressAndMove(), so the pointer goes up exactly where
    // its last move ended.
    host.sendPointer({.kind = ui::PointerEvent::Kind::up,
                      .location = {frame.x() + frame.width() / 2 + by, frame.y() + frame.height() / 2}});
}

ui::Rect sliderFrame(ui::TestHost& host, const std::string& title) {
    // A title that no slider has gives a default rectangle and no failure here, so a misspelt
    // title shows up only in the checks that follow the drag.
    for (const ui::TestElement& element : host.findAll(ui::byRole(ui::AccessibilityRole::slider)))
        if (element.label() == title) return element.frame();
    return {};
}

TEST(SliderExample, OpensWithFormattedValuesAndTheBudgetsBounds) {
    auto host = example_test::host(PelyxSliderExample());
    EXPECT_EQ(sliderValue(*host, "Brightness"), "60%");
    EXPECT_EQ(sliderValue(*host, "Temperature"), "21.0°C");
    EXPECT_EQ(sliderValue(*host, "Monthly budget"), "CA$1,500");
    EXPECT_EQ(sliderValue(*host, "Locked by policy"), "0.3");
    // Both ends of the temperature and of the budget are written out on the screen, formatted like
    // the values themselves.
    for (const char* bound : {"16.0°C", "28.0°C", "CA$0", "CA$5,000"}) EXPECT_TRUE(showsText(*host, bound)) << bound;
    EXPECT_FALSE(showsText(*host, "0%")) << "the brightness showsText no bounds";
    EXPECT_TRUE(showsText(*host, "Released"));
}

TEST(SliderExample, DraggingTheBudgetShowsAdjustingUntilReleaseAndOtherSlidersDoNot) {
    auto host = example_test::host(PelyxSliderExample());
    // The frame is read once, before the drag, and used for both halves of it, so press and
    // release agree on where the pointer is.
    const ui::Rect budget = sliderFrame(*host, "Monthly budget");
    pressAndMove(*host, budget, 60);
    // Checked while the pointer is still down; this is why the drag is split into two helpers.
    EXPECT_TRUE(showsText(*host, "Adjusting\u2026"));
    release(*host, budget, 60);
    EXPECT_TRUE(showsText(*host, "Released"));
    const std::string moved = sliderValue(*host, "Monthly budget");
    EXPECT_NE(moved, "CA$1,500");
    // The pattern asks for four digits ending in 00 or 50, with or without a comma: CA$1,750 and
    // CA$2,000 match, CA$1,730 does not.
    EXPECT_TRUE(std::regex_match(moved, std::regex(R"(CA\$\d,?\d(00|50))"))) << moved << " lies on the 250 grid";

    const ui::Rect brightness = sliderFrame(*host, "Brightness");
    pressAndMove(*host, brightness, 37);
    // Also checked in the middle of a drag, where the budget's slider would have changed the line
    // to the adjusting text.
    EXPECT_TRUE(showsText(*host, "Released")) << "only the budget reports its drag";
    release(*host, brightness, 37);
    const std::string percent = sliderValue(*host, "Brightness");
    EXPECT_NE(percent, "60%");
    // regex_match has to cover the whole string, so a value with decimals such as 61.5% would
    // fail.
    EXPECT_TRUE(std::regex_match(percent, std::regex(R"(\d{1,3}%)"))) << percent;
}

TEST(SliderExample, TheTemperatureMovesInHalfDegreesWithinItsBounds) {
    auto host = example_test::host(PelyxSliderExample());
    slider(*host, "Temperature").increment();
    EXPECT_EQ(sliderValue(*host, "Temperature"), "21.5°C");
    // From 21.5 to 28.0 takes 13 half degrees, so the other 17 calls push against the upper bound
    // and must change nothing.
    for (int i = 0; i < 30; ++i) slider(*host, "Temperature").increment();
    EXPECT_EQ(sliderValue(*host, "Temperature"), "28.0°C");
    // The way down from 28.0 to 16.0 takes 24 steps, which leaves 6 calls at the lower bound.
    for (int i = 0; i < 30; ++i) slider(*host, "Temperature").decrement();
    EXPECT_EQ(sliderValue(*host, "Temperature"), "16.0°C");
}

TEST(SliderExample, TheLockedSliderCannotBeMoved) {
    auto host = example_test::host(PelyxSliderExample());
    EXPECT_FALSE(slider(*host, "Locked by policy").isEnabled());
    const ui::Rect locked = sliderFrame(*host, "Locked by policy");
    // Being marked as disabled is not enough: a full press, drag and release must leave the value
    // where it was too.
    pressAndMove(*host, locked, 80);
    release(*host, locked, 80);
    EXPECT_EQ(sliderValue(*host, "Locked by policy"), "0.3");
}

// --- Stepper -----------------------------------------------------------------------------------

void step(ui::TestHost& host, const std::string& title, int times) {
    // The sign of times gives the direction and its size the number of steps; 0 does nothing. The
    // element is looked up again before each step, so no step acts on one found before the last
    // change.
    for (int i = 0; i < std::abs(times); ++i) {
        if (times > 0)
            host.find(ui::byLabel(title)).increment();
        else
            host.find(ui::byLabel(title)).decrement();
    }
}

std::string shown(ui::TestHost& host, const std::string& title) { return host.find(ui::byLabel(title)).value(); }

// The stops lie 75 apart from 50: 50, 125, 200, 275, 350. The start at 100 is between two of them,
// so the first step goes to the next stop, 125, and not to 175. Three more steps reach 350, and
// the one after would be 425 but is cut to the bound of 400, where a further step has no effect.
TEST(StepperExample, TheZoomStartsOffItsGridAndStopsAtItsUpperBound) {
    auto up = example_test::host(PelyxStepperExample());
    EXPECT_EQ(shown(*up, "Zoom"), "100%");
    step(*up, "Zoom", 1);
    EXPECT_EQ(shown(*up, "Zoom"), "125%");
    step(*up, "Zoom", 3);
    EXPECT_EQ(shown(*up, "Zoom"), "350%");
    step(*up, "Zoom", 1);
    EXPECT_EQ(shown(*up, "Zoom"), "400%");
    step(*up, "Zoom", 1);
    EXPECT_EQ(shown(*up, "Zoom"), "400%");

    // A second host is needed because the first has left its starting value. Down from 100 the
    // next stop is 50, not 100 - 75 = 25.
    auto down = example_test::host(PelyxStepperExample());
    step(*down, "Zoom", -1);
    EXPECT_EQ(shown(*down, "Zoom"), "50%");
}

TEST(StepperExample, TheDoseReachesExactlyItsUpperBoundInQuarters) {
    auto host = example_test::host(PelyxStepperExample());
    EXPECT_EQ(shown(*host, "Dose"), "0.50 mg");
    // Two quarters lead from 0.50 to 0.00, and the other three steps must not go below it.
    step(*host, "Dose", -5);
    EXPECT_EQ(shown(*host, "Dose"), "0.00 mg");
    // Ten quarters from 0.00 make exactly 2.50, so the bound itself is reached and not just
    // approached; the step after it is refused.
    step(*host, "Dose", 10);
    EXPECT_EQ(shown(*host, "Dose"), "2.50 mg");
    step(*host, "Dose", 1);
    EXPECT_EQ(shown(*host, "Dose"), "2.50 mg");
}

TEST(StepperExample, GuestsStayBetweenOneAndTwelveAndTheSeatsAreFixed) {
    auto host = example_test::host(PelyxStepperExample());
    EXPECT_EQ(shown(*host, "Guests"), "2");
    // 2 - 3 would be -1 and, further down, 1 + 15 would be 16; the results are held at 1 and 12.
    step(*host, "Guests", -3);
    EXPECT_EQ(shown(*host, "Guests"), "1");
    step(*host, "Guests", 15);
    EXPECT_EQ(shown(*host, "Guests"), "12");

    EXPECT_EQ(shown(*host, "Seats (fixed by your plan)"), "3");
    EXPECT_FALSE(host->find(ui::byLabel("Seats (fixed by your plan)")).isEnabled());
    // The step is attempted on the disabled control as well, since its value must hold even when
    // an increment is sent.
    step(*host, "Seats (fixed by your plan)", 1);
    EXPECT_EQ(shown(*host, "Seats (fixed by your plan)"), "3");
}

// --- Toggle ------------------------------------------------------------------------------------

ui::TestElement toggle(ui::TestHost& host, const std::string& title) {
    // rfind(title, 0) == 0 tests whether the label starts with the title, so a toggle whose label
    // runs on after its title is still found. The first match wins, so no title passed here should
    // be the beginning of another toggle's label.
    for (const ui::TestElement& element : host.findAll(ui::byRole(ui::AccessibilityRole::toggle)))
        if (element.label().rfind(title, 0) == 0) return element;
    // Reached when no toggle's label starts with the title; this lookup takes an element of any
    // role.
    return host.find(ui::byLabel(title));
}

TEST(ToggleExample, NotificationsStartOnAndTheManagedSettingCannotBeSwitched) {
    auto host = example_test::host(PelyxToggleExample());
    EXPECT_EQ(toggle(*host, "Notifications").value(), "on");
    for (const char* title : {"Weekly summary", "Share usage statistics", "I accept the terms"})
        EXPECT_EQ(toggle(*host, title).value(), "off") << title;
    EXPECT_TRUE(showsText(*host, "Managed by your organisation."));
    EXPECT_TRUE(host->find(ui::bySymbol("envelope")).exists());

    EXPECT_FALSE(toggle(*host, "Share usage statistics").isEnabled());
    // The managed setting gets a real tap, and its value is read again to show that it stayed off.
    toggle(*host, "Share usage statistics").tap();
    EXPECT_EQ(toggle(*host, "Share usage statistics").value(), "off");

    // Both toggles are tapped before either is read, so a change that undid or overwrote the other
    // would show.
    toggle(*host, "I accept the terms").tap();
    toggle(*host, "Notifications").tap();
    EXPECT_EQ(toggle(*host, "I accept the terms").value(), "on");
    EXPECT_EQ(toggle(*host, "Notifications").value(), "off");
}

// --- Shared checks -----------------------------------------------------------------------------

// Each screen, made anew, starts from its initial state, and two screens never share a change.
using example_test::IndependenceCase;

// In each row the change must alter the very thing that the last function reads, or
// expectIndependent() stops at its check that the change took effect. The picker's row, for
// instance, moves the currency from CAD to EUR and then asks whether it is still CAD. A new screen
// joins the check by adding a row.
const IndependenceCase selectionIndependenceCases[] = {
    {"Picker", [] { return ui::View(PelyxPickerExample()); },
     [](ui::TestHost& host) { choose(host, "Currency", "EUR"); },
     [](ui::TestHost& host) { return host.find(ui::byLabel("Currency")).value() == "CAD"; }},
    {"SegmentedControl", [] { return ui::View(PelyxSegmentedControlExample()); },
     [](ui::TestHost& host) { host.find(ui::byLabel("Grid")).tap(); },
     [](ui::TestHost& host) { return showsText(host, "Showing: List"); }},
    {"Slider", [] { return ui::View(PelyxSliderExample()); },
     [](ui::TestHost& host) { slider(host, "Temperature").increment(); },
     [](ui::TestHost& host) { return sliderValue(host, "Temperature") == "21.0°C"; }},
    {"Stepper", [] { return ui::View(PelyxStepperExample()); }, [](ui::TestHost& host) { step(host, "Guests", 1); },
     [](ui::TestHost& host) { return shown(host, "Guests") == "2"; }},
    {"Toggle", [] { return ui::View(PelyxToggleExample()); },
     [](ui::TestHost& host) { toggle(host, "Notifications").tap(); },
     [](ui::TestHost& host) { return toggle(host, "Notifications").value() == "on"; }},
};

// Adds nothing of its own; TEST_P needs a fixture class that carries the parameter type.
class SelectionExampleIndependence : public ::testing::TestWithParam<IndependenceCase> {};

TEST_P(SelectionExampleIndependence, ScreensKeepTheirOwnStateAndStartAfreshWhenShownAgain) {
    example_test::expectIndependent(GetParam());
}

// The case's name becomes the end of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants no duplicates, hence "SegmentedControl" in one word.
INSTANTIATE_TEST_SUITE_P(Screens, SelectionExampleIndependence, ::testing::ValuesIn(selectionIndependenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen as a window shows it, over the window's background.
ui::View inSelectionWindow(const ui::View& screen) { return screen.background(ui::Color::windowBackground); }

// Each call writes a light and a dark picture under its name, so the six names must differ. The
// segmented control is drawn twice, the second time at the 420 points where its scopes turn into a
// menu.
TEST(SelectionExampleScreenshots, LightAndDark) {
    example_test::screenshots(inSelectionWindow(PelyxPickerExample()), "picker", {.size = {600, 480}});
    example_test::screenshots(inSelectionWindow(PelyxSegmentedControlExample()), "segmented-control",
                              {.size = {900, 560}});
    example_test::screenshots(inSelectionWindow(PelyxSegmentedControlExample()), "segmented-control-narrow",
                              {.size = {420, 560}});
    example_test::screenshots(inSelectionWindow(PelyxSliderExample()), "slider", {.size = {600, 520}});
    example_test::screenshots(inSelectionWindow(PelyxStepperExample()), "stepper", {.size = {600, 360}});
    example_test::screenshots(inSelectionWindow(PelyxToggleExample()), "toggle", {.size = {600, 420}});
}

// Only the name is set, so these walks run with the defaults of WalkOptions: a light window of 900
// by 700, two levels deep, with the comparison against a whole evaluation switched on.
TEST(SelectionExampleWalks, EveryControlCanBeUsed) {
    example_test::walk(PelyxPickerExample(), {.name = "picker"});
    example_test::walk(PelyxSegmentedControlExample(), {.name = "segmented control"});
    example_test::walk(PelyxSliderExample(), {.name = "slider"});
    example_test::walk(PelyxStepperExample(), {.name = "stepper"});
    example_test::walk(PelyxToggleExample(), {.name = "toggle"});
}

}  // namespace
