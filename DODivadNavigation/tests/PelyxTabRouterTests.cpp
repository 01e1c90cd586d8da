/*
 * Checks how a URL becomes a tab and a stack. The router first tests the scheme, then looks up the
 * tab name, and last hands the remaining segments and query items to a path function that may
 * refuse them. A probe stands in for that function and records its input, so tests can inspect
 * both the destination and what was passed along. Failure at any of these steps gives no
 * destination.
 */
#include "DODivadNavigation/PelyxTabRouter.h"

#include <gtest/gtest.h>

namespace {

enum class Tab { home, library, search };
using Router = PelyxTabRouter<Tab, std::string>;
using Destination = PelyxTabDestination<Tab, std::string>;

// Records what the path function was given and turns every segment and query item into an
// element, refusing the rest "forbidden".
struct PathProbe {
    // Overwritten by each call, so they describe the last URL that reached the path function.
    std::vector<std::string> segments;
    std::vector<fnd::QueryItem> queryItems;

    Router::PathBuilder builder() {
        // Captures the probe by pointer, so the probe has to outlive any router that uses this
        // function.
        return [this](const std::vector<std::string>& rest,
                      const std::vector<fnd::QueryItem>& items) -> std::optional<std::vector<std::string>> {
            segments = rest;
            queryItems = items;
            // Refusing the path rejects the whole URL, even though its tab is known.
            if (!rest.empty() && rest.front() == "forbidden") return std::nullopt;
            std::vector<std::string> path = rest;
            // An item without a value is written with nothing after the sign: "flag" becomes
            // "flag=".
            for (const fnd::QueryItem& item : items) path.push_back(item.name + "=" + item.value.value_or(""));
            return path;
        };
    }
};

std::optional<Destination> route(const Router& router, const std::string& text) {
    const auto url = fnd::Url::parse(text);
    EXPECT_TRUE(url.ok()) << text;
    return router.route(url.value());
}

TEST(PelyxTabRouterTests, RoutesByHostOrFirstSegmentForCustomSchemesAndByPathForTheWeb) {
    PathProbe probe;
    const Router router({"pelyxkit-demo", "https"}, {{"home", Tab::home}, {"library", Tab::library}}, probe.builder());
    struct Case {
        const char* url;
        std::optional<Destination> expected;
    };
    const std::vector<Case> cases{
        {"pelyxkit-demo://library/Blue%20Album/Track-2", Destination{Tab::library, {"Blue Album", "Track-2"}}},
        {"pelyxkit-demo:/library/Blue", Destination{Tab::library, {"Blue"}}},
        {"pelyxkit-demo://home", Destination{Tab::home, {}}},
        {"pelyxkit-demo://LIBRARY//a//", Destination{Tab::library, {"a"}}},
        {"PELYXKIT-DEMO://home", Destination{Tab::home, {}}},
        {"https://example.com/library/Blue", Destination{Tab::library, {"Blue"}}},
        {"https://library/home", Destination{Tab::home, {}}},
        {"https://example.com/", std::nullopt},
        {"pelyxkit-demo:", std::nullopt},
        {"pelyxkit-demo://settings", std::nullopt},
        {"other://library", std::nullopt},
        {"pelyxkit-demo://library/forbidden", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(route(router, c.url), c.expected) << c.url;
}

TEST(PelyxTabRouterTests, HandsTheRestAndTheQueryItemsInUrlOrder) {
    PathProbe probe;
    const Router router({"app"}, {{"library", Tab::library}}, probe.builder());
    EXPECT_EQ(route(router, "app://library/Album/Track?b=2&a=1&flag"),
              (Destination{Tab::library, {"Album", "Track", "b=2", "a=1", "flag="}}));
    EXPECT_EQ(probe.segments, (std::vector<std::string>{"Album", "Track"}));
    // Order and missing values are kept as in the URL: "b" stays before "a", and "flag" has no
    // value, which differs from an empty one.
    EXPECT_EQ(probe.queryItems, (std::vector<fnd::QueryItem>{{"b", "2"}, {"a", "1"}, {"flag", std::nullopt}}));

    // Called for its effect on the probe: the items recorded from the previous URL must be
    // replaced by none.
    route(router, "app://library");
    EXPECT_TRUE(probe.queryItems.empty());
}

TEST(PelyxTabRouterTests, AcceptsSchemesInAnyCaseAndEverySchemeWhenGivenNone) {
    PathProbe probe;
    const Router capitals({"PelyxKit-Demo"}, {{"Home", Tab::home}}, probe.builder());
    // Schemes are stored in lower case, so the capitals given above do not matter for the
    // comparison.
    EXPECT_EQ(capitals.schemes(), std::set<std::string>{"pelyxkit-demo"});
    EXPECT_EQ(route(capitals, "pelyxkit-demo://HOME"), (Destination{Tab::home, {}}));
    // "home" is a known tab, so it is the scheme that causes the refusal here. The router below,
    // with no schemes, accepts the same URL.
    EXPECT_EQ(route(capitals, "mailto:home"), std::nullopt);

    const Router any({}, {{"home", Tab::home}}, probe.builder());
    // This URL has no host and no slash; its whole path counts as the first segment.
    EXPECT_EQ(route(any, "mailto:home"), (Destination{Tab::home, {}}));
    EXPECT_EQ(route(any, "whatever://home/x"), (Destination{Tab::home, {"x"}}));
}

TEST(PelyxTabRouterTests, RouteNamesDifferingOnlyInCaseKeepTheOneThatSortsFirst) {
    PathProbe probe;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Inserting in both orders gives the dictionary both iteration orders.
        std::unordered_map<std::string, Tab> tabs;
        if (attempt % 2 == 0) {
            tabs.emplace("library", Tab::library);
            tabs.emplace("Library", Tab::search);
        } else {
            tabs.emplace("Library", Tab::search);
            tabs.emplace("library", Tab::library);
        }
        tabs.emplace("LIBRARY", Tab::home);
        const Router router({}, tabs, probe.builder());
        // All three spellings fold to the single key "library".
        ASSERT_EQ(router.tabs().size(), 1u);
        // Capitals come before small letters in byte order, so "LIBRARY" wins at its second
        // character, "I" against "i". It was inserted last in each attempt, so simply keeping the
        // first insertion would fail.
        EXPECT_EQ(router.tabs().at("library"), Tab::home) << "\"LIBRARY\" sorts before \"Library\" and \"library\"";
    }
}

TEST(PelyxTabRouterTests, MakesDestinationsOnlyForItsOwnTabs) {
    PathProbe probe;
    const Router router({}, {{"home", Tab::home}}, probe.builder());
    EXPECT_EQ(router.destination(Tab::home, {"a"}), (Destination{Tab::home, {"a"}}));
    // A tab that no route name leads to gets no destination, even with an empty path.
    EXPECT_EQ(router.destination(Tab::library, {}), std::nullopt);
}

}  // namespace
