// Feeds arbitrary bytes to the lenient theme library reader. Whatever the input, reading must
// end in a library or a typed error, never a crash, a hang or a read out of bounds; a library
// that was read holds at most 200 valid themes with distinct ids, and reads back equal from
// what the store would write.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "DODivadThemes/PelyxThemeCodec.h"
#include "DODivadThemes/PelyxThemeValidator.h"
#include "PelyxStudioKit/Stores/ThemeStore.h"
#include "Platform/Foundation/Json.h"
#include "tests/fuzz/internal/MaximumLength.h"

// Past one theme's limit (a library entry is read as a theme file); the library's own 4 MiB
// would make every run slow for little more.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::reachLimit(argc, argv, 2 * PelyxThemeCodec::maximumBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto library = ThemeStore::decodeLibrary(bytes);
    if (!library.ok()) {
        if (library.error().description().empty()) std::abort();
        return 0;
    }
    if (library->themes.size() > ThemeStore::maximumCustomThemes) std::abort();
    std::set<PelyxThemeID> ids;
    for (const PelyxTheme& theme : library->themes) {
        if (!PelyxThemeValidator::isValid(theme) || !ids.insert(theme.id).second) std::abort();
    }
    const auto written = fnd::writePrettyJson(library->toJson());
    if (!written.ok()) std::abort();
    const auto reread = ThemeStore::decodeLibrary(*written);
    if (!reread.ok() || !(*reread == *library)) std::abort();
    return 0;
}
