#include "DODivadCore/internal/KitBundle.h"

#include <cstdio>
#include <cstdlib>

namespace pelyx_core {

std::vector<std::string> kitBundleCandidateFolders() {
    const fnd::Bundle main = fnd::Bundle::main();
    return {main.resourcePath(), main.resourcePath(), main.bundlePath()};
}

fnd::Bundle openKitBundle(const std::vector<std::string>& candidateFolders) {
    for (const auto& folder : candidateFolders) {
        if (folder.empty()) continue;
        if (auto bundle = fnd::Bundle::at(folder + "/" + kitBundleName)) return *bundle;
    }
    // The kit cannot show a single word without its texts: a broken installation.
    std::fputs("unable to find bundle named kv-pelyxkit_DODivadCore\n", stderr);
    std::fflush(stderr);
    std::abort();
}

}  // namespace pelyx_core
