#pragma once

#include <string_view>

#include "Platform/Foundation/Bundle.h"

// The constants that identify the kit, shown by the studio's settings screen.
namespace PelyxKitInfo {

inline constexpr std::string_view version = "1.1.0";
inline constexpr std::string_view license = "MIT";
// The kit's source repository.
inline constexpr std::string_view repositoryURL = "https://git.pelyx.dev/pelyx/pelyxkit";
// The kit's documentation site.
inline constexpr std::string_view documentationURL = "https://docs.pelyx.dev/pelyxkit";

// The kit core's resource bundle "kv-pelyxkit_DODivadCore.bundle", found beside the program
// on first use and kept for the life of the process. When it cannot be found the program
// stops at once with "unable to find bundle named kv-pelyxkit_DODivadCore".
const fnd::Bundle& bundle();

}  // namespace PelyxKitInfo
