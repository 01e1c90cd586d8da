/*
 * Resolves the entry function of the engine library, calls it for the engine, and keeps the
 * outcome per library path in a static map, so a repeated call gets the same answer, a failure
 * included, without loading or reporting again.
 */
#include "Platform/Media/internal/MediaEngineLibrary.h"

#include <cstdio>
#include <map>

#include "Platform/Foundation/LoadableLibrary.h"
#include "Platform/Foundation/ProcessInfo.h"

namespace media {

const LoadedEngine& loadMediaEngine(const std::string& libraryPath) {
    static std::map<std::string, LoadedEngine> loaded;
    const auto found = loaded.find(libraryPath);
    if (found != loaded.end()) return found->second;
    LoadedEngine made;
    const auto entry = fnd::loadLibraryEntry(libraryPath, mediaEngineEntryName);
    if (entry.ok())
        made.engine = reinterpret_cast<MediaEngineEntry>(entry.value())();
    else
        made.error = entry.error().message;
    if (made.engine == nullptr) std::fprintf(stderr, "Video and audio are unavailable: %s\n", made.error.c_str());
    // Handing out a reference is sound because a std::map does not move its elements when others
    // are added.
    return loaded.emplace(libraryPath, std::move(made)).first->second;
}

std::string defaultMediaEngineLibrary() {
    return fnd::ProcessInfo::executableDirectory() + "/" + mediaEngineLibraryName;
}

}  // namespace media
