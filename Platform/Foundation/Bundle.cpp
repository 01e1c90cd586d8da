/*
 * Finds resource files and localized texts in a folder and its language folders. Each Bundle
 * points to a State that registeredState() keeps per canonical path, so handles to one folder
 * share the table cache and the remembered language order. A text lookup first gets that order
 * from preferredLocalizations(), then asks State::table() folder by folder until a table turns up.
 * The path and the language codes are filled in before a State is handed out and stay fixed; the
 * tables and the remembered order change later and are guarded by the State's mutex.
 */
#include "Platform/Foundation/Bundle.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "Platform/Foundation/StringsTable.h"

namespace fnd {

namespace {

// Text tables larger than this are refused: a table is a few hundred short lines.
constexpr std::uint64_t maximumTableBytes = 16 * 1024 * 1024;
constexpr std::string_view localizationExtension = ".lproj";

}  // namespace

struct Bundle::State {
    std::string path;
    std::vector<std::string> localizations;  // language codes of the ".lproj" folders, sorted
    std::mutex mutex;
    // Tables by file path; a null entry remembers that the file is absent.
    std::map<std::string, std::shared_ptr<const StringsTable>, std::less<>> tables;
    // The localizations last worked out, and the preferred languages they were for: every text
    // a view shows asks, and the languages seldom change.
    std::optional<std::pair<std::vector<std::string>, std::vector<std::string>>> lastOrder;

    // The lock is held while the file is read and parsed, so two threads asking for one table load
    // it once. A file that exists but cannot be read, or exceeds the size limit, is remembered as
    // null too and is not tried again.
    std::shared_ptr<const StringsTable> table(const std::string& filePath) {
        std::lock_guard lock(mutex);
        auto it = tables.find(filePath);
        if (it != tables.end()) return it->second;
        std::shared_ptr<const StringsTable> loaded;
        if (Files::isRegularFile(filePath)) {
            auto contents = Files::readAll(filePath, maximumTableBytes);
            if (contents) loaded = std::make_shared<const StringsTable>(StringsTable::parse(contents.value()));
        }
        tables.emplace(filePath, loaded);
        return loaded;
    }
};

namespace {

// Resolves symbolic links and relative parts so that different spellings of a folder give one
// registry key. When the path cannot be resolved it is used as written.
std::string canonicalPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved)) return resolved;
    return path;
}

std::vector<std::string> scanLocalizations(const std::string& path) {
    std::vector<std::string> codes;
    auto entries = Files::list(path);
    if (!entries) return codes;
    for (const auto& name : entries.value()) {
        // The name must be longer than the extension, or a folder called just ".lproj" would give
        // an empty code. "fr.lproj" has 8 characters, 6 of them the extension, which leaves "fr".
        if (name.size() > localizationExtension.size() && name.ends_with(localizationExtension) &&
            Files::isDirectory(Files::join(path, name))) {
            codes.push_back(name.substr(0, name.size() - localizationExtension.size()));
        }
    }
    return codes;
}

// Bundles by canonical folder, shared so that their table caches are too.
std::shared_ptr<Bundle::State> registeredState(const std::string& path) {
    static std::mutex mutex;
    // Entries are not removed, so a State lives as long as the registry, and a language folder
    // added after the first opening is not noticed.
    static std::map<std::string, std::shared_ptr<Bundle::State>> registry;
    std::string key = canonicalPath(path);
    std::lock_guard lock(mutex);
    // A new key gets a null entry, filled below under the same lock, so threads opening one folder
    // together receive the same State.
    auto& state = registry[key];
    if (!state) {
        state = std::make_shared<Bundle::State>();
        state->path = key;
        state->localizations = scanLocalizations(key);
    }
    return state;
}

std::string fileName(std::string_view name, std::string_view extension) {
    std::string file(name);
    if (!extension.empty()) {
        file += '.';
        file += extension;
    }
    return file;
}

}  // namespace

Bundle Bundle::main() {
    static Bundle bundle(registeredState(ProcessInfo::executableDirectory()));
    return bundle;
}

std::optional<Bundle> Bundle::at(const std::string& path) {
    if (path.empty() || !Files::isDirectory(path)) return std::nullopt;
    return Bundle(registeredState(path));
}

const std::string& Bundle::bundlePath() const { return state_->path; }
const std::string& Bundle::resourcePath() const { return state_->path; }

std::vector<std::string> Bundle::localizations() const { return state_->localizations; }

std::vector<std::string> Bundle::preferredLocalizations() const {
    std::vector<std::string> languages = Locale::preferredLanguages();
    {
        std::lock_guard lock(state_->mutex);
        // The remembered order counts only while the preferred languages are unchanged. The inner
        // scope releases the mutex before it is locked again below; it is not recursive.
        if (state_->lastOrder && state_->lastOrder->first == languages) return state_->lastOrder->second;
    }
    const auto& available = state_->localizations;
    std::vector<std::string> order;
    // Takes a code only if the bundle has its folder and it is not listed yet, so the earliest
    // mention sets its rank. With folders "en" and "fr" and the preferred language "fr_CA", only
    // the bare language code matches, and the order becomes "fr", "en".
    auto add = [&](const std::string& code) {
        if (std::find(available.begin(), available.end(), code) != available.end() &&
            std::find(order.begin(), order.end(), code) == order.end()) {
            order.push_back(code);
        }
    };
    for (const auto& language : languages) {
        Locale locale(language);
        std::string identifier = locale.identifier();
        std::string hyphenated = identifier;
        std::replace(hyphenated.begin(), hyphenated.end(), '_', '-');
        add(language);
        add(identifier);
        add(hyphenated);
        add(locale.languageCode());
    }
    add(developmentLocalization);
    std::lock_guard lock(state_->mutex);
    state_->lastOrder.emplace(std::move(languages), order);
    return order;
}

std::optional<std::string> Bundle::path(std::string_view name, std::string_view extension) const {
    std::string file = fileName(name, extension);
    if (file.empty()) return std::nullopt;
    // The top of the bundle wins over the language folders here, whereas localizedString() tries
    // it last.
    std::string direct = Files::join(state_->path, file);
    if (Files::exists(direct)) return direct;
    for (const auto& code : preferredLocalizations()) {
        if (auto found = path(name, extension, code)) return found;
    }
    return std::nullopt;
}

std::optional<std::string> Bundle::path(std::string_view name, std::string_view extension,
                                        std::string_view localization) const {
    std::string file = fileName(name, extension);
    if (file.empty()) return std::nullopt;
    std::string candidate = Files::join(Files::join(state_->path, std::string(localization) + ".lproj"), file);
    if (Files::exists(candidate)) return candidate;
    return std::nullopt;
}

std::string Bundle::localizedString(std::string_view key, std::string_view defaultValue, std::string_view table) const {
    std::string file = fileName(table.empty() ? std::string_view("Localizable") : table, "strings");
    std::vector<std::string> folders;
    for (const auto& code : preferredLocalizations()) folders.push_back(Files::join(state_->path, code + ".lproj"));
    folders.push_back(state_->path);
    for (const auto& folder : folders) {
        // Null means this folder has no usable table, so the search goes on. A table that was
        // found ends it: if the one in "fr.lproj" lacks the key, "en.lproj" is not asked.
        if (auto strings = state_->table(Files::join(folder, file))) {
            if (auto text = strings->find(key)) return *text;
            return std::string(defaultValue);
        }
    }
    return std::string(defaultValue);
}

std::string localized(std::string_view key) { return Bundle::main().localizedString(key, key, "Localizable"); }

}  // namespace fnd
