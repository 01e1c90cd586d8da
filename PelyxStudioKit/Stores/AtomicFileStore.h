#pragma once

// A size-capped JSON document on disk with a backup copy and a quarantine for files that cannot
// be read. The studio keeps its three documents ("themes.json", "favorites.json",
// "playground.json") through it.
//
// - Reading: only a regular file (a symbolic link, folder or device counts as damaged), and
//   never more than maximumBytes + 1 bytes; a larger file counts as damaged.
// - Loading never fails: a damaged file is moved aside to "<name>.corrupted-<seconds>" (never
//   deleted; "-2", "-3" ... are added when the name is taken), the backup "<name>.bak" is tried
//   and written back as the file, else the default is used; the outcome says which. A missing
//   file with a good backup, a recovery cut short, is restored alike.
// - A file this process is not allowed to open (mode 000, another owner) is not damaged: it is
//   reported (unreadable) and left alone, and so is such a backup. A save that would replace
//   either fails with permissionDenied until the user mends the permissions.
// - Saving writes the whole document atomically (a temporary file renamed over the old one), as
//   pretty-printed JSON with sorted keys, in a folder created owner-only (0700) when missing.
//   With Backup::keepPrevious, the previous file first becomes the backup, unless that file is known
//   to be damaged (its move to quarantine failed), so a good backup is never replaced by it, or
//   the backup is held (setAsideBackup).
//   A backup that cannot be written does not stop the save; the owner can learn of it once
//   (takeBackupFailure).
//   No file is ever written through a symbolic link: a link at any of the store's names is
//   replaced, not followed. Loading removes the temporary files that saves cut short a minute
//   or more ago left beside the file, its backup and the copies set aside under quarantine
//   names.
//
// Copies of a store share what they know of the file. Main thread only; synchronous.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/JsonValue.h"
#include "Platform/Foundation/Result.h"

class AtomicFileStore {
public:
    // How a load ended. For the first two cases `quarantined` is the quarantine file's name
    // (its last path component), not a path.
    class LoadOutcome {
    public:
        enum class Case { recoveredFromBackup, resetToDefault, loaded, missing, unreadable };

        static LoadOutcome recoveredFromBackup(std::string quarantined) {
            return {Case::recoveredFromBackup, std::move(quarantined)};
        }
        static LoadOutcome resetToDefault(std::string quarantined) {
            return {Case::resetToDefault, std::move(quarantined)};
        }
        static LoadOutcome loaded() { return {Case::loaded, {}}; }
        static LoadOutcome missing() { return {Case::missing, {}}; }
        // The file could not be opened for its permissions; `quarantined` then holds the file's
        // own name, which nothing moved.
        static LoadOutcome unreadable(std::string fileName) { return {Case::unreadable, std::move(fileName)}; }

        Case kind() const { return outcomeCase; }
        const std::string& quarantined() const { return quarantinedName; }

        friend bool operator==(const LoadOutcome&, const LoadOutcome&) = default;

    private:
        LoadOutcome(Case kind, std::string quarantined) : outcomeCase(kind), quarantinedName(std::move(quarantined)) {}
        Case outcomeCase;
        std::string quarantinedName;
    };

    template <class Document>
    struct Loaded {
        Document value;
        LoadOutcome outcome;
    };

    // Seconds since 1970 (UTC), truncated; injectable so tests can pin the quarantine names.
    using Clock = std::function<std::int64_t()>;

    // Touches no file.
    AtomicFileStore(std::string path, std::int64_t maximumBytes, Clock clock = {});

    const std::string& path() const { return filePath; }
    std::int64_t maximumBytes() const { return byteLimit; }
    // The path with the extension "bak" added: "themes.json.bak".
    std::string backupPath() const;
    // "<name>.corrupted-<seconds>" in the same folder.
    std::string quarantinePath(std::int64_t seconds) const;

    // Loads the document (see above). `decode` gives the document for the bytes of a file, or
    // none when they cannot be used; the document type provides toJson() for the rewrite from
    // the backup. A document whose written form would pass maximumBytes (a file just under the
    // limit, written compactly) counts as damaged: taken, it could never be saved again, and
    // every change made to it would be lost.
    template <class Document, class Decode>
    Loaded<Document> load(Document defaultValue, Decode&& decode) const {
        std::optional<Document> accepted;
        const LoadOutcome outcome = loadAccepting(
            [&](std::string_view bytes) {
                accepted = decode(bytes);
                if (accepted && !fitsWhenWritten(accepted->toJson())) accepted.reset();
                return accepted.has_value();
            },
            [&] { return accepted->toJson(); });
        return {accepted ? std::move(*accepted) : std::move(defaultValue), outcome};
    }

    // The document of the file at `path` (the store's file or its backup), or none when the file
    // is missing, not a regular file, larger than the limit, unreadable or undecodable.
    template <class Document, class Decode>
    std::optional<Document> read(const std::string& path, Decode&& decode) const {
        const auto bytes = readBytes(path);
        if (!bytes) return std::nullopt;
        return decode(std::string_view(*bytes));
    }

    // Keeps a copy of the file at `path` (the store's file or its backup) under a free
    // quarantine name, for a document that was read only in part; the copy's name, or none when
    // the file could not be read or the copy written.
    std::optional<std::string> setAside(const std::string& path) const;

    // Keeps a copy of the backup as setAside() does, for a file read only in part beside it: the
    // backup may hold what that file lost (a library a single theme's file was copied over, say),
    // and the saves that follow turn it over. The copy's name; none when there is no backup, or
    // when it could not be copied, in which case no save of this run replaces it.
    std::optional<std::string> setAsideBackup() const;

    // The file as it is now (read only in part, or rewritten from such a reading) is not to
    // become the backup: the next save leaves the backup as it is.
    void keepOutOfBackup() const { state->isKnownDamaged = true; }

    // Whether a save since the last call went without its backup copy (the copy could not be
    // written: a folder at the backup's name, say) while the one before it had one: true once
    // per run of such saves, for the owner to say so once.
    bool takeBackupFailure() const;

    // Whether a save first makes the previous file the backup (see above).
    enum class Backup { keepPrevious, none };

    // The number of bytes save() writes for the document; none when it cannot be encoded.
    static std::optional<std::uint64_t> writtenSize(const fnd::JsonValue& document);

    // Writes the document (see above). Fails with the first failure among creating the folder,
    // encoding, a document above maximumBytes (tooLarge: it could not be read back), a file or
    // (when it would be rotated) a backup this process may not open (permissionDenied: it is
    // left as it is) and writing; other failures of the backup rotation are ignored.
    fnd::Result<void, fnd::FileError> save(const fnd::JsonValue& document, Backup backup) const;

private:
    struct State {
        // The file at `path` failed to load and could not be moved aside: it must not become
        // the backup.
        bool isKnownDamaged = false;
        // The backup holds what may be in no other file and could not be copied aside: no save
        // of this run replaces it.
        bool isBackupHeld = false;
        // The last backup copy could not be written, and whether that is still to be said.
        bool isBackupFailing = false;
        bool hasUntoldBackupFailure = false;
    };

    bool fitsWhenWritten(const fnd::JsonValue& document) const;

    LoadOutcome loadAccepting(const std::function<bool(std::string_view)>& accept,
                              const std::function<fnd::JsonValue()>& acceptedDocument) const;
    std::optional<std::string> readBytes(const std::string& path) const;
    bool hasEntry(const std::string& path) const;
    // "<name>.corrupted-<seconds>" when nothing has that name, else the first free
    // "<name>.corrupted-<seconds>-<n>" from n = 2.
    std::string freeQuarantinePath() const;
    fnd::Result<void, fnd::FileError> rotateBackup() const;

    std::string filePath;
    std::int64_t byteLimit;
    Clock clock;
    std::shared_ptr<State> state;
};
