#pragma once

// fnd::UserDefaults: small settings that persist between runs.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/JsonValue.h"
#include "Platform/Foundation/Result.h"

namespace fnd {

// Settings by key (strings, Booleans, integers, doubles, string lists) kept in one JSON
// object file. standard() lives at "$XDG_CONFIG_HOME/<application name>/defaults.json"
// (default ~/.config/PelyxStudio/defaults.json). The file is read on first use; every change
// writes it atomically at once (mode 0600, folder 0700), the previous file becoming the backup
// "<file>.bak". Nothing is read or written through a final symbolic link. A missing file reads
// as empty. A damaged one (not a JSON object, too large, a link or a folder) is moved aside to
// "<file>.corrupted-<seconds>" (a free name, never deleted) and the backup's settings are used,
// else none. A file this process may not open is left as it is: it reads as empty and changes
// fail (permissionDenied) until it can be opened. Reading a key of another type converts where
// that is sensible (the number 1 or the text "true" as a Boolean, a number as text) and
// otherwise gives the empty value. Thread-safe.
class UserDefaults {
public:
    explicit UserDefaults(std::string filePath);

    // The application's defaults. The application name is read when standard() is first used.
    static UserDefaults& standard();
    static void setApplicationName(std::string name);
    static std::string applicationName();

    const std::string& filePath() const noexcept { return path_; }

    bool contains(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    bool boolean(std::string_view key) const;  // false when absent
    std::optional<bool> optionalBoolean(std::string_view key) const;
    std::int64_t integer(std::string_view key) const;  // 0 when absent
    double number(std::string_view key) const;         // 0 when absent
    std::optional<std::vector<std::string>> stringList(std::string_view key) const;
    std::optional<JsonValue> value(std::string_view key) const;

    // Each returns how writing the file went; the value is kept in memory either way.
    Result<void, FileError> set(std::string_view key, std::string value);
    Result<void, FileError> set(std::string_view key, const char* value) { return set(key, std::string(value)); }
    Result<void, FileError> set(std::string_view key, bool value);
    Result<void, FileError> set(std::string_view key, std::int64_t value);
    Result<void, FileError> set(std::string_view key, int value) { return set(key, static_cast<std::int64_t>(value)); }
    Result<void, FileError> set(std::string_view key, double value);
    Result<void, FileError> set(std::string_view key, std::vector<std::string> value);
    Result<void, FileError> setValue(std::string_view key, JsonValue value);
    Result<void, FileError> remove(std::string_view key);

    // Forgets what was read and reads the file again on next use.
    void reload();

private:
    const JsonValue* find(std::string_view key) const;  // caller holds the lock
    void loadIfNeeded() const;                          // caller holds the lock
    Result<void, FileError> store(std::string_view key, std::optional<JsonValue> value);
    Result<void, FileError> write(bool keepingBackup) const;  // caller holds the lock

    std::string path_;
    mutable std::mutex mutex_;
    mutable bool isLoaded_ = false;
    mutable JsonObject values_;
    // The file failed to load and could not be moved aside: it must not become the backup.
    mutable bool isKnownDamaged_ = false;
};

}  // namespace fnd
