#include "PelyxStudioKit/Stores/StudioPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "Platform/Foundation/Files.h"

namespace StudioPaths {
namespace {

constexpr const char* folderName = "PelyxStudio";

// A folder another user could have planted (or replaced by a link) would let them read or
// swap the studio's files: only a real folder owned by this user and closed to everyone else
// is used.
bool isPrivateFolder(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & 077) == 0;
}

// Decided once per process so every store of every window agrees, even on a random folder.
const std::string& privateTemporaryFolder() {
    static const std::string folder = privateFolder(fnd::Files::temporaryDirectory());
    return folder;
}

}  // namespace

std::string privateFolder(const std::string& temporaryFolder) {
    const std::string candidate = fnd::Files::join(temporaryFolder, "pelyx-studio-" + std::to_string(::getuid()));
    ::mkdir(candidate.c_str(), 0700);
    if (isPrivateFolder(candidate)) return candidate;
    std::string pattern = fnd::Files::join(temporaryFolder, "pelyx-studio-XXXXXX");
    if (::mkdtemp(pattern.data())) return pattern;
    // With no private folder to be had, a path below a file: every save then fails and nothing
    // is read or written in a folder someone else controls.
    return "/dev/null/pelyx-studio";
}

bool isUsableDataDirectory(const std::string& path) {
    if (path.empty() || path == "/") return false;
    // Not followed, as the stores follow no link: "/proc/self" or a link someone planted is no
    // folder of the user's.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISDIR(status.st_mode);
}

std::string absoluteNormalized(const std::string& path) {
    std::filesystem::path result(path);
    if (!result.is_absolute()) result = std::filesystem::path(fnd::Files::currentDirectory()) / result;
    std::string text = result.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::string dataDirectory(const std::optional<std::string>& override_) {
    if (override_) return absoluteNormalized(*override_);
    const std::string support = fnd::Files::applicationSupportDirectory();
    const std::string base = !support.empty() && support.front() == '/' ? support : privateTemporaryFolder();
    return absoluteNormalized(fnd::Files::join(base, folderName));
}

}  // namespace StudioPaths
