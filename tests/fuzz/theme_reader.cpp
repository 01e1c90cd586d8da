// Feeds arbitrary bytes to the theme file reader. Whatever the input, reading must end in a
// theme or a typed error, never a crash, a hang or a read out of bounds; a theme that was read
// must also validate, write back, and read back equal.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "DODivadThemes/PelyxThemeCodec.h"
#include "DODivadThemes/PelyxThemeSwiftExporter.h"
#include "DODivadThemes/PelyxThemeValidator.h"
#include "tests/fuzz/internal/MaximumLength.h"

// One byte past the limit, so both sides of it are tried.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return fuzz::reachLimit(argc, argv, PelyxThemeCodec::maximumBytes + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto theme = PelyxThemeCodec::decode(bytes);
    if (!theme.ok()) {
        if (theme.error().description().empty()) std::abort();
        return 0;
    }
    if (!PelyxThemeValidator::isValid(*theme)) std::abort();
    const auto written = PelyxThemeCodec::encode(*theme);
    if (!written.ok()) std::abort();
    const auto reread = PelyxThemeCodec::decode(*written);
    if (!reread.ok() || !(*reread == *theme)) std::abort();
    if (PelyxThemeSwiftExporter::export_(*theme, "DODivadKit").empty()) std::abort();
    return 0;
}
