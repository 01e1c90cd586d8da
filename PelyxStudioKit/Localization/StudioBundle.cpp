#include "PelyxStudioKit/Localization/StudioBundle.h"

#include <cstdio>
#include <cstdlib>

#include "Platform/Foundation/Files.h"

namespace StudioBundle {

const fnd::Bundle& bundle() {
    static const fnd::Bundle found = [] {
        const fnd::Bundle main = fnd::Bundle::main();
        // The studio's code lives in the executable, so the bundle holding it is the main one.
        const fnd::Bundle& codeBundle = main;
        for (const std::string& folder : {main.resourcePath(), codeBundle.resourcePath(), main.bundlePath()}) {
            if (auto candidate = fnd::Bundle::at(fnd::Files::join(folder, name))) return *candidate;
        }
        std::fputs("unable to find bundle named kv-pelyxkit_PelyxStudioKit\n", stderr);
        std::abort();
    }();
    return found;
}

}  // namespace StudioBundle
