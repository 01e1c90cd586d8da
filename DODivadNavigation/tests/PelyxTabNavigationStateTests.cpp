/*
 * Exercises the navigation state by itself: one selected tab and a stack for each tab that has
 * pages. The rule behind most checks is that a tab at its root has no entry in the paths,
 * whichever operation brought it there. This matters for equality, since two states that mean the
 * same must also compare equal.
 */
#include "DODivadNavigation/PelyxTabNavigationState.h"

#include <gtest/gtest.h>

namespace {

using State = PelyxTabNavigationState<std::string, std::string>;
using Paths = std::unordered_map<std::string, std::vector<std::string>>;

TEST(PelyxTabNavigationStateTests, NeverKeepsAnEmptyPath) {
    // The constructor already drops the empty path given for "today".
    State state("today", {{"today", {}}, {"inbox", {"message-1"}}});
    EXPECT_EQ(state.paths, (Paths{{"inbox", {"message-1"}}}));

    state.setPath({}, "inbox");
    EXPECT_TRUE(state.paths.empty());
    // Asking for a tab without an entry gives an empty path.
    EXPECT_EQ(state.path("inbox"), std::vector<std::string>{});

    state.setPath({"a", "b"}, "library");
    state.apply({.tab = "library", .path = {}});
    EXPECT_EQ(state.selection, "library");
    EXPECT_FALSE(state.paths.contains("library"));
}

TEST(PelyxTabNavigationStateTests, AppendsAndPopsTheSelectedTabUnlessOneIsNamed) {
    State state("today");
    state.append("episode-1");
    EXPECT_EQ(state.path("today"), std::vector<std::string>{"episode-1"});
    state.append("episode-2");
    // Naming a tab pushes there and leaves "today", still selected, untouched.
    state.append("album", std::string("library"));
    EXPECT_EQ(state.path("today"), (std::vector<std::string>{"episode-1", "episode-2"}));
    EXPECT_EQ(state.path("library"), std::vector<std::string>{"album"});

    state.popToRoot();
    EXPECT_FALSE(state.paths.contains("today"));
    state.popToRoot(std::string("library"));
    EXPECT_TRUE(state.paths.empty());
}

TEST(PelyxTabNavigationStateTests, ApplyingADestinationSwitchesTabAndStackAndLeavesTheOthers) {
    State state("today", {{"today", {"episode-1"}}});
    state.apply({.tab = "library", .path = {"album", "track"}});
    EXPECT_EQ(state.selection, "library");
    EXPECT_EQ(state, State("library", {{"today", {"episode-1"}}, {"library", {"album", "track"}}}));
}

TEST(PelyxTabNavigationStateTests, PruningDropsOtherTabsAndFallsBackWithoutCheckingTheFallback) {
    State state("c", {{"a", {"1"}}, {"b", {"2"}}, {"c", {"3"}}, {"d", {"4"}}});
    // Both the selection "c" and the path of "d" lie outside the valid tabs. The paths of "a" and
    // "b" survive unchanged.
    state.prune({"a", "b"}, "a");
    EXPECT_EQ(state.selection, "a");
    EXPECT_EQ(state.paths, (Paths{{"a", {"1"}}, {"b", {"2"}}}));

    State kept("b");
    kept.prune({"a", "b"}, "a");
    EXPECT_EQ(kept.selection, "b");

    State outside("z");
    // The fallback "q" is not a valid tab either, yet it is taken as given, so the caller must
    // pass a sensible one.
    outside.prune({"a"}, "q");
    EXPECT_EQ(outside.selection, "q");
}

}  // namespace
