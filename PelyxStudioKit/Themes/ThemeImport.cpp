#include "PelyxStudioKit/Themes/ThemeImport.h"

#include <algorithm>
#include <variant>

#include "DODivadThemes/PelyxThemeCodec.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/Files.h"

fnd::Result<PelyxTheme, std::string> ThemeImport::importFile(ThemeStore& store, const std::string& path) {
    const auto limit = static_cast<std::uint64_t>(PelyxThemeCodec::maximumBytes);
    // A size the file system does not report counts as 0: the read below still stops at the limit.
    const auto size = fnd::Files::size(path);
    const std::uint64_t reportedBytes = size ? size.value() : 0;
    const auto tooLarge = [&](std::uint64_t bytes) {
        return PelyxThemeError::tooLarge(static_cast<std::int64_t>(bytes), static_cast<std::int64_t>(limit))
            .description();
    };
    if (reportedBytes > limit) return tooLarge(reportedBytes);
    const auto bytes = fnd::Files::readAll(path, limit);
    if (!bytes) {
        // The file grew past the limit after its size was read.
        if (bytes.error().kind == fnd::FileError::Kind::tooLarge) return tooLarge(std::max(reportedBytes, limit + 1));
        return StudioL10n::text("The file could not be read.");
    }
    auto imported = store.importTheme(bytes.value());
    if (!imported)
        return std::holds_alternative<ThemeStoreError>(imported.error())
                   ? description(std::get<ThemeStoreError>(imported.error()))
                   : std::get<PelyxThemeError>(imported.error()).description();
    return std::move(imported).value();
}
