#pragma once

#include <string>

#include "Platform/Media/Engine/MediaEngine.h"

namespace media {

// The media engine library, loaded on the first call: its engine, or null with `error` saying
// why not (the library or Qt Multimedia is missing, say). The answer holds for the process, and
// a failure is written once to the standard error, since the views only show that nothing plays.
struct LoadedEngine {
    MediaEngine* engine = nullptr;
    std::string error;
};
const LoadedEngine& loadMediaEngine(const std::string& libraryPath);

// The library's place beside the running program.
std::string defaultMediaEngineLibrary();

}  // namespace media
