/*
 * Mirrors one user default in an observed value, read once at construction and compared on each
 * change.
 */
#include "PelyxStudioKit/Views/Root/StudioLanguageSetting.h"

StudioLanguageSetting::StudioLanguageSetting(fnd::UserDefaults& defaults)
    : defaults(defaults), current(*this, defaults.string(key).value_or("")) {}

const std::shared_ptr<StudioLanguageSetting>& StudioLanguageSetting::shared() {
    static const auto setting = std::make_shared<StudioLanguageSetting>(fnd::UserDefaults::standard());
    return setting;
}

void StudioLanguageSetting::setLanguage(std::string language) {
    if (language == current.get()) return;
    (void)defaults.set(key, language);
    // Comes after the write to the defaults, since the move empties the string.
    current.set(std::move(language));
}
