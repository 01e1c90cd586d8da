#pragma once

// StudioLink: what a studio deep link names, read from its URL.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "PelyxStudioKit/Launch/StudioSection.h"
#include "Platform/Foundation/Url.h"

// A deep link into a studio window, "pelyxstudio://<action>/<argument>", as the value it names:
// a component to show, a theme to preview or a section to open. Reading a link checks its form
// only; whether the catalogue holds the component or the theme store the theme is for the
// window's model to find out when it follows the link (StudioModel::open).
//
//   StudioLink::parse("pelyxstudio://component/pelyx-button")  // Component{"pelyx-button"}
//   StudioLink::parse("pelyxstudio://section/themes")          // StudioSection::themes
struct StudioLink {
    struct Component {
        std::string id;
        friend bool operator==(const Component&, const Component&) = default;
    };
    struct Theme {
        std::string id;
        friend bool operator==(const Theme&, const Theme&) = default;
    };
    using Target = std::variant<Component, Theme, StudioSection>;

    // Compared without regard to letter case, as every URL scheme: the desktop may hand a link
    // over as the user typed it.
    static constexpr std::string_view scheme = "pelyxstudio";

    // The link a URL names: the scheme above, the action as the host ("component", "theme" or
    // "section") and the first path segment after it, percent-decoded, as the argument; further
    // segments, the query and the fragment are ignored. Nothing for another scheme, a URL
    // without a host, an unknown action, a missing or empty argument, or a section link whose
    // argument is not a section's raw value.
    static std::optional<StudioLink> parse(const fnd::Url& url);
    // As above for text that is not a URL too.
    static std::optional<StudioLink> parse(std::string_view text);

    Target target;

    friend bool operator==(const StudioLink&, const StudioLink&) = default;
};
