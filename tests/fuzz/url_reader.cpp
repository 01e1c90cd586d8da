// Feeds arbitrary text to the URL reader. Text is a URL or a typed error; a URL taken apart into
// components builds back into a URL whose parts read the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/Foundation/Url.h"
#include "Platform/Foundation/UrlComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto url = fnd::Url::parse(text);
    if (!url.ok()) {
        if (url.error().message.empty()) std::abort();
        return 0;
    }
    if (url->absoluteString() != text) std::abort();
    (void)url->pathComponents();
    (void)url->pathExtension();
    (void)url->appendingPathComponent("a b").deletingLastPathComponent().appendingPathExtension("json");
    fnd::UrlComponents components(url.value());
    auto rebuilt = components.url();
    if (!rebuilt.ok()) return 0;  // decoded parts may not fit back (a host with "%2F"): refused, not crashed
    fnd::UrlComponents again(rebuilt.value());
    if (again.path != components.path || again.host != components.host || again.queryItems != components.queryItems ||
        again.fragment != components.fragment) {
        std::abort();
    }
    return 0;
}
