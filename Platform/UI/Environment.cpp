/*
 * Stores environment values copy-on-write: a platform write replaces the whole record with a
 * changed copy, and a custom write prepends to an immutable list, so copies share their storage
 * until one of them writes.
 */
#include "Platform/UI/Environment.h"

namespace ui {

namespace {
const std::shared_ptr<const detail::PlatformEnvironment>& defaultPlatform() {
    // Sharing one record lets isIdentical match environments that were never written.
    static const auto platform = std::make_shared<const detail::PlatformEnvironment>();
    return platform;
}
}  // namespace

EnvironmentValues::EnvironmentValues() : platform_(defaultPlatform()) {}

detail::PlatformEnvironment& EnvironmentValues::mutablePlatform() {
    // Other environments may hold the old record, so it is never changed in place.
    auto copy = std::make_shared<detail::PlatformEnvironment>(*platform_);
    detail::PlatformEnvironment& result = *copy;
    platform_ = std::move(copy);
    return result;
}

const void* EnvironmentValues::find(const TypeTag* key) const {
    // The newest entry comes first, so the first match hides older writes.
    for (const detail::EnvironmentEntry* entry = custom_.get(); entry; entry = entry->next.get())
        if (entry->key == key) return entry->value.get();
    return nullptr;
}

std::shared_ptr<const void> EnvironmentValues::findShared(const TypeTag* key) const {
    for (const detail::EnvironmentEntry* entry = custom_.get(); entry; entry = entry->next.get())
        if (entry->key == key) return entry->value;
    return nullptr;
}

void EnvironmentValues::push(const TypeTag* key, std::shared_ptr<const void> value) {
    custom_ =
        std::make_shared<const detail::EnvironmentEntry>(detail::EnvironmentEntry{custom_, key, std::move(value)});
}

}  // namespace ui
