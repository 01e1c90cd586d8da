#pragma once

// The texts the Code tab adds to a component's generated snippet: how to install the component
// as source with the "dodivad" tool, how to depend on the kit's Swift package, and the complete
// example that ships in the studio bundle ("example-<component id>.txt"), read anew each time.

#include <optional>
#include <string>

namespace ComponentCode {

// "dodivad add <component id>".
std::string installCommand(const std::string& componentID);

// Four lines: the package dependency with the kit's repository URL (".git" added) and version,
// the target dependency as a comment, an empty line and "import DODivadKit"; no final line feed.
std::string swiftPackageSnippet();

// The component's complete example, or none when the bundle has none or it is not UTF-8 text.
std::optional<std::string> exampleText(const std::string& componentID);

}  // namespace ComponentCode
