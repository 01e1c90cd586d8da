/*
 * Checks the descriptors of the selection controls from two sides: the code snippet they write and
 * the live preview they show. Snippet tests compare whole strings for a set of inspector values.
 * Preview tests host the preview, operate it by label as a user would, and read back values, texts
 * and frames. Through both runs one rule: a value starts from its inspector fields, held within
 * the current bound or number of options, and then belongs to the preview until those fields
 * change. The later tests look at the sample scenes around the controls and at how their totals
 * follow them.
 */
#include "PelyxStudioKit/Descriptors/Selection/SelectionDescriptors.h"

#include <chrono>

#include <gtest/gtest.h>

#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "support/DescriptorTestSupport.h"
#include "support/EnglishTextsTest.h"

namespace selection_descriptors_tests {

namespace {

using SelectionDescriptorsTests = EnglishTextsTest;
using V = InspectorValue;

using descriptor_test::editableHost;
using descriptor_test::expectSnippets;
using descriptor_test::previewHost;
using descriptor_test::valuesOf;

TEST_F(SelectionDescriptorsTests, SnippetsWriteOneKitCallWithTheArgumentsThatDiffer) {
    // A trailing closure, so it is appended after the closing parenthesis of the call. Its lookup
    // names four plans and falls back to "circle" for others.
    const std::string symbolsClosure =
        " { plan in\n    Label(plan, systemImage: [\"Starter\": \"leaf\", \"Team\": \"person.3\", "
        "\"Business\": \"briefcase\", \"Enterprise\": \"building.2\"][plan] ?? \"circle\")\n}";
    // Each row gives a name for failure messages, the builder, the variant to start from (empty
    // for the defaults), the values laid over it, and the exact snippet. Arguments left at their
    // defaults are omitted, and disabling adds a modifier on a line of its own. Values out of
    // range are brought back first: a slider value of 80 under an upper bound of 50 is written as
    // 50, and selection 6 of three plans becomes the third, "Business".
    expectSnippets({
        // Toggle
        {"toggle defaults",
         &SelectionDescriptors::toggle,
         "",
         {},
         "PelyxToggle(\"Notifications\", description: \"Alerts for new messages\", systemImage: \"bell\", isOn: "
         ".constant(true))"},
        {"toggle title only",
         &SelectionDescriptors::toggle,
         "plain",
         {},
         "PelyxToggle(\"Notifications\", isOn: .constant(true))"},
        {"toggle checkbox",
         &SelectionDescriptors::toggle,
         "checkbox",
         {},
         "PelyxToggle(\"Notifications\", description: \"Alerts for new messages\", appearance: .checkbox, isOn: "
         ".constant(true))"},
        {"toggle off, disabled, switch, escaped",
         &SelectionDescriptors::toggle,
         "off",
         {{"disabled", V::bool_(true)}, {"appearance", V::choice("switch")}, {"title", V::text("A \"b\" \\")}},
         "PelyxToggle(\"A \\\"b\\\" \\\\\", description: \"Alerts for new messages\", systemImage: \"bell\", "
         "appearance: .switch, "
         "isOn: .constant(false))\n.disabled(true)"},
        // Slider
        {"slider defaults",
         &SelectionDescriptors::slider,
         "",
         {},
         "PelyxSlider(\"Volume\", value: .constant(40), in: 0...100)"},
        {"slider stepped",
         &SelectionDescriptors::slider,
         "stepped",
         {},
         "PelyxSlider(\"Brightness\", value: .constant(60), in: 0...100, step: 10, showsBoundLabels: true, showsTicks: "
         "true)"},
        {"slider value beyond the bound",
         &SelectionDescriptors::slider,
         "",
         {{"value", V::number(80)}, {"upper", V::number(50)}},
         "PelyxSlider(\"Volume\", value: .constant(50), in: 0...50)"},
        {"slider without value, disabled",
         &SelectionDescriptors::slider,
         "bare",
         {{"disabled", V::bool_(true)}, {"step", V::choice("5")}},
         "PelyxSlider(\"Volume\", value: .constant(40), in: 0...100, step: 5, showsValue: false, showsTicks: "
         "true)\n.disabled(true)"},
        // Picker
        {"picker defaults",
         &SelectionDescriptors::picker,
         "",
         {},
         "PelyxPicker(\"Plan\", selection: .constant(\"Starter\"), options: [\"Starter\", \"Team\", \"Business\", "
         "\"Enterprise\"])"},
        {"picker symbols",
         &SelectionDescriptors::picker,
         "symbols",
         {},
         "PelyxPicker(\"Plan\", selection: .constant(\"Starter\"), options: [\"Starter\", \"Team\", \"Business\", "
         "\"Enterprise\"])" +
             symbolsClosure},
        {"picker wheel",
         &SelectionDescriptors::picker,
         "wheel",
         {},
         "PelyxPicker(\"Plan\", selection: .constant(\"Business\"), options: [\"Starter\", \"Team\", \"Business\", "
         "\"Enterprise\", "
         "\"Education\", \"Nonprofit\"], presentation: .wheel)"},
        {"picker selection beyond the options",
         &SelectionDescriptors::picker,
         "inline",
         {{"selected", V::number(6)}},
         "PelyxPicker(\"Plan\", selection: .constant(\"Business\"), options: [\"Starter\", \"Team\", \"Business\"], "
         "presentation: .inline)"},
        // Segmented control
        {"segmented defaults",
         &SelectionDescriptors::segmentedControl,
         "",
         {},
         "PelyxSegmentedControl(\"Period\", selection: .constant(\"Week\"), options: [\"Day\", \"Week\", \"Month\", "
         "\"Quarter\"]) { $0 }"},
        {"segmented menu fallback",
         &SelectionDescriptors::segmentedControl,
         "menu",
         {},
         "PelyxSegmentedControl(\"Period\", selection: .constant(\"Year\"), options: [\"Day\", \"Week\", \"Month\", "
         "\"Quarter\", \"Year\", "
         "\"Decade\", \"All\"]) { $0 }"},
        {"segmented three segments, disabled",
         &SelectionDescriptors::segmentedControl,
         "two",
         {{"maximum", V::number(3)}, {"disabled", V::bool_(true)}},
         "PelyxSegmentedControl(\"Period\", selection: .constant(\"Day\"), options: [\"Day\", \"Week\"], "
         "maximumSegments: 3) { $0 }\n"
         ".disabled(true)"},
        // Stepper
        {"stepper defaults",
         &SelectionDescriptors::stepper,
         "",
         {},
         "PelyxStepper(\"Guests\", value: .constant(2), in: 0...10)"},
        {"stepper step of 5, disabled",
         &SelectionDescriptors::stepper,
         "step",
         {{"disabled", V::bool_(true)}},
         "PelyxStepper(\"Minutes\", value: .constant(15), in: 0...60, step: 5)\n.disabled(true)"},
        {"stepper value beyond the bound",
         &SelectionDescriptors::stepper,
         "",
         {{"value", V::number(30)}, {"upper", V::number(12)}},
         "PelyxStepper(\"Guests\", value: .constant(12), in: 0...12)"},
    });
}

TEST_F(SelectionDescriptorsTests, SnippetsOfValuesWithoutTheFieldsReadTheFieldDefaults) {
    // Runs over the registered builders, so a descriptor added to that list is covered without a
    // change here.
    for (const DescriptorBuilder builder : SelectionDescriptors::builders()) {
        const ComponentDescriptor descriptor = builder();
        // With no values at all, the snippet has to fall back to the same defaults that the fields
        // declare. A default written differently in the two places shows up as two different
        // snippets.
        EXPECT_EQ(descriptor.makeSnippet()(InspectorValues({})), descriptor.makeSnippet()(descriptor.defaultValues()))
            << descriptor.id();
    }
}

// --- Previews ---------------------------------------------------------------------------------

TEST_F(SelectionDescriptorsTests, LiveValuesSurviveOtherEditsAndStartAgainFromTheirOwnFields) {
    // A row operates the control, reads it, applies one inspector edit and reads it again. When
    // before and after are equal, the edit has left the live value alone; when they differ, the
    // edit touched a field the value is built from.
    struct Case {
        const char* name;
        DescriptorBuilder builder;
        const char* control;  // spoken label of the previewed control
        // Gets the host as well as the control, because menus, key presses and single segments are
        // reached through the host.
        std::function<void(ui::TestHost&, const ui::TestElement&)> operate;
        // Held back by the host until "Apply change" is tapped, so the control can be operated
        // first.
        InspectorValueMap change;
        std::string before;  // its value after being operated
        std::string after;   // after the inspector edit
    };
    const auto press = [](ui::TestHost&, const ui::TestElement& control) { control.tap(); };
    const auto increment = [](ui::TestHost&, const ui::TestElement& control) { control.increment(); };
    // A key press goes to the focused element, so the slider has to take the focus first. One
    // press moves it from 40 to 45.
    const auto rightArrow = [](ui::TestHost& host, const ui::TestElement& control) {
        control.focus();
        host.pressKey(ui::KeyEquivalent::rightArrow);
    };
    // The menu's items are chosen through the host, so the control handed in is not used.
    const auto chooseTeam = [](ui::TestHost& host, const ui::TestElement&) {
        ui::chooseMenuItem(host, ui::byLabel("Plan"), {"Team"});
    };
    // A segment is tapped by its own label, since the control as a whole has no single place that
    // stands for "Month".
    const auto tapMonth = [](ui::TestHost& host, const ui::TestElement&) { host.find(ui::byLabel("Month")).tap(); };
    // The pairs show where the line is drawn. A new step leaves the stepper at 3, but a new value
    // of 7 replaces it. Showing symbols keeps "Team", whereas a changed number of plans starts the
    // picker again at "Starter". The slider's upper bound of 30 belongs to its value too, so 45
    // gives way to 30.
    const std::vector<Case> cases{
        {"toggle, symbol",
         &SelectionDescriptors::toggle,
         "Notifications, Alerts for new messages",
         press,
         {{"symbol", V::text("")}},
         "off",
         "off"},
        {"slider, title",
         &SelectionDescriptors::slider,
         "Volume",
         rightArrow,
         {{"showsValue", V::bool_(false)}},
         "45",
         "45"},
        {"slider, upper bound",
         &SelectionDescriptors::slider,
         "Volume",
         rightArrow,
         {{"upper", V::number(30)}},
         "45",
         "30"},
        {"stepper, step", &SelectionDescriptors::stepper, "Guests", increment, {{"step", V::number(2)}}, "3", "3"},
        {"stepper, value", &SelectionDescriptors::stepper, "Guests", increment, {{"value", V::number(7)}}, "3", "7"},
        {"picker, disabled",
         &SelectionDescriptors::picker,
         "Plan",
         chooseTeam,
         {{"symbols", V::bool_(true)}},
         "Team",
         "Team"},
        {"picker, count",
         &SelectionDescriptors::picker,
         "Plan",
         chooseTeam,
         {{"count", V::number(5)}},
         "Team",
         "Starter"},
        {"segmented, maximum",
         &SelectionDescriptors::segmentedControl,
         "Period",
         tapMonth,
         {{"maximum", V::number(6)}},
         "Month",
         "Month"},
        {"segmented, selected",
         &SelectionDescriptors::segmentedControl,
         "Period",
         tapMonth,
         {{"selected", V::number(4)}},
         "Month",
         "Quarter"},
    };
    // Segments speak no value: the selected one is the segment marked selected.
    const auto read = [](ui::TestHost& host, const char* control) {
        // Looks the control up afresh on each call, so it reads the view as it stands after the
        // latest tap or edit.
        const ui::TestElement element = host.find(ui::byLabel(control));
        // Both conditions are needed: a segmented control is a group without a value, whereas a
        // control that speaks a value is read directly, whatever its role.
        if (element.role() == ui::AccessibilityRole::group && element.value().empty()) {
            // The search is confined to buttons inside the named control, so other buttons of the
            // host, such as "Apply change", cannot be taken for segments.
            for (const ui::TestElement& segment :
                 host.findAll(ui::byRole(ui::AccessibilityRole::button).within(ui::byLabel(control))))
                if (segment.traits().contains(ui::AccessibilityTraits::isSelected)) return segment.label();
        }
        // Also the way out when no segment is selected; the result is then an empty string, which
        // fails the comparison with a name.
        return element.value();
    };
    for (const Case& c : cases) {
        // A new host for each row, so no live value carries over from one case to the next.
        auto shown = editableHost(c.builder, c.change);
        c.operate(*shown, shown->find(ui::byLabel(c.control)));
        EXPECT_EQ(read(*shown, c.control), c.before) << c.name;
        shown->find(ui::byLabel("Apply change")).tap();
        EXPECT_EQ(read(*shown, c.control), c.after) << c.name;
    }
}

TEST_F(SelectionDescriptorsTests, DisabledHeroesIgnoreInputWhileTheirScenesStillRespond) {
    struct Case {
        DescriptorBuilder builder;
        const char* hero;
        const char* sceneControl;
    };
    // Each row pairs a hero with a control that appears only in its scene. That second control
    // shows that disabling stops at the hero and does not spread to the scene around it.
    for (const Case& c : std::vector<Case>{{&SelectionDescriptors::toggle, "Notifications, Alerts for new messages",
                                            "Sounds, Play a sound for mentions"},
                                           {&SelectionDescriptors::slider, "Volume", "Speed"},
                                           {&SelectionDescriptors::picker, "Plan", "Seats"},
                                           {&SelectionDescriptors::stepper, "Guests", "Nights"}}) {
        auto shown = previewHost(c.builder, "disabled");
        EXPECT_FALSE(shown->find(ui::byLabel(c.hero)).isEnabled()) << c.hero;
        EXPECT_TRUE(shown->find(ui::byLabel(c.sceneControl)).isEnabled()) << c.sceneControl;

        // The same labels serve again in the bare form, where the hero has to remain and the
        // scene's control has to be gone.
        auto bare = previewHost(c.builder, "", {}, {.isBare = true});
        EXPECT_TRUE(bare->find(ui::byLabel(c.hero)).exists()) << c.hero;
        EXPECT_FALSE(bare->find(ui::byLabel(c.sceneControl)).exists()) << c.sceneControl;
    }
    // Handled apart from the table because its segments are separate elements: "Week" is checked
    // in place of the whole control, and a text stands in for the scene's control.
    auto segmented = previewHost(&SelectionDescriptors::segmentedControl, "disabled");
    EXPECT_FALSE(segmented->find(ui::byLabel("Week")).isEnabled());
    auto bareSegmented = previewHost(&SelectionDescriptors::segmentedControl, "", {}, {.isBare = true});
    EXPECT_FALSE(bareSegmented->find(ui::byText("Boardings \u00b7 Week")).exists());
}

TEST_F(SelectionDescriptorsTests, SliderStartsWithinItsBoundAndStepsOnlyWhenAStepIsChosen) {
    // The starting value lies above the bound, so the preview has to open at 50 and not at 80.
    auto clamped = previewHost(&SelectionDescriptors::slider, "", {{"value", V::number(80)}, {"upper", V::number(50)}});
    const ui::TestElement volume = clamped->find(ui::byLabel("Volume"));
    EXPECT_EQ(volume.value(), "50");
    // An increment at the bound has nowhere to go; a slider that still ran to 100 would show a
    // higher value here.
    volume.increment();
    EXPECT_EQ(clamped->find(ui::byLabel("Volume")).value(), "50") << "the upper bound is the inspector's";

    auto stepped = previewHost(&SelectionDescriptors::slider, "stepped");
    // This variant starts at 60 with a step of 10, so one increment gives exactly 70.
    stepped->find(ui::byLabel("Brightness")).increment();
    EXPECT_EQ(stepped->find(ui::byLabel("Brightness")).value(), "70");
    EXPECT_TRUE(stepped->find(ui::byText("100")).exists()) << "bound labels";
    // The scene's own speed slider reads in multiples.
    auto scene = previewHost(&SelectionDescriptors::slider);
    // The speed is read as a multiple with a times sign, both in the spoken value and in the two
    // bound labels, 0.5 and 2.
    EXPECT_EQ(scene->find(ui::byLabel("Speed")).value(), "1.25\u00d7");
    EXPECT_TRUE(scene->find(ui::byText("0.5\u00d7")).exists());
    EXPECT_TRUE(scene->find(ui::byText("2\u00d7")).exists());
}

TEST_F(SelectionDescriptorsTests, PickerOffersTheSamplePlansAndItsSceneOnlyForAMenu) {
    // Selection 6 with only three plans falls on the last one, the same rule that the snippets
    // follow.
    auto menu = previewHost(&SelectionDescriptors::picker, "", {{"count", V::number(3)}, {"selected", V::number(6)}});
    EXPECT_EQ(menu->find(ui::byLabel("Plan")).value(), "Business");
    // The menu has to be open before its items can be listed.
    menu->find(ui::byLabel("Plan")).tap();
    EXPECT_EQ(ui::openMenuItems(*menu), (std::vector<std::string>{"Starter", "Team", "Business"}));
    EXPECT_TRUE(menu->find(ui::byText("Changes apply at the next renewal, on 1 January.")).exists());

    auto inlined = previewHost(&SelectionDescriptors::picker, "inline", {{"symbols", V::bool_(true)}});
    // "person.3" is the symbol of the plan "Team". It can be seen without opening anything,
    // because the inline form lays its options out in the view.
    EXPECT_TRUE(inlined->find(ui::bySymbol("person.3")).exists());
    // The rows and the footnote of the settings scene belong to the menu form; inline and wheel
    // pickers are shown without them.
    EXPECT_FALSE(inlined->find(ui::byLabel("Seats")).exists());
    EXPECT_FALSE(inlined->find(ui::byText("Changes apply at the next renewal, on 1 January.")).exists());

    auto wheel = previewHost(&SelectionDescriptors::picker, "wheel");
    // The wheel variant starts on the third plan, so its value also shows that the selection
    // reaches this presentation.
    EXPECT_EQ(wheel->find(ui::byLabel("Plan")).value(), "Business");
    EXPECT_FALSE(wheel->find(ui::byLabel("Billing")).exists());
}

TEST_F(SelectionDescriptorsTests, SettingsScenesLineTheirRowsUp) {
    // The toggles start on the card's leading edge, whatever their texts' lengths.
    auto toggles = previewHost(&SelectionDescriptors::toggle, "checkbox");
    // The hero's edge is the reference for the other rows. The checkbox variant is used, and each
    // label joins title and description, as the control speaks them.
    const double leading = toggles->find(ui::byLabel("Notifications, Alerts for new messages")).frame().minX();
    for (const char* row : {"Weekly summary, Every Monday at 8:00", "Sounds, Play a sound for mentions"})
        EXPECT_DOUBLE_EQ(toggles->find(ui::byLabel(row)).frame().minX(), leading) << row;

    // Each pop-up ends on the card's trailing edge, its title on the leading one.
    auto pickers = previewHost(&SelectionDescriptors::picker);
    // Looking up by label finds the pop-up, while looking up by text finds the title beside it.
    // The two therefore have different frames although both say "Plan".
    const ui::Rect plan = pickers->find(ui::byLabel("Plan")).frame();
    for (const char* row : {"Billing", "Seats"}) {
        EXPECT_DOUBLE_EQ(pickers->find(ui::byLabel(row)).frame().maxX(), plan.maxX()) << row;
        EXPECT_DOUBLE_EQ(pickers->find(ui::byText(row)).frame().minX(),
                         pickers->find(ui::byText("Plan")).frame().minX())
            << row;
    }
    // Without this check the alignment could hold even if the title and the pop-up overlapped: the
    // pop-up has to begin to the right of where the title ends.
    EXPECT_GT(plan.minX(), pickers->find(ui::byText("Plan")).frame().maxX());
}

TEST_F(SelectionDescriptorsTests, SegmentedSceneSummarisesThePeriodPickedInThePreview) {
    auto shown = previewHost(&SelectionDescriptors::segmentedControl, "menu");
    // The closed menu shows the choice the variant starts with, before anything has been picked.
    EXPECT_EQ(shown->find(ui::byLabel("Period")).value(), "Year");
    EXPECT_FALSE(shown->find(ui::byLabel("Decade")).exists()) << "seven periods over five segments fall back to a menu";
    // The choice is made in the preview itself, not in the inspector, so the checks below show
    // that the scene follows the live value.
    ui::chooseMenuItem(*shown, ui::byLabel("Period"), {"Decade"});
    shown->advance(std::chrono::seconds(1));  // the total counts up to the decade's
    // The expected text is built with the number formatter instead of being written out, so the
    // test does not depend on how the current locale abbreviates 4,380,000. At most three
    // significant digits leave 4.38 of a million.
    EXPECT_TRUE(shown
                    ->find(ui::byText(fnd::NumberFormat::number()
                                          .notation(fnd::NumberFormat::Notation::compactName)
                                          .significantDigits(1, 3)
                                          .format(std::int64_t{4380000})))
                    .exists());
    // The caption has to change together with the total, so both name the same period.
    EXPECT_TRUE(shown->find(ui::byText("Boardings \u00b7 Decade")).exists());
    EXPECT_TRUE(shown->find(ui::bySymbol("arrow.up.right")).exists());

    // Selections count from 1, so 3 is "Month". Its trend points down where the decade's points
    // up, which covers both directions of the arrow.
    auto month = previewHost(&SelectionDescriptors::segmentedControl, "", {{"selected", V::number(3)}});
    EXPECT_TRUE(month->find(ui::bySymbol("arrow.down.right")).exists());
    // The trend is given as a fraction: 0.006 with one decimal is formatted as 0.6 percent.
    EXPECT_TRUE(month->find(ui::byText(fnd::NumberFormat::percent().fractionLength(1).format(0.006))).exists());
}

TEST_F(SelectionDescriptorsTests, StepperSceneTotalsTheStay) {
    // Formats amounts as whole Canadian dollars through the formatter, so symbol and grouping
    // follow the locale in use.
    const auto price = [](std::int64_t amount) {
        return fnd::NumberFormat::currency("CAD").fractionLength(0).format(amount);
    };
    auto shown = previewHost(&SelectionDescriptors::stepper, "bound");
    EXPECT_EQ(shown->find(ui::byLabel("Guests")).value(), "10");
    // 552 is the total before any room is added. Each further room adds the same amount: 2 × 552 =
    // 1104 and 3 × 552 = 1656.
    EXPECT_TRUE(shown->find(ui::byText(price(552))).exists());
    shown->find(ui::byLabel("Rooms")).increment();
    EXPECT_TRUE(shown->find(ui::byText(price(1104))).exists()) << "a step shows its total at once";
    // The same tap inside an animation. No time has passed yet, so the old total must still be on
    // screen; jumping straight to 1656 would fail here.
    ui::withAnimation(ui::Animation::easeInOut(), [&] { shown->find(ui::byLabel("Rooms")).increment(); });
    EXPECT_TRUE(shown->find(ui::byText(price(1104))).exists()) << "an animated change counts from the amount shown";
    // Time moves only when the test advances it. After 100 milliseconds the count has to be under
    // way, with neither the old nor the new total showing.
    shown->advance(std::chrono::milliseconds(100));
    EXPECT_FALSE(shown->find(ui::byText(price(1104))).exists() || shown->find(ui::byText(price(1656))).exists())
        << "through the amounts between";
    // One more second is enough for the count to finish and settle on the exact total.
    shown->advance(std::chrono::seconds(1));
    EXPECT_TRUE(shown->find(ui::byText(price(1656))).exists());
    // This variant starts the guests at their upper bound of 10, so an increment must leave the
    // value as it is.
    shown->find(ui::byLabel("Guests")).increment();
    EXPECT_EQ(shown->find(ui::byLabel("Guests")).value(), "10") << "held at the upper bound";

    // A second host with Reduce Motion set in its environment; variant and starting total are the
    // same as above.
    auto still = descriptor_test::previewHost(&SelectionDescriptors::stepper, "bound", {},
                                              {.size = {800, 800}, .environment = [](ui::EnvironmentValues& values) {
                                                   values.set<ui::ReduceMotionKey>(true);
                                               }});
    // Animated exactly as before, but time is not advanced, so the new total can be there only if
    // counting was skipped.
    ui::withAnimation(ui::Animation::easeInOut(), [&] { still->find(ui::byLabel("Rooms")).increment(); });
    EXPECT_TRUE(still->find(ui::byText(price(1104))).exists()) << "at once under Reduce Motion";
}

}  // namespace

}  // namespace selection_descriptors_tests
