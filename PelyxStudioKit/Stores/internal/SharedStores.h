#pragma once

// One store object per data folder for the whole process: every window on the same folder
// holds the same store, so what one window saves is what the others see and save. Stores live
// while any window holds them; a later window on the folder opens it afresh. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "PelyxStudioKit/Stores/StudioPaths.h"

template <class Store>
class SharedStores {
public:
    std::shared_ptr<Store> storeFor(const std::optional<std::string>& directory) {
        const std::string folder = StudioPaths::dataDirectory(directory);
        std::weak_ptr<Store>& slot = stores[folder];
        if (auto existing = slot.lock()) return existing;
        auto opened = std::make_shared<Store>(folder);
        slot = opened;
        return opened;
    }

private:
    std::map<std::string, std::weak_ptr<Store>> stores;
};
