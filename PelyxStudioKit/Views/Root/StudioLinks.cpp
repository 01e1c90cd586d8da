/*
 * Sorts links by their parsed scheme, not by text prefix. Both tests go through schemeOf, and
 * split and webLinksOnly build on them.
 */
#include "PelyxStudioKit/Views/Root/StudioLinks.h"

#include <cctype>

#include "PelyxStudioKit/Model/StudioLink.h"
#include "Platform/Foundation/Url.h"

namespace {

// Gives no value for text that does not parse or has no scheme; an empty optional equals no
// scheme, so both tests then answer false.
std::optional<std::string> schemeOf(std::string_view text) {
    const auto url = fnd::Url::parse(text);
    if (!url.ok() || !url.value().scheme()) return std::nullopt;
    std::string scheme = *url.value().scheme();
    // std::tolower is undefined for negative values, hence the unsigned char.
    for (char& character : scheme) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return scheme;
}

}  // namespace

bool StudioLinks::isDeepLink(std::string_view text) { return schemeOf(text) == StudioLink::scheme; }

bool StudioLinks::isWebLink(std::string_view text) {
    const auto scheme = schemeOf(text);
    if (scheme != "http" && scheme != "https") return false;
    // Taking the value is sound here: schemeOf has already parsed the same text.
    const auto host = fnd::Url::parse(text).value().host();
    return host && !host->empty();
}

StudioLinks::Arguments StudioLinks::split(const std::vector<std::string>& arguments) {
    Arguments result;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // The program path is never a link, whatever it is called.
        if (index > 0 && isDeepLink(arguments[index]))
            result.deepLinks.push_back(arguments[index]);
        else
            result.launchArguments.push_back(arguments[index]);
    }
    return result;
}

// A refused link returns true without reaching `open`.
ui::OpenURLAction StudioLinks::webLinksOnly(std::function<bool(const std::string&)> open) {
    return ui::OpenURLAction{
        [open = std::move(open)](const std::string& url) { return isWebLink(url) ? open(url) : true; }};
}
