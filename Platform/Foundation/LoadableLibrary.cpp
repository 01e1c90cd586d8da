#include "Platform/Foundation/LoadableLibrary.h"

#include <dlfcn.h>

namespace fnd {

Result<void*, LibraryLoadError> loadLibraryEntry(const std::string& path, const std::string& entryName) {
    // Local symbols: such a library shares nothing with the program by name, and a second one
    // may define the same names without either seeing the other's.
    void* const library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = ::dlerror();
        return LibraryLoadError{reason != nullptr ? std::string(reason) : "cannot load " + path};
    }
    void* const entry = ::dlsym(library, entryName.c_str());
    if (entry == nullptr) return LibraryLoadError{path + ": no entry " + entryName};
    return entry;
}

}  // namespace fnd
