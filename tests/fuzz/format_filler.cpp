// Feeds arbitrary formats to printf-style formatting with a fixed set of typed arguments, in
// the POSIX and the French locale. Every format gives text or a typed error with a message;
// nothing reads past the arguments given.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view format(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte chooses how many of the arguments are given.
    static const std::vector<fnd::FormatArgument> all = {42,   -1.5, std::string("text"), 7u, -9223372036854775807LL,
                                                         1e300};
    std::size_t count = data[0] % (all.size() + 1);
    std::span<const fnd::FormatArgument> arguments(all.data(), count);
    static const fnd::Locale posix = fnd::Locale::posix();
    static const fnd::Locale french("fr_FR");
    for (const auto* locale : {&posix, &french}) {
        auto result = fnd::format(format, arguments, *locale);
        if (!result.ok() && result.error().message.empty()) std::abort();
        if (!result.ok() && result.error().argumentIndex >= static_cast<int>(count) &&
            result.error().kind != fnd::FormatError::Kind::missingArgument) {
            std::abort();
        }
    }
    return 0;
}
