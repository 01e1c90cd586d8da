#pragma once

// The links the studio deals with: its own deep links ("pelyxstudio://component/<id>",
// "pelyxstudio://theme/<id>", "pelyxstudio://section/<section>"), which reach the application
// as command-line arguments, and web links, the only ones it opens.

#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/Actions.h"

namespace StudioLinks {

// Whether the text is a URL with the scheme "pelyxstudio" (in any letter case).
bool isDeepLink(std::string_view text);
// Whether the text is an http or https URL with a host.
bool isWebLink(std::string_view text);

// The process arguments split in two: the deep links, and everything else (the program path
// first), so a link is never taken for the value of a launch option.
struct Arguments {
    std::vector<std::string> launchArguments;
    std::vector<std::string> deepLinks;
};
Arguments split(const std::vector<std::string>& arguments);

// An open-URL action that hands web links to `open` and swallows every other link.
ui::OpenURLAction webLinksOnly(std::function<bool(const std::string&)> open);

}  // namespace StudioLinks
