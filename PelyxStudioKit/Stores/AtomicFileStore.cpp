#include "PelyxStudioKit/Stores/AtomicFileStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Json.h"

namespace {

// The store's files hold the user's own data: readable by the owner only, in a folder only the
// owner can enter.
constexpr mode_t fileMode = 0600;
constexpr mode_t folderMode = 0700;
// A temporary file of a save untouched for this long belongs to a save that was cut short: no
// save takes a minute, and one studio at a time writes a data folder.
constexpr double interruptedSaveAge = 60;  // seconds

std::int64_t secondsSince1970() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

fnd::Files::WriteOptions privateFile() {
    fnd::Files::WriteOptions options;
    options.mode = fileMode;
    return options;
}

// A file this process may not open is the user's to mend, not damaged: it is never replaced.
fnd::FileError forbidden(const std::string& path) {
    return fnd::FileError{fnd::FileError::Kind::permissionDenied, EACCES, path,
                          "Cannot replace " + path + ": it cannot be opened (permission denied) and is left as it is"};
}

// The name of the newest "<name>.corrupted-<seconds>[-<n>]" beside the file, or "" when none.
std::string latestQuarantineName(const std::string& filePath) {
    const std::string prefix = fnd::Files::lastComponent(filePath) + ".corrupted-";
    const auto number = [](const std::string& digits) -> std::optional<std::int64_t> {
        if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoll(digits);
    };
    std::string latest;
    std::pair<std::int64_t, std::int64_t> latestOrder{-1, -1};
    const auto names = fnd::Files::list(fnd::Files::parent(filePath));
    for (const std::string& name : names ? names.value() : std::vector<std::string>()) {
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        const auto seconds = number(rest.substr(0, dash));
        const auto suffix = dash == std::string::npos ? std::optional<std::int64_t>(1) : number(rest.substr(dash + 1));
        if (!seconds || !suffix) continue;
        if (const std::pair order{*seconds, *suffix}; order > latestOrder) {
            latestOrder = order;
            latest = name;
        }
    }
    return latest;
}

// Removes what saves cut short left beside the file: the temporary files of the file, of its
// backup, and of every copy set aside under a quarantine name (".<name>.corrupted-<...>.tmp-...").
void removeInterruptedWrites(const std::string& filePath, const std::string& backupPath) {
    (void)fnd::Files::removeInterruptedWrites(filePath, interruptedSaveAge);
    (void)fnd::Files::removeInterruptedWrites(backupPath, interruptedSaveAge);
    const std::string folder = fnd::Files::parent(filePath);
    std::string copyPrefix = ".";
    copyPrefix += fnd::Files::lastComponent(filePath);
    copyPrefix += ".corrupted-";
    const auto names = fnd::Files::list(folder);
    std::set<std::string> copies;
    for (const std::string& name : names ? names.value() : std::vector<std::string>()) {
        const std::size_t marker = name.rfind(".tmp-");
        if (name.starts_with(copyPrefix) && marker != std::string::npos && marker > copyPrefix.size())
            copies.insert(name.substr(1, marker - 1));
    }
    for (const std::string& copy : copies)
        (void)fnd::Files::removeInterruptedWrites(fnd::Files::join(folder, copy), interruptedSaveAge);
}

}  // namespace

AtomicFileStore::AtomicFileStore(std::string path, std::int64_t maximumBytes, Clock clock)
    : filePath(std::move(path)),
      byteLimit(maximumBytes < 0 ? 0 : maximumBytes),
      clock(clock ? std::move(clock) : Clock(secondsSince1970)),
      state(std::make_shared<State>()) {}

std::string AtomicFileStore::backupPath() const { return filePath + ".bak"; }

std::string AtomicFileStore::quarantinePath(std::int64_t seconds) const {
    return filePath + ".corrupted-" + std::to_string(seconds);
}

bool AtomicFileStore::hasEntry(const std::string& path) const {
    // A dangling symbolic link is still something at the path: it is treated as a damaged file.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::string AtomicFileStore::freeQuarantinePath() const {
    const std::string first = quarantinePath(clock());
    std::string candidate = first;
    for (int suffix = 2; hasEntry(candidate); ++suffix) candidate = first + "-" + std::to_string(suffix);
    return candidate;
}

std::optional<std::string> AtomicFileStore::setAside(const std::string& path) const {
    const auto bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    const std::string quarantine = freeQuarantinePath();
    fnd::Files::WriteOptions options = privateFile();
    options.refusesSymbolicLink = true;
    if (!fnd::Files::writeAtomically(quarantine, *bytes, options)) return std::nullopt;
    return fnd::Files::lastComponent(quarantine);
}

std::optional<std::string> AtomicFileStore::setAsideBackup() const {
    if (!hasEntry(backupPath())) return std::nullopt;
    auto kept = setAside(backupPath());
    if (!kept) state->isBackupHeld = true;
    return kept;
}

std::optional<std::string> AtomicFileStore::readBytes(const std::string& path) const {
    auto bytes = fnd::Files::readAll(path, static_cast<std::uint64_t>(byteLimit), /*followsSymbolicLinks=*/false);
    if (!bytes) return std::nullopt;
    return std::move(bytes).value();
}

AtomicFileStore::LoadOutcome AtomicFileStore::loadAccepting(
    const std::function<bool(std::string_view)>& accept,
    const std::function<fnd::JsonValue()>& acceptedDocument) const {
    removeInterruptedWrites(filePath, backupPath());
    if (!hasEntry(filePath)) {
        // A backup without its file is a recovery that stopped after moving the damaged file
        // aside (the program killed or crashed): take it up, or the next saves would soon
        // replace the only good copy with what the user rebuilds from an empty document.
        if (const auto backup = readBytes(backupPath()); backup && accept(*backup)) {
            (void)save(acceptedDocument(), Backup::none);
            return LoadOutcome::recoveredFromBackup(latestQuarantineName(filePath));
        }
        return LoadOutcome::missing();
    }
    if (const auto bytes = readBytes(filePath); bytes && accept(*bytes)) {
        state->isKnownDamaged = false;
        return LoadOutcome::loaded();
    }

    if (fnd::Files::isForbidden(filePath)) return LoadOutcome::unreadable(fnd::Files::lastComponent(filePath));

    // An earlier damaged copy of the same second keeps its name: the move never replaces.
    const std::string quarantine = freeQuarantinePath();
    const std::string quarantineName = fnd::Files::lastComponent(quarantine);
    state->isKnownDamaged = !fnd::Files::move(filePath, quarantine).ok();

    if (const auto backup = readBytes(backupPath()); backup && accept(*backup)) {
        (void)save(acceptedDocument(), Backup::none);
        return LoadOutcome::recoveredFromBackup(quarantineName);
    }
    return LoadOutcome::resetToDefault(quarantineName);
}

fnd::Result<void, fnd::FileError> AtomicFileStore::rotateBackup() const {
    // Only a file that loaded or was written by this store becomes the backup; one that is
    // larger than the limit, not a regular file or known to be damaged leaves the backup as it
    // was, and so does a backup held for this run.
    if (state->isKnownDamaged || state->isBackupHeld || !hasEntry(filePath)) return {};
    const auto current = readBytes(filePath);
    if (!current) return {};
    if (fnd::Files::isForbidden(backupPath())) return forbidden(backupPath());
    const bool written = fnd::Files::writeAtomically(backupPath(), *current, privateFile()).ok();
    if (!written && !state->isBackupFailing) state->hasUntoldBackupFailure = true;
    state->isBackupFailing = !written;
    return {};
}

bool AtomicFileStore::takeBackupFailure() const { return std::exchange(state->hasUntoldBackupFailure, false); }

std::optional<std::uint64_t> AtomicFileStore::writtenSize(const fnd::JsonValue& document) {
    const auto encoded = fnd::writePrettyJson(document);
    if (!encoded) return std::nullopt;
    return encoded.value().size();
}

bool AtomicFileStore::fitsWhenWritten(const fnd::JsonValue& document) const {
    const auto size = writtenSize(document);
    return size && *size <= static_cast<std::uint64_t>(byteLimit);
}

fnd::Result<void, fnd::FileError> AtomicFileStore::save(const fnd::JsonValue& document, Backup backup) const {
    if (auto created = fnd::Files::createDirectories(fnd::Files::parent(filePath), folderMode); !created)
        return created.error();
    auto encoded = fnd::writePrettyJson(document);
    if (!encoded)
        return fnd::FileError{fnd::FileError::Kind::other, 0, filePath,
                              "Encoding " + filePath + ": " + encoded.error().message};
    // A file the store's own reader would refuse is damaged the moment it is written: the next
    // start would quarantine it and fall back to an older backup.
    if (encoded.value().size() > static_cast<std::uint64_t>(byteLimit))
        return fnd::FileError{
            fnd::FileError::Kind::tooLarge, 0, filePath,
            "Writing " + filePath + ": the document is larger than " + std::to_string(byteLimit) + " bytes"};
    if (fnd::Files::isForbidden(filePath)) return forbidden(filePath);
    if (backup == Backup::keepPrevious)
        if (auto rotated = rotateBackup(); !rotated) return rotated.error();
    if (auto written = fnd::Files::writeAtomically(filePath, encoded.value(), privateFile()); !written)
        return written.error();
    state->isKnownDamaged = false;
    return {};
}
