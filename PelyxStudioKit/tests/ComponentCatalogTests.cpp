/*
 * Builds small catalogues from test descriptors and checks how they are ordered, looked up and
 * narrowed, then how a single descriptor fills in its values. Catalogues sort their input by
 * component number on construction, and the lookups by category and by composable flag return
 * their results in that same order. Descriptors take their stage and navigation defaults from the
 * component record unless flags or a rule say otherwise. Values given to a descriptor are
 * completed and coerced before variants, snippets and isolation rules see them.
 */
#include "PelyxStudioKit/Catalog/ComponentCatalog.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxComponentCatalog.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "support/TestCatalog.h"

namespace {

// Reduces descriptors to their ids in the given order, so a failed comparison prints readable
// names.
std::vector<std::string> idsOf(const std::vector<ComponentDescriptor>& descriptors) {
    std::vector<std::string> ids;
    for (const ComponentDescriptor& each : descriptors) ids.push_back(each.id());
    return ids;
}

// Tells apart two descriptors of the same component by their composable flag.
bool isFirstCopy(const ComponentDescriptor& descriptor) { return descriptor.isComposable(); }

TEST(ComponentCatalogTests, OrdersByComponentNumberKeepingTheOrderOfEqualNumbers) {
    // The input is out of order on purpose, and the two badges differ only in their composable
    // flag. That flag is the one way to see whether the sort is stable.
    const ComponentCatalog catalog({TestCatalog::descriptor("pelyx-chart"),
                                    TestCatalog::descriptor("pelyx-badge", {}, {.isComposable = true}),
                                    TestCatalog::descriptor("pelyx-tab-bar"),
                                    TestCatalog::descriptor("pelyx-badge", {}, {.isComposable = false})});
    EXPECT_EQ(idsOf(catalog.descriptors()),
              (std::vector<std::string>{"pelyx-tab-bar", "pelyx-badge", "pelyx-badge", "pelyx-chart"}));
    EXPECT_TRUE(isFirstCopy(catalog.descriptors()[1]));
    EXPECT_FALSE(isFirstCopy(catalog.descriptors()[2]));
    // The first of two descriptors with one id answers lookups.
    EXPECT_TRUE(isFirstCopy(*catalog.descriptor("pelyx-badge")));
}

TEST(ComponentCatalogTests, SortedInputKeepsItsOrder) {
    const ComponentCatalog catalog = TestCatalog::full();
    std::vector<std::string> expected;
    // The records are already in number order, so sorting must leave the full catalogue exactly as
    // the record list stands.
    for (const PelyxComponentInfo& info : PelyxComponentCatalog::all()) expected.push_back(info.id);
    EXPECT_EQ(idsOf(catalog.descriptors()), expected);
    for (const std::string& id : expected) EXPECT_EQ(catalog.descriptor(id)->id(), id);
}

TEST(ComponentCatalogTests, EmptyCatalogFindsNothing) {
    const ComponentCatalog catalog;
    // A missing id gives an empty optional, and the other lookups give empty collections, so an
    // empty catalogue needs no special handling by callers.
    EXPECT_FALSE(catalog.descriptor("pelyx-button").has_value());
    EXPECT_TRUE(catalog.composableIDs().empty());
    EXPECT_TRUE(catalog.descriptors(PelyxComponentCategory::maps).empty());
    EXPECT_TRUE(catalog.filtered(CatalogFilter{}, {}).empty());
}

TEST(ComponentCatalogTests, CategoryAndComposableLookupsKeepCatalogueOrder) {
    // The map panel is given before the map pin but comes after it in the results, which shows
    // that lookups follow the sorted order and not the input order.
    const ComponentCatalog catalog({TestCatalog::descriptor("pelyx-compass", {}, {.isComposable = true}),
                                    TestCatalog::descriptor("pelyx-map-panel", {}, {.isComposable = false}),
                                    TestCatalog::descriptor("pelyx-map-pin", {}, {.isComposable = true}),
                                    TestCatalog::descriptor("pelyx-button", {}, {.isComposable = true})});
    EXPECT_EQ(idsOf(catalog.descriptors(PelyxComponentCategory::maps)),
              (std::vector<std::string>{"pelyx-compass", "pelyx-map-pin", "pelyx-map-panel"}));
    EXPECT_TRUE(catalog.descriptors(PelyxComponentCategory::ai).empty());
    EXPECT_EQ(idsOf(catalog.composableDescriptors()),
              (std::vector<std::string>{"pelyx-button", "pelyx-compass", "pelyx-map-pin"}));
    EXPECT_EQ(catalog.composableIDs(),
              (std::set<std::string, std::less<>>{"pelyx-button", "pelyx-compass", "pelyx-map-pin"}));
}

TEST(ComponentCatalogTests, StageAndNavigationDefaultsFollowTheRecord) {
    for (const PelyxComponentInfo& info : PelyxComponentCatalog::all()) {
        // No flags are passed here, so both answers come from the record alone: custom glass
        // prefers the stage, and a native wrapper in the navigation category isolates navigation.
        const ComponentDescriptor descriptor = TestCatalog::descriptor(info.id);
        EXPECT_EQ(descriptor.prefersStage(), info.kind == PelyxComponentKind::customGlass) << info.id;
        EXPECT_EQ(descriptor.isolatesNavigation(),
                  info.category == PelyxComponentCategory::navigation && info.kind == PelyxComponentKind::nativeWrapper)
            << info.id;
    }
    // A flag that is given decides, whether it is false or true.
    EXPECT_FALSE(TestCatalog::descriptor("pelyx-breadcrumb", {}, {.prefersStage = false}).prefersStage());
    EXPECT_TRUE(TestCatalog::descriptor("pelyx-button", {}, {.prefersStage = true}).prefersStage());
}

TEST(ComponentCatalogTests, IsolationRuleOverridesTheFlagBothWays) {
    // No default is given, so the first option, glass, is the default.
    const ChoiceKey<std::string> style{"style", "Style", {{"glass", "glass", "Glass"}, {"system", "system", "System"}}};
    const ComponentDescriptor plain = TestCatalog::descriptor("pelyx-search-field", {style});
    // The rule captures the key by reference, so the key must outlive the descriptor holding the
    // rule. The call returns a new descriptor and leaves the plain one without a rule, as the next
    // check shows.
    const ComponentDescriptor ruled =
        plain.isolatingNavigation([&style](const InspectorValues& values) { return values[style] == "system"; });
    EXPECT_FALSE(plain.isolatesNavigationWith({{"style", InspectorValue::choice("system")}}));
    EXPECT_TRUE(ruled.isolatesNavigationWith({{"style", InspectorValue::choice("system")}}));
    // With no values given, the rule still sees a complete set: style reads as glass, which is not
    // system, so the answer is false.
    EXPECT_FALSE(ruled.isolatesNavigationWith({}));

    const ComponentDescriptor tabBar = TestCatalog::descriptor("pelyx-tab-bar");
    // The flag must be true to begin with, or the next line would not show that a rule returning
    // false wins over it.
    ASSERT_TRUE(tabBar.isolatesNavigation());
    EXPECT_FALSE(tabBar.isolatingNavigation([](const InspectorValues&) { return false; }).isolatesNavigationWith({}));
}

TEST(ComponentCatalogTests, VariantsAndSnippetsSeeCompleteCoercedValues) {
    const NumberKey count{"count", "Count", {.lower = 0, .upper = 10, .step = 1, .default_ = 3}};
    const ToggleKey on{"on", "On", false};
    const ComponentDescriptor descriptor = TestCatalog::descriptor("pelyx-badge", {count, on});
    // Each preset value is wrong in its own way: 42 lies above the upper bound of 10, "ghost" has
    // no declared field, and "on" holds text where a toggle is expected. They become 10, nothing
    // and the default false.
    const ComponentVariant variant{"big",
                                   "Big",
                                   {{"count", InspectorValue::number(42)},
                                    {"ghost", InspectorValue::bool_(true)},
                                    {"on", InspectorValue::text("yes")}}};
    const InspectorValues values = descriptor.values(variant);
    EXPECT_EQ(values[count], 10);
    EXPECT_FALSE(values[on]);
    EXPECT_FALSE(values["ghost"].has_value());
    EXPECT_EQ(descriptor.defaultValues()[count], 3);
    // 7.4 is brought to the nearest step of 1 and written as 7. The toggle was not given but still
    // appears with its default, because the snippet is made from complete values.
    EXPECT_EQ(descriptor.snippet({{"count", InspectorValue::number(7.4)}}),
              "PelyxBadge(\n    count: 7,\n    on: false\n)\n");
}

TEST(ComponentCatalogTests, UnknownComponentOrAPresetOfAnUndeclaredFieldStopsTheProgram) {
    // The empty pattern accepts any output, so only the end of the process is checked. The
    // statement runs in a child process, and the test itself goes on.
    EXPECT_DEATH((void)TestCatalog::descriptor("pelyx-does-not-exist"), "");
    const ToggleKey on{"on", "On", false};
    // The preset names "of" while the descriptor declares "on", so the mismatch lies in the key
    // alone.
    const ComponentVariant misnamed{.id = "on", .title = "On", .values = {{"of", InspectorValue::bool_(true)}}};
    EXPECT_DEATH((void)TestCatalog::descriptor("pelyx-badge", {on}, {}, {misnamed}), "");
    // The same descriptor with a preset written through the key is accepted, which ties the stop
    // above to the misnamed field.
    EXPECT_EQ(TestCatalog::descriptor("pelyx-badge", {on}, {}, {{.id = "on", .title = "On", .values = {on(true)}}})
                  .variants()
                  .size(),
              1u);
}

}  // namespace
