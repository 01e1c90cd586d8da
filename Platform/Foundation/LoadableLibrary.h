#pragma once

// fnd::loadLibraryEntry: a function of a shared library loaded when a feature is first used,
// for the backends whose libraries (Qt Multimedia, Qt Positioning and what they bring) a program
// would otherwise map and relocate as it starts although most runs never reach them.
//
//   auto entry = fnd::loadLibraryEntry(fnd::ProcessInfo::executableDirectory() + "/libx.so", "xEntry");
//   if (!entry) report(entry.error().message);  // the library or its entry is missing
//   else reinterpret_cast<Entry>(entry.value())();
//
// The library stays loaded for the rest of the process (its code may back objects that live as
// long); its symbols stay local to it. Loading the same path again returns the same entry.

#include <string>

#include "Platform/Foundation/Result.h"

namespace fnd {

// Why a library could not be used: the loader's own words (missing file, missing dependency,
// undefined symbol) or the entry missing from it.
struct LibraryLoadError {
    std::string message;
};

Result<void*, LibraryLoadError> loadLibraryEntry(const std::string& path, const std::string& entryName);

}  // namespace fnd
