#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "DODivadNavigation/PelyxTabDestination.h"
#include "Platform/Foundation/Url.h"
#include "Platform/Foundation/UrlComponents.h"

// The untyped half of PelyxTabRouter: taking a URL apart into a route name and the rest.
namespace PelyxTabRouting {

// A URL taken apart for routing: the route name (lower-cased), the segments after it (as
// written) and the query items in URL order (empty without a query).
struct Request {
    std::string routeName;
    std::vector<std::string> segments;
    std::vector<fnd::QueryItem> queryItems;
};

// The request of `url`, or none when the URL has no scheme, its scheme (lower-cased) is not
// among `schemes` (an empty set accepts every scheme), or nothing names a route. The path is
// split at every "/" with empty segments dropped; for a scheme other than http and https a
// non-empty host comes first, so "app://library/album" and "app:/library/album" route alike.
std::optional<Request> request(const fnd::Url& url, const std::set<std::string>& schemes);

// A scheme or route name as the router compares it: lower-cased, without locale.
std::string lowercased(std::string_view name);

}  // namespace PelyxTabRouting

// Turns deep-link URLs into tab destinations: the route name picks the tab, and the caller's
// `path` function turns the rest of the URL (segments after the route name, query items) into
// a path, or refuses it with none. Schemes and route names match without regard to case.
//
//   PelyxTabRouter<Tab, Route> router({"pelyxkit-demo"}, {{"library", Tab::library}},
//       [](const std::vector<std::string>& rest, const std::vector<fnd::QueryItem>&) -> std::optional<std::vector<Route>> {
//           return rest.empty() ? std::vector<Route>{} : std::vector<Route>{Route::album(rest[0])};
//       });
//   if (auto destination = router.route(url)) state.apply(*destination);
//
// When two route names differ only in case, the one whose name sorts first byte by byte
// (upper case before lower case) is kept, so the result does not depend on the order of the
// dictionary.
template <class Tab, class Element>
class PelyxTabRouter {
public:
    using PathBuilder = std::function<std::optional<std::vector<Element>>(
        const std::vector<std::string>& segments, const std::vector<fnd::QueryItem>& queryItems)>;

    PelyxTabRouter(const std::set<std::string>& schemes, const std::unordered_map<std::string, Tab>& tabs,
                   PathBuilder path)
        : path_(std::move(path)) {
        for (const std::string& scheme : schemes) schemes_.insert(PelyxTabRouting::lowercased(scheme));
        std::unordered_map<std::string, std::string> chosenNames;
        for (const auto& [name, tab] : tabs) {
            const std::string key = PelyxTabRouting::lowercased(name);
            const auto chosen = chosenNames.find(key);
            if (chosen != chosenNames.end() && chosen->second <= name) continue;
            chosenNames[key] = name;
            tabs_.insert_or_assign(key, tab);
        }
    }

    // The lower-cased schemes accepted (empty: every scheme).
    const std::set<std::string>& schemes() const { return schemes_; }
    // The tabs by lower-cased route name.
    const std::unordered_map<std::string, Tab>& tabs() const { return tabs_; }

    // The destination a URL names, or none (see PelyxTabRouting::request; an unknown route
    // name, or a rest the path function refuses, also gives none).
    std::optional<PelyxTabDestination<Tab, Element>> route(const fnd::Url& url) const {
        std::optional<PelyxTabRouting::Request> request = PelyxTabRouting::request(url, schemes_);
        if (!request) return std::nullopt;
        const auto tab = tabs_.find(request->routeName);
        if (tab == tabs_.end() || !path_) return std::nullopt;
        std::optional<std::vector<Element>> path = path_(request->segments, request->queryItems);
        if (!path) return std::nullopt;
        return PelyxTabDestination<Tab, Element>{tab->second, std::move(*path)};
    }

    // A destination for `tab` and `path` when the tab is one of the router's, else none.
    std::optional<PelyxTabDestination<Tab, Element>> destination(const Tab& tab, std::vector<Element> path) const {
        const bool isKnown =
            std::any_of(tabs_.begin(), tabs_.end(), [&tab](const auto& entry) { return entry.second == tab; });
        if (!isKnown) return std::nullopt;
        return PelyxTabDestination<Tab, Element>{tab, std::move(path)};
    }

private:
    std::set<std::string> schemes_;
    std::unordered_map<std::string, Tab> tabs_;
    PathBuilder path_;
};
