#pragma once

// Finding the kit core's resource bundle among candidate folders.

#include <string>
#include <vector>

#include "Platform/Foundation/Bundle.h"

namespace pelyx_core {

inline constexpr const char* kitBundleName = "kv-pelyxkit_DODivadCore.bundle";

// The folders searched, in order: the main bundle's resource folder, the resource folder
// of the bundle holding the kit's code (the program itself: the kit is linked in), and the
// main bundle's own folder.
std::vector<std::string> kitBundleCandidateFolders();

// The first candidate folder holding the bundle; stops the program with "unable to find
// bundle named kv-pelyxkit_DODivadCore" when none does.
fnd::Bundle openKitBundle(const std::vector<std::string>& candidateFolders);

}  // namespace pelyx_core
