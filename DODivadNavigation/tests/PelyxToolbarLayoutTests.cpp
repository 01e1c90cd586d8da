/*
 * Tests the rules that divide toolbar actions between buttons and the overflow menu, without any
 * view. The split works on priorities and a capacity and yields two lists of indices; a second
 * form takes actions and hands back the actions themselves. The default capacity, the raw values
 * of the priorities and the defaults of a new action are covered as well.
 */
#include "DODivadNavigation/PelyxToolbarLayout.h"

#include <gtest/gtest.h>

namespace {

using Priority = PelyxToolbarActionPriority;
constexpr Priority low = Priority::low;
constexpr Priority normal = Priority::normal;
constexpr Priority high = Priority::high;

// Both result lists hold indices into the priorities, in ascending order.
struct SplitCase {
    const char* name;
    std::vector<Priority> priorities;
    int capacity;
    std::vector<int> visible;
    std::vector<int> overflow;
};

TEST(PelyxToolbarLayoutTests, KeepsTheHighestPrioritiesInTheirOwnOrderAndMovesTheRestToTheMenu) {
    // When the list exceeds the capacity, the menu takes one place. In the first row capacity 3
    // leaves two, which go to the high actions at 1 and 4, while 0, 2 and 3 overflow. Ties go to
    // the earlier action, so three low ones at capacity 2 keep index 0. Negative capacities behave
    // like 0, and an empty list has no menu at any capacity.
    const std::vector<SplitCase> cases{
        {"ranked by priority, shown in list order", {normal, high, low, normal, high}, 3, {1, 4}, {0, 2, 3}},
        {"a list as long as the capacity has no menu", {normal, high, low, normal, high}, 5, {0, 1, 2, 3, 4}, {}},
        {"a larger capacity shows everything", {normal, low}, 9, {0, 1}, {}},
        {"one more action than the capacity", {normal, normal, normal, normal, normal}, 4, {0, 1, 2}, {3, 4}},
        {"equal priorities keep the first ones", {low, low, low}, 2, {0}, {1, 2}},
        {"a high action at the end stays after the ones before it", {normal, normal, low, high}, 3, {0, 3}, {1, 2}},
        {"capacity 1 keeps only the menu", {high, normal}, 1, {}, {0, 1}},
        {"capacity 0 keeps only the menu", {high}, 0, {}, {0}},
        {"a negative capacity keeps only the menu", {high, low}, -3, {}, {0, 1}},
        {"an empty list splits into nothing", {}, 0, {}, {}},
        {"an empty list with room", {}, 4, {}, {}},
    };
    for (const SplitCase& c : cases) {
        const PelyxToolbarLayout::Split split = PelyxToolbarLayout::split(c.priorities, c.capacity);
        EXPECT_EQ(split.visible, c.visible) << c.name;
        EXPECT_EQ(split.overflow, c.overflow) << c.name;
        EXPECT_EQ(split.hasOverflow(), !c.overflow.empty()) << c.name;
    }
}

TEST(PelyxToolbarLayoutTests, SplittingActionsHandsBackCopiesInInputOrder) {
    std::vector<std::string> ran;
    const auto action = [&ran](const char* id, Priority priority) {
        // The id is captured by value and the log by reference, so the closure stays usable after
        // this lambda returns, as long as the log lives.
        return PelyxToolbarAction(id, id, "star", {.priority = priority}, [&ran, id] { ran.push_back(id); });
    };
    const std::vector<PelyxToolbarAction> actions{action("a", low), action("b", high), action("c", normal),
                                                  action("d", high)};
    // Capacity 3 leaves two places for "b" and "d". The rest come back as "a", "c" in input order,
    // though "c" ranks higher.
    const PelyxToolbarLayout::ActionSplit split = PelyxToolbarLayout::split(actions, 3);
    ASSERT_EQ(split.visible.size(), 2u);
    EXPECT_EQ(split.visible[0].id(), "b");
    EXPECT_EQ(split.visible[1].id(), "d");
    ASSERT_EQ(split.overflow.size(), 2u);
    EXPECT_EQ(split.overflow[0].id(), "a");
    EXPECT_EQ(split.overflow[1].id(), "c");
    // A returned copy still carries its closure, so running it adds "c" to the log.
    split.overflow[1].action();
    EXPECT_EQ(ran, std::vector<std::string>{"c"});
}

TEST(PelyxToolbarLayoutTests, DefaultCapacityShrinksForCompactWidthsAndAccessibilitySizes) {
    EXPECT_EQ(PelyxToolbarLayout::defaultCapacity({}), 5);
    EXPECT_EQ(PelyxToolbarLayout::defaultCapacity({.isCompactWidth = true}), 2);
    EXPECT_EQ(PelyxToolbarLayout::defaultCapacity({.isAccessibilityTextSize = true}), 2);
    // The two conditions do not add up: either one alone gives 2, and so do both.
    EXPECT_EQ(PelyxToolbarLayout::defaultCapacity({.isCompactWidth = true, .isAccessibilityTextSize = true}), 2);
}

TEST(PelyxToolbarActionPriorityTests, OrdersByRawValueAndReadsOnlyKnownRawValues) {
    EXPECT_LT(low, normal);
    EXPECT_LT(normal, high);
    // Raw values run from 0 to 2, so 3 and -1 below are the nearest values outside the range and
    // give no priority.
    EXPECT_EQ(rawValue(high), 2);
    for (Priority priority : pelyxToolbarActionPriorities)
        EXPECT_EQ(fromRawValue<Priority>(rawValue(priority)), priority);
    EXPECT_EQ(fromRawValue<Priority>(3), std::nullopt);
    EXPECT_EQ(fromRawValue<Priority>(-1), std::nullopt);
}

TEST(PelyxToolbarActionTests, TitlesAreVerbatimUnlessGivenAsAKey) {
    // The string looks like a localization key, but a plain std::string must be shown as it stands
    // and not be looked up.
    const PelyxToolbarAction plain("share", std::string("pelyx.close"), "square.and.arrow.up", [] {});
    EXPECT_EQ(plain.title.plainText(), "pelyx.close");
    EXPECT_EQ(plain.title.segments().front().source, ui::TextSegment::Source::verbatim);
    const PelyxToolbarAction keyed("share", ui::LocalizedStringKey{"Share"}, "square.and.arrow.up", [] {});
    EXPECT_EQ(keyed.title.segments().front().source, ui::TextSegment::Source::localizedKey);
    // None of the options were given, so these are the defaults: enabled, normal priority, no role
    // and no shortcut.
    EXPECT_TRUE(keyed.isEnabled);
    EXPECT_EQ(keyed.priority, normal);
    EXPECT_FALSE(keyed.role);
    EXPECT_FALSE(keyed.shortcut);
}

}  // namespace
