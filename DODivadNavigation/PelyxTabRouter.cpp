/*
 * Reduces a URL to a route name and its data. The scheme is checked first; then host and path are
 * gathered into one list whose first entry becomes the name.
 */
#include "DODivadNavigation/PelyxTabRouter.h"

#include "Platform/Foundation/TextFolding.h"

namespace PelyxTabRouting {

std::string lowercased(std::string_view name) { return fnd::lowercased(name, fnd::Locale::posix()); }

std::optional<Request> request(const fnd::Url& url, const std::set<std::string>& schemes) {
    const fnd::UrlComponents components(url);
    if (!components.scheme) return std::nullopt;
    const std::string scheme = lowercased(*components.scheme);
    // Only the URL's side is folded here, so `schemes` must already be lower-cased, as
    // PelyxTabRouter's constructor does.
    if (!schemes.empty() && !schemes.contains(scheme)) return std::nullopt;

    std::vector<std::string> segments;
    if (scheme != "http" && scheme != "https" && components.host && !components.host->empty())
        segments.push_back(*components.host);
    std::string_view rest = components.path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (!segment.empty()) segments.emplace_back(segment);
        // The last segment ends the loop here; going on would compute npos + 1, which wraps to 0,
        // and repeat the same segment forever.
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    if (segments.empty()) return std::nullopt;

    Request result;
    result.routeName = lowercased(segments.front());
    result.segments.assign(segments.begin() + 1, segments.end());
    result.queryItems = components.queryItems.value_or(std::vector<fnd::QueryItem>{});
    return result;
}

}  // namespace PelyxTabRouting
