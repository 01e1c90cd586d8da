/*
 * Checks the accordion's set arithmetic on plain values, without any view or host. Each call takes
 * the open ids and a mode and returns a new set, which is compared with the expected one. The
 * cases cover opening and closing, toggling, and normalising a set against the order of the
 * sections, for string and integer ids.
 */
#include "DODivadComponents/PelyxAccordionReducer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using IDs = std::unordered_set<std::string>;
constexpr auto single = PelyxAccordionMode::single;
constexpr auto multiple = PelyxAccordionMode::multiple;

}  // namespace

TEST(PelyxAccordionReducerTests, SetOpensAndClosesByMode) {
    // One row per rule: the change asked for, the set and mode it starts from, and the set that
    // must come out.
    struct Case {
        const char* name;
        std::string id;
        bool isExpanded;
        IDs current;
        PelyxAccordionMode mode;
        IDs expected;
    };
    const Case cases[] = {
        {"opening in single closes the others", "b", true, {"a"}, single, {"b"}},
        {"opening in multiple adds", "b", true, {"a"}, multiple, {"a", "b"}},
        {"opening an open section in multiple keeps the set", "a", true, {"a", "b"}, multiple, {"a", "b"}},
        {"opening in single drops several open ones", "c", true, {"a", "b"}, single, {"c"}},
        {"closing the open section in single leaves none", "a", false, {"a"}, single, {}},
        {"closing an absent section changes nothing", "c", false, {"a"}, multiple, {"a"}},
        {"closing in multiple keeps the others", "a", false, {"a", "b"}, multiple, {"b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PelyxAccordionReducer::set(c.id, c.isExpanded, c.current, c.mode), c.expected) << c.name;
}

TEST(PelyxAccordionReducerTests, ToggleOpensWhatIsClosedAndClosesWhatIsOpen) {
    // The id type is spelled out because it cannot be deduced from a braced list.
    EXPECT_EQ(PelyxAccordionReducer::toggle<std::string>("a", {"a", "b"}, multiple), IDs{"b"});
    EXPECT_EQ(PelyxAccordionReducer::toggle<std::string>("c", {"a", "b"}, single), IDs{"c"});
    EXPECT_EQ(PelyxAccordionReducer::toggle<std::string>("c", {"a", "b"}, multiple), (IDs{"a", "b", "c"}));
}

TEST(PelyxAccordionReducerTests, NormalizeKeepsKnownIdsAndInSingleModeOnlyTheEarliest) {
    const std::vector<std::string> order{"a", "b", "c"};
    // The id z is not in the order and is dropped. Of c and a, the order lists a first, so single
    // mode keeps a, although c is written first in the set.
    EXPECT_EQ(PelyxAccordionReducer::normalize<std::string>({"c", "a", "z"}, order, single), IDs{"a"});
    EXPECT_EQ(PelyxAccordionReducer::normalize<std::string>({"c", "a", "z"}, order, multiple), (IDs{"a", "c"}));
    // With no sections every id is unknown, so nothing stays open even in multiple mode.
    EXPECT_EQ(PelyxAccordionReducer::normalize<std::string>({"c", "a"}, {}, multiple), IDs{});
    EXPECT_EQ(PelyxAccordionReducer::normalize<std::string>({"z"}, order, single), IDs{});
}

TEST(PelyxAccordionReducerTests, WorksForIntegerIdentifiers) {
    // Section 3 is first in the order but not open, so the earliest open one is 1. Being first
    // does not open a section.
    const std::vector<int> order{3, 1, 2};
    EXPECT_EQ(PelyxAccordionReducer::normalize<int>({1, 2}, order, single), std::unordered_set<int>{1});
    EXPECT_EQ(PelyxAccordionReducer::set(2, true, std::unordered_set<int>{1}, multiple),
              (std::unordered_set<int>{1, 2}));
}
