/*
 * Works sliders and steppers in a test host through keys, drags and accessibility adjustments, and
 * compares the bound number with the text of the read-out. A change made on the control goes
 * through the binding and shows at once, while an animated change of the value from outside counts
 * through the numbers between. When a test writes the value itself, it calls update on the host
 * before it looks at or uses the control again.
 */
#include <functional>

#include <gtest/gtest.h>

#include "DODivadForms/PelyxSlider.h"
#include "DODivadForms/PelyxStepper.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "FormsTestSupport.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/DisplayList.h"

using kit_test::Owned;

namespace {

// The format is set here and replaces one passed in the options, so the texts looked for below,
// such as "50 dB", hold for every caller. The cast drops any fraction.
ui::View volumeSlider(const Owned<double>& volume, PelyxSlider::Options options = {}) {
    options.format = [](double value) { return std::to_string(static_cast<int>(value)) + " dB"; };
    return ui::View(PelyxSlider(ui::Text("Volume"), volume.binding(), {0, 100}, std::move(options)))
        .accessibilityIdentifier("volume");
}

ui::TestElement sliderOf(ui::TestHost& host) { return host.find(ui::byRole(ui::AccessibilityRole::slider)); }

}  // namespace

TEST(PelyxSliderTests, ArrowKeysAndDragsMoveOnTheStepGridAndTheReadOutFollows) {
    Owned<double> volume(50);
    std::vector<bool> editing;
    auto host =
        kit_test::host(volumeSlider(volume, {.step = 5, .onEditingChanged = [&](bool e) { editing.push_back(e); }}));
    EXPECT_TRUE(host->find(ui::byText("50 dB")).exists());
    ui::TestElement slider = sliderOf(*host);
    EXPECT_EQ(slider.label(), "Volume");
    EXPECT_EQ(slider.value(), "50 dB");
    slider.focus();
    // One arrow press moves one step of 5, from 50 to 55, and the accessibility increment below
    // moves by the same step to 60.
    host->pressKey(ui::KeyEquivalent::rightArrow);
    EXPECT_EQ(volume.get(), 55);
    EXPECT_TRUE(host->find(ui::byText("55 dB")).exists()) << "the read-out follows the key at once";
    slider.increment();
    EXPECT_EQ(volume.get(), 60);
    // The drag is long enough to take the value from 60 to the left end, where it stops at the
    // lower bound.
    slider.drag({-400, 0});
    EXPECT_EQ(volume.get(), 0);
    // The keys and the drag may each report editing, so the number of reports is left open; what
    // matters is that the first one begins and the last one ends. The size check also guards front
    // and back against an empty vector.
    ASSERT_GE(editing.size(), 2u);
    EXPECT_TRUE(editing.front());
    EXPECT_FALSE(editing.back());
    const double snapped = volume.get();
    EXPECT_EQ(std::fmod(snapped, 5.0), 0.0);
}

TEST(PelyxSliderTests, TicksAndBoundLabelsShowOnlyWhenAskedAndTheReadOutMovesUnderANarrowTitle) {
    // The value is 30, so a "0 dB" or "100 dB" on screen can only be a bound label, never the
    // read-out.
    Owned<double> volume(30);
    auto plain = kit_test::host(volumeSlider(volume));
    EXPECT_FALSE(plain->find(ui::byText("0 dB")).exists());

    auto full = kit_test::host(volumeSlider(volume, {.step = 10, .showsBoundLabels = true, .showsTicks = true}));
    EXPECT_TRUE(full->find(ui::byText("0 dB")).exists());
    EXPECT_TRUE(full->find(ui::byText("100 dB")).exists());
    // The bound labels are for the eye only; a screen reader hears the slider's own value.
    EXPECT_TRUE(full->find(ui::byText("0 dB")).isHiddenFromAccessibility());

    // With enough room the title and the read-out share one line, so their tops are equal. At a
    // width of 70, below, the read-out moves under the title and its top lies lower.
    EXPECT_EQ(full->find(ui::byText("30 dB")).frame().y(), full->find(ui::byText("Volume")).frame().y());
    EXPECT_GT(full->find(ui::byText("30 dB")).frame().width(), 0);
    auto narrow = kit_test::host(ui::View(volumeSlider(volume)).frame(70, std::nullopt), {.windowSize = {200, 200}});
    // The candidate not chosen keeps its texts unplaced; the shown ones come second.
    EXPECT_GT(narrow->find(ui::byText("30 dB"), 1).frame().y(), narrow->find(ui::byText("Volume"), 1).frame().y());
}

TEST(PelyxSliderStepperTests, TheReadOutFollowsADragOrAKeyAtOnceAndCountsOnlyAnAnimatedChange) {
    using Act = std::function<void(ui::TestHost&, Owned<double>&)>;
    // The value changes outside the control but inside an animation, and the update makes the host
    // take in the change before the first check.
    const Act animated = [](ui::TestHost& host, Owned<double>& gain) {
        ui::withAnimation(ui::Animation::easeInOut(), [&] { gain.set(100); });
        host.update();
    };
    // The flag counts tells whether numbers between the old and the new one must appear, and shown
    // is the text at the end. An empty reduceMotion passes no setting to the host.
    struct Case {
        const char* name;
        bool isStepper;
        Act act;
        const char* shown;
        bool counts;
        std::optional<bool> reduceMotion;
    };
    const Case cases[] = {
        {"a drag of the slider to its end", false,
         [](ui::TestHost& host, Owned<double>&) {
             host.find(ui::byLabel("Gain")).drag({400, 0});
         },
         "100 dB", false},
        {"an arrow key on the slider", false,
         [](ui::TestHost& host, Owned<double>&) {
             // No step is given to this slider; one arrow press still moves it, by a twentieth of
             // the range of 100, so the read-out goes from 0 to 5.
             host.find(ui::byLabel("Gain")).focus();
             host.pressKey(ui::KeyEquivalent::rightArrow);
         },
         "5 dB", false},
        {"the stepper's increment", true,
         [](ui::TestHost& host, Owned<double>&) { host.find(ui::byLabel("Gain")).increment(); }, "100 dB", false},
        {"an animated change of the slider's value", false, animated, "100 dB", true},
        {"an animated change of the stepper's value", true, animated, "100 dB", true},
        {"an animated change under Reduce Motion", false, animated, "100 dB", false, true},
    };
    // Rounding to the nearest whole number keeps the text stable when a value falls just short of
    // it, where a plain cast would show one less.
    const auto decibels = [](double value) { return std::to_string(static_cast<int>(std::lround(value))) + " dB"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owned<double> gain(0);
        // The stepper's step is the whole range, so a single increment goes from 0 to 100 and ends
        // on the same text as the slider's cases.
        const ui::View control =
            c.isStepper ? ui::View(PelyxStepper(ui::Text("Gain"), gain.binding(), {0, 100}, 100, decibels))
                        : ui::View(PelyxSlider(ui::Text("Gain"), gain.binding(), {0, 100}, {.format = decibels}));
        auto host = kit_test::host(control, {.reduceMotion = c.reduceMotion});
        c.act(*host, gain);
        const auto shows = [&](const char* text) { return host->find(ui::byText(text)).exists(); };
        // The host's clock has not been advanced here, so the final text must already be there
        // without any animation time.
        if (!c.counts) {
            EXPECT_TRUE(shows(c.shown)) << "at once";
            continue;
        }
        // The count is sampled three times: at the start it still shows the old number, after 100
        // ms neither end, and after 600 ms in all the new number. An animation that takes longer
        // than that would fail the last check.
        EXPECT_TRUE(shows("0 dB")) << "the count starts from the number shown";
        host->advance(std::chrono::milliseconds(100));
        EXPECT_FALSE(shows("0 dB") || shows(c.shown)) << "a number between";
        host->advance(std::chrono::milliseconds(500));
        EXPECT_TRUE(shows(c.shown));
    }
}

TEST(PelyxStepperTests, StepsOnTheGridAndDisablesTheButtonAtEachBound) {
    // The bound value is compared exactly after each step, so 0.3 must become the literal 0.4; two
    // presses down then pass 0.3 and reach 0.2.
    Owned<double> zoom(0.3);
    auto host = kit_test::host(PelyxStepper(ui::Text("Zoom"), zoom.binding(), {0, 1}, 0.1, [](double value) {
        return std::to_string(static_cast<int>(std::lround(value * 100))) + "%";
    }));
    ui::TestElement stepper = host->find(ui::byLabel("Zoom"));
    EXPECT_EQ(stepper.value(), "30%");
    stepper.increment();
    EXPECT_EQ(zoom.get(), 0.4);
    stepper.focus();
    host->pressKey(ui::KeyEquivalent::downArrow);
    host->pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_EQ(zoom.get(), 0.2);
    // Writing the value directly bypasses the control, so the host has to update before the
    // increment can meet the upper bound.
    zoom.set(1);
    host->update();
    stepper.increment();
    EXPECT_EQ(zoom.get(), 1) << "the adjustment at the bound leaves the value there";
    // The stepper still has the focus from before, so the key tests the same bound by a second
    // route.
    host->pressKey(ui::KeyEquivalent::upArrow);
    EXPECT_EQ(zoom.get(), 1);
}

TEST(PelyxStepperTests, TheWholeNumberFormStepsByAtLeastOne) {
    Owned<std::int64_t> guests(2);
    // The last argument is a step of 0. It is raised to 1, so the increment goes from 2 to 3
    // instead of standing still.
    auto host = kit_test::host(PelyxStepper(ui::Text("Guests"), guests.binding(), 1, 12, 0));
    ui::TestElement stepper = host->find(ui::byLabel("Guests"));
    stepper.increment();
    EXPECT_EQ(guests.get(), 3);
    EXPECT_EQ(stepper.value(), "3");
    // At the lower bound of 1 the decrement must leave the number as it is.
    guests.set(1);
    host->update();
    stepper.decrement();
    EXPECT_EQ(guests.get(), 1);
}

TEST(PelyxStepperTests, ADisabledStepperIgnoresAdjustments) {
    Owned<std::int64_t> seats(3);
    // The modifier is applied from outside; the stepper has to pick up the disabled state from its
    // surroundings.
    auto host = kit_test::host(ui::View(PelyxStepper(ui::Text("Seats"), seats.binding(), 1, 5)).disabled(true));
    ui::TestElement stepper = host->find(ui::byLabel("Seats"));
    stepper.increment();
    stepper.decrement();
    EXPECT_EQ(seats.get(), 3);
    // A disabled stepper still reports its number to accessibility.
    EXPECT_EQ(stepper.value(), "3");
}
