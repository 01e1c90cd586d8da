/*
 * Keeps settings as one JSON object in memory, mirrored to a file with a ".bak" copy beside it.
 * The first access reads the file, or recovers from the backup when the file is damaged or
 * missing; later reads come from memory until reload(). Each change goes through store(), which
 * updates the map and then writes the whole file again. The public methods take the mutex, while
 * the helpers that load, find and write expect it to be held already.
 */
#include "Platform/Foundation/UserDefaults.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <limits>

#include "Platform/Foundation/Json.h"

namespace fnd {

namespace {

// Settings are small; a larger file is not ours to load.
constexpr std::uint64_t maximumFileBytes = 4 * 1024 * 1024;
// A temporary file of a write untouched for this long belongs to a write that was cut short.
constexpr double interruptedWriteAge = 60;  // seconds

std::string backupOf(const std::string& path) { return path + ".bak"; }

// Valid JSON that is not an object, such as "[1]", counts as no settings, just like text that does
// not parse.
std::optional<JsonObject> settingsOf(std::string_view bytes) {
    auto document = parseJson(bytes);
    if (!document || !document.value().isObject()) return std::nullopt;
    return std::move(*std::move(document).value().asObject());
}

Result<std::string, FileError> contentsOf(const std::string& path) {
    return Files::readAll(path, maximumFileBytes, /*followsSymbolicLinks=*/false);
}

// The settings in a file: its JSON object, or none when it is missing, not a regular file, too
// large or not a JSON object.
std::optional<JsonObject> settingsIn(const std::string& path) {
    auto contents = contentsOf(path);
    return contents ? settingsOf(contents.value()) : std::nullopt;
}

bool hasEntry(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// "<name>.corrupted-<seconds>", or with "-2", "-3" ... when something has that name already.
std::string freeQuarantinePath(const std::string& path) {
    const std::string first = path + ".corrupted-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string candidate = first;
    for (int suffix = 2; hasEntry(candidate); ++suffix) candidate = first + "-" + std::to_string(suffix);
    return candidate;
}

FileError forbidden(const std::string& path) {
    return FileError{FileError::Kind::permissionDenied, EACCES, path,
                     "Cannot replace " + path + ": it cannot be opened (permission denied) and is left as it is"};
}

Files::WriteOptions privateFile() {
    Files::WriteOptions options;
    options.mode = 0600;
    return options;
}

struct ApplicationName {
    std::mutex mutex;
    std::string name = "PelyxStudio";
};

ApplicationName& applicationNameState() {
    static ApplicationName state;
    return state;
}

// Exact spellings only: "True" or "on" gives nullopt, which boolean() then reports as false.
std::optional<bool> booleanFromText(const std::string& text) {
    if (text == "true" || text == "YES" || text == "yes" || text == "1") return true;
    if (text == "false" || text == "NO" || text == "no" || text == "0") return false;
    return std::nullopt;
}

std::optional<double> numberFromText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    auto parsed = parseJson(text, JsonReadOptions{1024, 1, true});
    if (!parsed || !parsed.value().isNumber()) return std::nullopt;
    return parsed.value().asDouble();
}

}  // namespace

UserDefaults::UserDefaults(std::string filePath) : path_(std::move(filePath)) {}

// The path is fixed on the first call, so setApplicationName has to come before it to have an
// effect here. The object is never deleted, which keeps it usable while static objects are being
// destroyed.
UserDefaults& UserDefaults::standard() {
    static UserDefaults* defaults =
        new UserDefaults(Files::join(Files::join(Files::configurationDirectory(), applicationName()), "defaults.json"));
    return *defaults;
}

void UserDefaults::setApplicationName(std::string name) {
    auto& state = applicationNameState();
    std::lock_guard lock(state.mutex);
    state.name = std::move(name);
}

std::string UserDefaults::applicationName() {
    auto& state = applicationNameState();
    std::lock_guard lock(state.mutex);
    return state.name;
}

void UserDefaults::loadIfNeeded() const {
    if (isLoaded_) return;
    // Set before the work, so a load that finds nothing is not repeated at each access; only
    // reload() clears it. On a first run, with neither file nor backup, the values stay empty and
    // nothing is written.
    isLoaded_ = true;
    values_.clear();
    isKnownDamaged_ = false;
    for (const std::string& path : {path_, backupOf(path_)})
        (void)Files::removeInterruptedWrites(path, interruptedWriteAge);
    if (auto settings = settingsIn(path_)) {
        values_ = std::move(*settings);
        return;
    }
    // Out of reach, not damaged: left as it is, and no change replaces it (see write).
    if (Files::isForbidden(path_)) return;
    if (hasEntry(path_)) {
        // Damaged: kept aside under a free name, never deleted nor written over.
        isKnownDamaged_ = !Files::move(path_, freeQuarantinePath(path_)).ok();
    }
    // A damaged file, or a missing one beside its backup (a recovery cut short), takes the
    // backup's settings, written back as the file.
    if (auto backup = settingsIn(backupOf(path_))) {
        // The result of the write below is ignored: the recovered values are in memory, and the
        // next change writes them again.
        values_ = std::move(*backup);
        (void)write(/*keepingBackup=*/false);
    }
}

// The caller holds the mutex. The pointer leads into values_, so it must not be used after the
// lock is released or the entry changes; the getters return copies.
const JsonValue* UserDefaults::find(std::string_view key) const {
    loadIfNeeded();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool UserDefaults::contains(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return find(key) != nullptr;
}

// A number is returned as its JSON text, but true and false are not converted and give nullopt.
std::optional<std::string> UserDefaults::string(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const JsonValue* value = find(key);
    if (!value) return std::nullopt;
    if (auto text = value->asString()) return *text;
    if (value->isNumber()) return writeJson(*value).valueOr(std::string());
    return std::nullopt;
}

std::optional<bool> UserDefaults::optionalBoolean(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const JsonValue* value = find(key);
    if (!value) return std::nullopt;
    if (auto flag = value->asBool()) return *flag;
    // Any number but 0 is true, 0.5 included.
    if (auto number = value->asDouble()) return *number != 0;
    if (auto text = value->asString()) return booleanFromText(*text);
    return std::nullopt;
}

bool UserDefaults::boolean(std::string_view key) const { return optionalBoolean(key).value_or(false); }

double UserDefaults::number(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const JsonValue* value = find(key);
    if (!value) return 0;
    if (auto number = value->asDouble()) return *number;
    if (auto flag = value->asBool()) return *flag ? 1 : 0;
    if (auto text = value->asString()) return numberFromText(*text).value_or(0);
    return 0;
}

std::int64_t UserDefaults::integer(std::string_view key) const {
    double value = number(key);
    // Out-of-range and non-finite values read as 0, like any other unusable value.
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18) return 0;
    // The bounds above sit just inside the int64 range (about 9.223e18 either way), because
    // casting a double outside it is undefined. The cast drops the fraction: 2.9 gives 2 and -2.9
    // gives -2.
    return static_cast<std::int64_t>(value);
}

// One element that is not text makes the whole result nullopt, not a shorter list; an empty array
// gives an empty list.
std::optional<std::vector<std::string>> UserDefaults::stringList(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const JsonValue* value = find(key);
    if (!value || !value->isArray()) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& element : *value->asArray()) {
        auto text = element.asString();
        if (!text) return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

std::optional<JsonValue> UserDefaults::value(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const JsonValue* value = find(key);
    if (!value) return std::nullopt;
    return *value;
}

Result<void, FileError> UserDefaults::set(std::string_view key, std::string value) {
    return store(key, JsonValue(std::move(value)));
}
Result<void, FileError> UserDefaults::set(std::string_view key, bool value) { return store(key, JsonValue(value)); }
Result<void, FileError> UserDefaults::set(std::string_view key, std::int64_t value) {
    return store(key, JsonValue(value));
}

// A NaN or infinity also erases the value the key had before.
Result<void, FileError> UserDefaults::set(std::string_view key, double value) {
    // JSON has no NaN or infinity; such a value is not kept.
    if (!std::isfinite(value)) return store(key, std::nullopt);
    return store(key, JsonValue(value));
}

Result<void, FileError> UserDefaults::set(std::string_view key, std::vector<std::string> value) {
    JsonArray array;
    for (auto& text : value) array.emplace_back(std::move(text));
    return store(key, JsonValue(std::move(array)));
}

Result<void, FileError> UserDefaults::setValue(std::string_view key, JsonValue value) {
    return store(key, std::move(value));
}
Result<void, FileError> UserDefaults::remove(std::string_view key) { return store(key, std::nullopt); }

// Only marks the values as stale; the next access reads the file again and drops what is in
// memory, including changes whose write failed.
void UserDefaults::reload() {
    std::lock_guard lock(mutex_);
    isLoaded_ = false;
}

// The map changes before the write, so when the write fails the caller gets the error, but the new
// value stays readable and goes out with the next successful write. Removing an absent key still
// writes the file.
Result<void, FileError> UserDefaults::store(std::string_view key, std::optional<JsonValue> value) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    if (value) {
        values_[std::string(key)] = std::move(*value);
    } else {
        auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
    }
    return write(/*keepingBackup=*/true);
}

Result<void, FileError> UserDefaults::write(bool keepingBackup) const {
    // Encoding comes first, so settings that cannot be written as JSON fail before the disk is
    // touched.
    auto text = writePrettyJson(JsonValue(values_));
    if (!text) {
        return FileError{FileError::Kind::other, 0, path_, "Cannot write " + path_ + ": " + text.error().message};
    }
    auto folder = Files::createDirectories(Files::parent(path_), 0700);
    if (!folder) return folder;
    if (Files::isForbidden(path_)) return forbidden(path_);
    // The previous settings become the backup, when they were good ones.
    if (keepingBackup && !isKnownDamaged_) {
        // Read from disk, because values_ already holds the change. The backup therefore trails by
        // one write: after saving 1 and then 2 under a key, the file has 2 and the backup 1.
        if (auto current = contentsOf(path_); current && settingsOf(current.value())) {
            if (Files::isForbidden(backupOf(path_))) return forbidden(backupOf(path_));
            (void)Files::writeAtomically(backupOf(path_), current.value(), privateFile());
        }
    }
    auto written = Files::writeAtomically(path_, text.value() + "\n", privateFile());
    if (written) isKnownDamaged_ = false;
    return written;
}

}  // namespace fnd
