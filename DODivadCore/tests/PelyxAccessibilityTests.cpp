/*
 * Checks how accessibility overrides combine with the system settings. A probe component is drawn
 * in a test host whose environment carries chosen system values, and it stores what
 * PelyxAccessibility::resolve gives at its place in the tree. The parameterised cases differ in
 * the system values and in the modifiers wrapped around the probe. The default override entry and
 * the control size mapping are checked directly, without a host.
 */
#include "DODivadCore/PelyxAccessibility.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadCore/PelyxControlSize.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Text.h"

namespace {

// Records the effective settings where it is drawn.
struct AccessibilityProbe : ui::Component<AccessibilityProbe> {
    // Shared with the test, because body is const and can report only through a pointer.
    std::shared_ptr<std::optional<PelyxAccessibility::Values>> seen;

    ui::View body(ui::Context& cx) const {
        *seen = PelyxAccessibility::resolve(cx);
        return ui::Text("probe");
    }
};

struct SystemSettings {
    bool reduceTransparency;
    bool reduceMotion;
};

// Draws the probe inside whatever wrap puts around it and returns the settings it saw.
PelyxAccessibility::Values effectiveSettings(SystemSettings system, const std::function<ui::View(ui::View)>& wrap) {
    auto seen = std::make_shared<std::optional<PelyxAccessibility::Values>>();
    ui::TestHost host(wrap(AccessibilityProbe{.seen = seen}),
                      {.size = {200, 100}, .environment = [system](ui::EnvironmentValues& environment) {
                           environment.set<ui::ReduceTransparencyKey>(system.reduceTransparency);
                           environment.set<ui::ReduceMotionKey>(system.reduceMotion);
                       }});
    // The probe's body has to run before the result is read; value() throws if it never did.
    host.update();
    return seen->value();
}

// An absent argument leaves that setting to the system.
ui::View overriding(ui::View content, std::optional<bool> reduceTransparency, std::optional<bool> reduceMotion) {
    return content.modifier(
        pelyxAccessibilityOverrides({.reduceTransparency = reduceTransparency, .reduceMotion = reduceMotion}));
}

// One row of the table: the system values, the wrapping and the settings expected at the probe.
// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct OverrideCase {
    const char* name;
    SystemSettings system;
    std::function<ui::View(ui::View)> wrap;
    PelyxAccessibility::Values expected;
};

class EffectiveSettings : public testing::TestWithParam<OverrideCase> {};

TEST_P(EffectiveSettings, TakeEachOverrideWhenPresentElseTheSystemSetting) {
    const OverrideCase& example = GetParam();
    // For example, with both system settings on and transparency overridden to false, the result
    // is {false, true}: the override wins for the first and the system supplies the second.
    EXPECT_EQ(effectiveSettings(example.system, example.wrap), example.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectiveSettings,
    testing::Values(
        OverrideCase{"noOverrideFollowsTheSystem", {true, false}, [](ui::View v) { return v; }, {true, false}},
        OverrideCase{"overrideOffBeatsSystemOn",
                     {true, true},
                     [](ui::View v) { return overriding(v, false, std::nullopt); },
                     {false, true}},
        OverrideCase{"overrideOfOneLeavesTheOther",
                     {false, false},
                     [](ui::View v) { return overriding(v, true, std::nullopt); },
                     {true, false}},
        // The inner override replaces the outer one: its absent setting is the system's again.
        OverrideCase{"innerOverrideReplacesTheOuterOne",
                     {false, false},
                     [](ui::View v) { return overriding(overriding(v, std::nullopt, true), true, std::nullopt); },
                     {false, true}}),
    [](const testing::TestParamInfo<OverrideCase>& info) { return info.param.name; });

TEST(PelyxAccessibilityOverrides, DefaultEntryFollowsTheSystemForBoth) {
    const ui::EnvironmentValues environment;
    // Nothing is set here, so get returns the key's default.
    EXPECT_EQ(environment.get<PelyxAccessibilityOverridesKey>(), PelyxAccessibilityOverrides{});
}

// A size missing from the mapping would fall through to regular, so the small and large checks
// would catch it.
TEST(PelyxControlSize, MapsToThePlatformSizeOfTheSameName) {
    EXPECT_EQ(controlSize(PelyxControlSize::small), ui::ControlSize::small);
    EXPECT_EQ(controlSize(PelyxControlSize::regular), ui::ControlSize::regular);
    EXPECT_EQ(controlSize(PelyxControlSize::large), ui::ControlSize::large);
}

}  // namespace
