/*
 * Builds the install and package texts from fixed wording and the kit's constants, and fetches the
 * example text from the bundle by resource name.
 */
#include "PelyxStudioKit/CodeGeneration/ComponentCode.h"

#include "DODivadCore/PelyxKitInfo.h"
#include "PelyxStudioKit/Localization/BundleText.h"

std::string ComponentCode::installCommand(const std::string& componentID) { return "dodivad add " + componentID; }

std::string ComponentCode::swiftPackageSnippet() {
    return ".package(url: \"" + std::string(PelyxKitInfo::repositoryURL) + ".git\", from: \"" +
           std::string(PelyxKitInfo::version) +
           "\")\n"
           "// target dependency: .product(name: \"DODivadKit\", package: \"kv-pelyxkit\")\n"
           "\n"
           "import DODivadKit";
}

std::optional<std::string> ComponentCode::exampleText(const std::string& componentID) {
    // For pelyx-card this asks for example-pelyx-card with the extension txt.
    return bundleText("example-" + componentID, "txt");
}
