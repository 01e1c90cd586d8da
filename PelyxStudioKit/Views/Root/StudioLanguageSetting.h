#pragma once

// The interface language chosen in Settings, kept in the user default "studio.language": ""
// follows the system, "en" English, "fr" French. Observable, so the windows apply a new choice
// at once; one per defaults file (the application uses shared(), tests their own file). Main
// actor only.

#include <memory>
#include <string>

#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/Foundation/UserDefaults.h"

class StudioLanguageSetting : public fnd::Observable {
public:
    static constexpr const char* key = "studio.language";

    explicit StudioLanguageSetting(fnd::UserDefaults& defaults);
    // The setting of the standard user defaults.
    static const std::shared_ptr<StudioLanguageSetting>& shared();

    const std::string& language() const { return current.get(); }
    // Stores the choice (written to the defaults file at once; a failed write keeps it for this
    // run) and notifies the windows when it changed.
    void setLanguage(std::string language);

private:
    fnd::UserDefaults& defaults;
    fnd::Observed<std::string> current;
};
