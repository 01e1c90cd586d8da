/*
 * Reads a deep link in two steps: text becomes a URL, then the URL's scheme, host and first path
 * segment choose the target.
 */
#include "PelyxStudioKit/Model/StudioLink.h"

#include <vector>

std::optional<StudioLink> StudioLink::parse(std::string_view text) {
    const auto url = fnd::Url::parse(text);
    return url ? parse(url.value()) : std::nullopt;
}

std::optional<StudioLink> StudioLink::parse(const fnd::Url& url) {
    if (!url.hasScheme(scheme)) return std::nullopt;
    const auto action = url.host();
    if (!action) return std::nullopt;
    // The first component is the root "/"; the argument is the segment after it.
    const std::vector<std::string> components = url.pathComponents();
    // The size is tested first because components[1] may not exist.
    if (components.size() < 2 || components[1].empty()) return std::nullopt;
    std::string argument = components[1];

    if (*action == "component") return StudioLink{Component{std::move(argument)}};
    if (*action == "theme") return StudioLink{Theme{std::move(argument)}};
    if (*action == "section") {
        // An unknown section name falls through to the final return and gives no link.
        if (const auto section = fromRawValue<StudioSection>(argument)) return StudioLink{*section};
    }
    return std::nullopt;
}
