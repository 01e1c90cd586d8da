/*
 * Holds the process's single provider slot; while it is empty, readers get a provider that never
 * reports a fix.
 */
#include "Platform/UI/Maps/UserLocation.h"

namespace ui {

namespace {

class NoLocation final : public UserLocationProvider {
public:
    void start() override {}
};

std::shared_ptr<UserLocationProvider>& installed() {
    static std::shared_ptr<UserLocationProvider> provider;
    return provider;
}

}  // namespace

UserLocationProvider& UserLocation::provider() {
    static NoLocation none;
    if (const auto& provider = installed()) return *provider;
    return none;
}

std::shared_ptr<UserLocationProvider> UserLocation::install(std::shared_ptr<UserLocationProvider> provider) {
    // After the swap the parameter holds the previous provider, so returning it passes its
    // ownership to the caller.
    std::swap(installed(), provider);
    return provider;
}

}  // namespace ui
