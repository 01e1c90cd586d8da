// Feeds arbitrary bytes to the lenient theme library reader. Whatever the input, reading must
// end in a library or a typed error, never a crash, a hang or a read out of bounds; a library
// that was read holds at most 200 valid themes with distinct ids, and reads back equal from
// what the store would write.

#include "DODivadThemes/PelyxThemeValidator.h"
#include "PelyxStudioKit/Stores/ThemeStore.h"
#include "Platform/Foundation/Json.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto library = ThemeStore::decodeLibrary(bytes);
    if (!library.ok()) {
        require(!library.error().description().empty());
        return 0;
    }
    require(library->themes.size() <= ThemeStore::maximumCustomThemes);
    std::set<PelyxThemeID> ids;
    for (const PelyxTheme& theme : library->themes) {
        require(PelyxThemeValidator::isValid(theme));
        require(ids.insert(theme.id).second);
    }
    const auto written = fnd::writePrettyJson(library->toJson());
    require(written.ok());
    const auto reread = ThemeStore::decodeLibrary(*written);
    require(reread.ok() && *reread == *library);
    return 0;
}
