#pragma once

// The studio's library of custom themes: up to 200 themes the user created, duplicated, edited
// or imported, kept in "themes.json" in the data folder. Built-in and example themes are never
// stored; the store only refuses to let a custom theme take one of their ids. Observable on the
// main thread: each property notifies only when it really changes.
//
// Outcomes: every change returns its result, a refusal with its reason (ThemeStoreError). The
// list only ever holds what the file holds: a change that could not be written is not kept.
// A damaged library at start-up is quarantined and replaced by its backup (Notice::recovered)
// or emptied (Notice::reset), reported once through recoveryNotice(). A library read only in
// part (entries the lenient reader skipped, or a file that is JSON but holds its themes
// elsewhere than in a "themes" list) is kept as it was under a quarantine name and rewritten
// with what was taken, so no save drops the skipped entries unseen; its backup, which may hold
// the themes left out and which the next saves turn over, is kept under a quarantine name too
// (Notice::partial), unless the library was also recovered.
// A save that could not keep its backup copy (a folder at "themes.json.bak", say) still saves,
// and says so once (Notice::noBackup).
// A library file the studio is not allowed to open is left as it is (Notice::unreadable): the
// list starts empty and every change is refused (write) until the permissions are mended.
//
// One store serves every window of the process that uses the same data folder (shared()), so a
// theme saved in one window is never erased by a save from another.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "DODivadThemes/PelyxTheme.h"
#include "DODivadThemes/PelyxThemeError.h"
#include "PelyxStudioKit/Stores/AtomicFileStore.h"
#include "PelyxStudioKit/Stores/ThemeStoreError.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/Foundation/Result.h"

// The content of "themes.json": {"schemaVersion": 1, "themes": [theme, ...]}.
struct ThemeLibraryDocument {
    std::int64_t schemaVersion = 1;
    std::vector<PelyxTheme> themes;

    fnd::JsonValue toJson() const;

    friend bool operator==(const ThemeLibraryDocument&, const ThemeLibraryDocument&) = default;
};

// Why an import failed: the file's theme could not be read (the kit's error, unchanged), or
// the store refused to keep it.
using ThemeImportError = std::variant<PelyxThemeError, ThemeStoreError>;

class ThemeStore : public fnd::Observable {
public:
    static constexpr std::size_t maximumCustomThemes = 200;
    static constexpr std::int64_t maximumBytes = 4'194'304;
    // Names are limited in characters by the kit; in bytes here too, since a few letters with
    // many combining marks each would fill the library file.
    static constexpr std::size_t maximumNameBytes = 1024;

    // Loads "themes.json" from StudioPaths::dataDirectory(directory) with the lenient reader.
    explicit ThemeStore(const std::optional<std::string>& directory = std::nullopt);

    // The one store of the data folder for this process, opened on first use and kept while any
    // window holds it.
    static std::shared_ptr<ThemeStore> shared(const std::optional<std::string>& directory = std::nullopt);

    // What the library tells the user once about its file, and the names in the data folder
    // the user may look for.
    struct Notice {
        enum class Kind : std::uint8_t {
            recovered,   // damaged and replaced by its backup; `file`: the damaged file's copy
            reset,       // damaged with no backup to restore, emptied; `file`: the damaged file's copy
            partial,     // read in part; `file`: the original's copy, `backupCopy`: the backup's
            noBackup,    // saved without its backup copy; `file`: the backup's name
            unreadable,  // not allowed to be opened; `file`: the library's name
        };
        Kind kind = Kind::reset;
        std::string file;
        // Only for a library read in part beside a backup.
        std::optional<std::string> backupCopy;
        friend bool operator==(const Notice&, const Notice&) = default;
    };

    const std::vector<PelyxTheme>& customThemes() const { return themes.get(); }
    const std::optional<Notice>& recoveryNotice() const { return notice.get(); }

    // The first custom theme with the id, else the built-in or example theme, else none.
    std::optional<PelyxTheme> theme(const PelyxThemeID& id) const;
    // Built-in themes, then the custom ones, then the examples.
    std::vector<PelyxTheme> allThemes() const;
    bool isCustom(const PelyxThemeID& id) const;

    // Replaces the custom theme with the same id in place (even with 200 themes) or appends a
    // new one, then writes the library with its backup. A name above maximumNameBytes bytes, a
    // theme whose entry in the library the kit's theme reader would refuse at the next start
    // (above its 256 KiB), or a library that would pass maximumBytes, is refused (tooLarge).
    fnd::Result<void, ThemeStoreError> saveTheme(const PelyxTheme& theme);
    // Saves a copy with a free "custom-" id and the given name (or "<name> Copy"); the copy.
    fnd::Result<PelyxTheme, ThemeStoreError> duplicate(const PelyxTheme& theme,
                                                       const std::optional<std::string>& name = std::nullopt);
    // The base cut to 56 characters when that is a valid id (else "custom-theme"), followed by
    // "-2", "-3" ... until no custom, built-in or example theme has it.
    PelyxThemeID uniqueID(std::string_view base) const;
    // Removes every custom theme with the id and rewrites the library, even when none matched;
    // only the write can fail.
    fnd::Result<void, ThemeStoreError> delete_(const PelyxThemeID& id);
    // Reads a theme file with the kit's reader and saves its theme; an id already in use gets a
    // free "custom-" id, the name is kept.
    fnd::Result<PelyxTheme, ThemeImportError> importTheme(std::string_view bytes);
    void clearRecoveryNotice();

    // The lenient library reader: keeps every good theme of a partly damaged file. Fails for
    // text that is not JSON, a top level that is not an object, or a schema version above 1.
    // Reads "themes" (else "items"), looks at the first 200 entries only, and skips an entry
    // that the kit's theme reader refuses or whose id an earlier entry already has; a list that
    // is no array reads as an empty library. `skipped`, when given, receives the number of
    // entries not taken (those past the 200th included) plus the number of members other than
    // "schemaVersion" and the list that hold something (a misspelt "themes", a list that is no
    // array): what a save would drop. An empty library ({"schemaVersion": 1, "themes": []},
    // {}) skips nothing.
    static fnd::Result<ThemeLibraryDocument, PelyxThemeError> decodeLibrary(std::string_view bytes,
                                                                            std::size_t* skipped = nullptr);

    const AtomicFileStore& store() const { return file; }

private:
    void setThemes(std::vector<PelyxTheme> changed);
    void setNotice(std::optional<Notice> changed);
    void setAsideSkippedEntries(const ThemeLibraryDocument& taken, const AtomicFileStore::LoadOutcome& outcome);
    // Writes the changed list and, once it is on disk, makes it the store's list.
    fnd::Result<void, ThemeStoreError> writeLibrary(std::vector<PelyxTheme> changed);

    fnd::Observed<std::vector<PelyxTheme>> themes{*this};
    fnd::Observed<std::optional<Notice>> notice{*this};
    AtomicFileStore file;
};
