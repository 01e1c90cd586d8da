#include "PelyxStudioKit/Stores/ThemeStore.h"

#include <algorithm>
#include <set>

#include "DODivadThemes/PelyxThemeCodec.h"
#include "DODivadThemes/PelyxThemeValidator.h"
#include "PelyxStudioKit/Stores/StudioPaths.h"
#include "PelyxStudioKit/Stores/internal/SharedStores.h"
#include "Platform/Foundation/Json.h"
#include "Platform/Foundation/Unicode.h"

namespace {

constexpr std::size_t maximumStemCharacters = 56;
constexpr std::string_view customPrefix = "custom-";

// The base id of a copy: the id itself when it is already a custom one, else with "custom-"
// in front.
std::string copyBase(const PelyxThemeID& id) {
    return id.rawValue.starts_with(customPrefix) ? id.rawValue : std::string(customPrefix) + id.rawValue;
}

// At the next start each theme of the library is read on its own by the kit's theme reader
// (decodeLibrary), with that reader's limits, which hold for the theme as the kit writes it: a
// theme it would refuse must not be kept, or it would be gone at the next start.
std::optional<ThemeStoreError> readBackRefusal(const PelyxTheme& theme) {
    const auto bytes = PelyxThemeCodec::encode(theme);
    if (!bytes) return ThemeStoreError::invalid;
    if (bytes.value().size() > PelyxThemeCodec::maximumBytes) return ThemeStoreError::tooLarge;
    if (!PelyxThemeCodec::decode(bytes.value())) return ThemeStoreError::invalid;
    return std::nullopt;
}

}  // namespace

fnd::JsonValue ThemeLibraryDocument::toJson() const {
    fnd::JsonArray list;
    list.reserve(themes.size());
    for (const PelyxTheme& theme : themes) list.push_back(theme.toJson());
    return fnd::JsonObject{{"schemaVersion", schemaVersion}, {"themes", std::move(list)}};
}

ThemeStore::ThemeStore(const std::optional<std::string>& directory)
    : file(fnd::Files::join(StudioPaths::dataDirectory(directory), "themes.json"), maximumBytes) {
    std::size_t skipped = 0;
    const auto loaded =
        file.load(ThemeLibraryDocument{}, [&skipped](std::string_view bytes) -> std::optional<ThemeLibraryDocument> {
            auto document = decodeLibrary(bytes, &skipped);
            if (!document) return std::nullopt;
            return std::move(document).value();
        });
    setThemes(loaded.value.themes);
    if (skipped > 0) setAsideSkippedEntries(loaded.value, loaded.outcome);
    switch (loaded.outcome.kind()) {
        case AtomicFileStore::LoadOutcome::Case::recoveredFromBackup:
            setNotice(Notice{Notice::Kind::recovered, loaded.outcome.quarantined()});
            break;
        case AtomicFileStore::LoadOutcome::Case::resetToDefault:
            setNotice(Notice{Notice::Kind::reset, loaded.outcome.quarantined()});
            break;
        case AtomicFileStore::LoadOutcome::Case::unreadable:
            setNotice(Notice{Notice::Kind::unreadable, loaded.outcome.quarantined()});
            break;
        case AtomicFileStore::LoadOutcome::Case::loaded:
        case AtomicFileStore::LoadOutcome::Case::missing: break;
    }
}

void ThemeStore::setAsideSkippedEntries(const ThemeLibraryDocument& taken,
                                        const AtomicFileStore::LoadOutcome& outcome) {
    using Case = AtomicFileStore::LoadOutcome::Case;
    // After a recovery the file already holds only what was taken; the backup still holds all.
    const bool recovered = outcome.kind() == Case::recoveredFromBackup;
    if (!recovered && outcome.kind() != Case::loaded) return;
    if (recovered) {
        (void)file.setAside(file.backupPath());
        return;
    }
    const auto kept = file.setAside(file.path());
    // The backup may hold the very themes that were left out (one theme's file copied over the
    // library leaves out all of them), and the saves of this run and the next turn it over: it is
    // copied aside with the original, or held through this run when it cannot be.
    const auto backupKept = file.setAsideBackup();
    // Without a copy the original stays the file, and is read in part again at the next start;
    // it must not become the backup meanwhile, over what may be the last good library.
    if (!kept) {
        file.keepOutOfBackup();
        return;
    }
    (void)file.save(taken.toJson(), AtomicFileStore::Backup::none);
    // What was taken of a file read in part is no better a backup than the one there: the next
    // save leaves the backup alone.
    file.keepOutOfBackup();
    setNotice(Notice{Notice::Kind::partial, *kept, backupKept});
}

std::shared_ptr<ThemeStore> ThemeStore::shared(const std::optional<std::string>& directory) {
    static SharedStores<ThemeStore> stores;
    return stores.storeFor(directory);
}

void ThemeStore::setThemes(std::vector<PelyxTheme> changed) { themes.set(std::move(changed)); }

void ThemeStore::setNotice(std::optional<Notice> changed) { notice.set(std::move(changed)); }

std::optional<PelyxTheme> ThemeStore::theme(const PelyxThemeID& id) const {
    const auto found = std::find_if(customThemes().begin(), customThemes().end(),
                                    [&](const PelyxTheme& each) { return each.id == id; });
    if (found != customThemes().end()) return *found;
    return PelyxTheme::named(id);
}

std::vector<PelyxTheme> ThemeStore::allThemes() const {
    std::vector<PelyxTheme> all = PelyxTheme::builtIn();
    all.insert(all.end(), customThemes().begin(), customThemes().end());
    const auto& examples = PelyxTheme::examples();
    all.insert(all.end(), examples.begin(), examples.end());
    return all;
}

bool ThemeStore::isCustom(const PelyxThemeID& id) const {
    return std::any_of(customThemes().begin(), customThemes().end(),
                       [&](const PelyxTheme& each) { return each.id == id; });
}

fnd::Result<void, ThemeStoreError> ThemeStore::writeLibrary(std::vector<PelyxTheme> changed) {
    // Only what reached the disk enters the list: a change kept in memory alone would show in
    // every preview and be gone at the next start.
    if (auto saved = file.save(ThemeLibraryDocument{1, changed}.toJson(), AtomicFileStore::Backup::keepPrevious);
        !saved)
        return saved.error().kind == fnd::FileError::Kind::tooLarge ? ThemeStoreError::tooLarge
                                                                    : ThemeStoreError::write;
    setThemes(std::move(changed));
    // Said once, and not over a notice still shown: the failure waits until that one is read.
    if (!recoveryNotice() && file.takeBackupFailure())
        setNotice(Notice{Notice::Kind::noBackup, fnd::Files::lastComponent(file.backupPath())});
    return {};
}

fnd::Result<void, ThemeStoreError> ThemeStore::saveTheme(const PelyxTheme& theme) {
    if (PelyxTheme::named(theme.id)) return ThemeStoreError::builtin;
    if (!PelyxThemeValidator::isValid(theme)) return ThemeStoreError::invalid;
    if (theme.name.size() > maximumNameBytes) return ThemeStoreError::tooLarge;
    if (const auto refusal = readBackRefusal(theme)) return *refusal;
    std::vector<PelyxTheme> changed = customThemes();
    const auto existing =
        std::find_if(changed.begin(), changed.end(), [&](const PelyxTheme& each) { return each.id == theme.id; });
    if (existing != changed.end()) {
        *existing = theme;
    } else if (changed.size() >= maximumCustomThemes) {
        return ThemeStoreError::full;
    } else {
        changed.push_back(theme);
    }
    return writeLibrary(std::move(changed));
}

PelyxThemeID ThemeStore::uniqueID(std::string_view base) const {
    const std::string cut = fnd::graphemePrefix(base, static_cast<std::ptrdiff_t>(maximumStemCharacters));
    const std::string stem = PelyxThemeID(cut).isValid() ? cut : "custom-theme";
    if (!theme(stem)) return stem;
    for (std::size_t suffix = 2;; ++suffix) {
        const std::string candidate = stem + "-" + std::to_string(suffix);
        if (!theme(candidate)) return candidate;
    }
}

fnd::Result<PelyxTheme, ThemeStoreError> ThemeStore::duplicate(const PelyxTheme& original,
                                                               const std::optional<std::string>& name) {
    PelyxTheme copy = original.copy(uniqueID(copyBase(original.id)), name ? *name : original.name + " Copy");
    if (auto saved = saveTheme(copy); !saved) return saved.error();
    return copy;
}

fnd::Result<void, ThemeStoreError> ThemeStore::delete_(const PelyxThemeID& id) {
    std::vector<PelyxTheme> kept;
    std::copy_if(customThemes().begin(), customThemes().end(), std::back_inserter(kept),
                 [&](const PelyxTheme& each) { return each.id != id; });
    return writeLibrary(std::move(kept));
}

fnd::Result<PelyxTheme, ThemeImportError> ThemeStore::importTheme(std::string_view bytes) {
    auto decoded = PelyxThemeCodec::decode(bytes);
    if (!decoded) return ThemeImportError(decoded.error());
    PelyxTheme imported = std::move(decoded).value();
    if (theme(imported.id)) imported.id = uniqueID(copyBase(imported.id));
    if (auto saved = saveTheme(imported); !saved) return ThemeImportError(saved.error());
    return imported;
}

void ThemeStore::clearRecoveryNotice() { setNotice(std::nullopt); }

fnd::Result<ThemeLibraryDocument, PelyxThemeError> ThemeStore::decodeLibrary(std::string_view bytes,
                                                                             std::size_t* skipped) {
    fnd::JsonReadOptions options;
    options.maximumBytes = static_cast<std::size_t>(maximumBytes);
    const auto parsed = fnd::parseJson(bytes, options);
    if (!parsed) return PelyxThemeError::malformed("it is not valid JSON.");
    const fnd::JsonObject* top = parsed.value().asObject();
    if (!top) return PelyxThemeError::notAnObject();
    if (const fnd::JsonValue* version = parsed.value().find("schemaVersion")) {
        // Only a version that reads as an integer above 1 is refused; a missing, non-integer,
        // zero or negative one is accepted.
        if (const auto number = version->asExactInteger(); number && *number > 1)
            return PelyxThemeError::unsupportedSchema(*number);
    }
    const std::string_view listKey = top->contains("themes") ? "themes" : "items";
    const fnd::JsonValue* list = parsed.value().find(listKey);

    ThemeLibraryDocument document;
    const fnd::JsonArray* entries = list ? list->asArray() : nullptr;
    // What the file holds besides its version and its list of themes is not taken, and the next
    // save would write the library without it: a misspelt "themes", a list that is no array,
    // "items" beside "themes". Counted as skipped, so the file is kept aside before any save.
    // Nothing (a null) is nothing to keep.
    std::size_t leftOut = 0;
    for (const auto& [key, value] : *top)
        if (key != "schemaVersion" && !value.isNull() && !(key == listKey && entries)) ++leftOut;
    if (skipped) *skipped = leftOut;
    if (!entries) return document;
    if (skipped) *skipped += entries->size();
    std::set<PelyxThemeID> seen;
    const std::size_t considered = std::min(entries->size(), maximumCustomThemes);
    for (std::size_t index = 0; index < considered; ++index) {
        const fnd::JsonValue& entry = (*entries)[index];
        if (!entry.isObject()) continue;
        const auto entryBytes = fnd::writeJson(entry);
        if (!entryBytes) continue;
        auto theme = PelyxThemeCodec::decode(entryBytes.value());
        if (!theme || !seen.insert(theme.value().id).second) continue;
        document.themes.push_back(std::move(theme).value());
    }
    if (skipped) *skipped -= document.themes.size();
    return document;
}
