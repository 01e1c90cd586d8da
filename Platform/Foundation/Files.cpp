/*
 * Wraps POSIX file calls; those that return a Result report a failure as a FileError with its
 * kind, error number, path and message. Files are replaced by writing a temporary sibling and
 * renaming it over the destination, and a cleanup routine finds abandoned siblings by the same
 * prefix and suffix length. Copying and removing walk trees by recursion, and a move falls back on
 * both when a rename can't cross file systems. The path helpers at the end work on text alone and
 * don't touch the disk.
 */
#include "Platform/Foundation/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>

namespace fnd {

namespace {

FileError::Kind kindOf(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR: return errorNumber == ENOTDIR ? FileError::Kind::notDirectory : FileError::Kind::notFound;
        case EEXIST:
        case ENOTEMPTY: return FileError::Kind::alreadyExists;
        case EACCES:
        case EPERM:
        case EROFS: return FileError::Kind::permissionDenied;
        // open() with O_NOFOLLOW reports a link in the last path component as ELOOP, so this is
        // how refused links reach the caller.
        case ELOOP: return FileError::Kind::isSymbolicLink;
        case EFBIG: return FileError::Kind::tooLarge;
        default: return FileError::Kind::other;
    }
}

// The error number is a parameter because cleanup calls such as unlink() can overwrite errno
// before the message is built.
FileError systemError(const char* operation, const std::string& path, int errorNumber) {
    return FileError{kindOf(errorNumber), errorNumber, path,
                     std::string(operation) + " " + path + ": " + std::strerror(errorNumber)};
}

// For refusals decided here rather than by the system, hence the error number 0.
FileError plainError(FileError::Kind kind, const char* operation, const std::string& path, const std::string& reason) {
    return FileError{kind, 0, path, std::string(operation) + " " + path + ": " + reason};
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    // Accepts a negative descriptor from a failed open(); callers test get() and the destructor
    // then closes nothing.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Hands the descriptor to the caller, who must close it; the destructor no longer will.
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Writes every byte, retrying short writes and interruptions.
bool writeFully(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write only the rest is sent: if 60 of 100 bytes went out, the next call
        // writes the last 40.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Shared by the code that makes temporary names and the code that recognises them. After a change,
// leftovers with the old length are no longer found.
constexpr int temporarySuffixLength = 10;

// For "docs/notes.txt" this gives ".notes.txt.tmp-"; the leading dot hides the file in ordinary
// listings.
std::string temporaryPrefix(std::string_view path) {
    std::string prefix = ".";
    prefix += Files::lastComponent(path);
    prefix += ".tmp-";
    return prefix;
}

// Uses only ASCII letters and digits, which the check in removeInterruptedWrites relies on. Names
// may still collide; the exclusive open in writeAtomically detects that. The subtraction leaves
// out the array's terminating null.
std::string randomSuffix() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    for (int i = 0; i < temporarySuffixLength; ++i) suffix += letters[generator() % (sizeof letters - 1)];
    return suffix;
}

// A rename is recorded in the folder, so the folder needs its own flush to survive a power loss.
// This is best effort: failures are ignored.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Describes a link itself rather than its target, which keeps the tree functions from walking
// through links.
bool lstatOf(const std::string& path, struct stat& info) { return ::lstat(path.c_str(), &info) == 0; }

Result<void, FileError> copyFile(const std::string& from, const std::string& to, mode_t mode) {
    Descriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (source.get() < 0) return systemError("Cannot open", from, errno);
    // O_EXCL makes an existing target an error, so the unlink calls below remove only a file
    // created here. The process umask still narrows the mode.
    Descriptor target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 07777));
    if (target.get() < 0) return systemError("Cannot create", to, errno);
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(source.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            // Saved before unlink(), which may change errno.
            int error = errno;
            ::unlink(to.c_str());
            return systemError("Cannot read", from, error);
        }
        if (count == 0) break;
        if (!writeFully(target.get(), std::string_view(buffer, static_cast<std::size_t>(count)))) {
            int error = errno;
            ::unlink(to.c_str());
            return systemError("Cannot write", to, error);
        }
    }
    return {};
}

// Recreates links instead of following them and recurses into folders. It stops at the first
// failure and leaves what was already copied in place.
Result<void, FileError> copyTree(const std::string& from, const std::string& to) {
    struct stat info {};
    if (!lstatOf(from, info)) return systemError("Cannot copy", from, errno);
    if (S_ISLNK(info.st_mode)) {
        // readlink() adds no terminating null and returns the length, so the buffer is cut to that
        // length afterwards.
        std::string target(static_cast<std::size_t>(info.st_size) + 1, '\0');
        ssize_t length = ::readlink(from.c_str(), target.data(), target.size());
        if (length < 0) return systemError("Cannot read link", from, errno);
        target.resize(static_cast<std::size_t>(length));
        if (::symlink(target.c_str(), to.c_str()) != 0) return systemError("Cannot create link", to, errno);
        return {};
    }
    if (S_ISDIR(info.st_mode)) {
        if (::mkdir(to.c_str(), info.st_mode & 07777) != 0) return systemError("Cannot create folder", to, errno);
        auto entries = Files::list(from);
        if (!entries) return entries.error();
        for (const auto& name : entries.value()) {
            auto copied = copyTree(Files::join(from, name), Files::join(to, name));
            if (!copied) return copied;
        }
        return {};
    }
    // Pipes, sockets and devices are refused, since reading them could block or never end.
    if (!S_ISREG(info.st_mode))
        return plainError(FileError::Kind::notRegularFile, "Cannot copy", from, "not a regular file");
    return copyFile(from, to, info.st_mode);
}

// Empties a folder before removing it, because rmdir() accepts only an empty one. A link is
// unlinked and its target is left alone. A failure stops the walk, with earlier entries already
// gone.
Result<void, FileError> removeTree(const std::string& path) {
    struct stat info {};
    if (!lstatOf(path, info)) return systemError("Cannot remove", path, errno);
    if (S_ISDIR(info.st_mode)) {
        auto entries = Files::list(path);
        if (!entries) return entries.error();
        for (const auto& name : entries.value()) {
            auto removed = removeTree(Files::join(path, name));
            if (!removed) return removed;
        }
        if (::rmdir(path.c_str()) != 0) return systemError("Cannot remove", path, errno);
        return {};
    }
    if (::unlink(path.c_str()) != 0) return systemError("Cannot remove", path, errno);
    return {};
}

// An unset variable also leads to the fallback: with the home folder "/home/user" and no
// XDG_DATA_HOME, the result is "/home/user/.local/share".
std::string environmentFolder(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    // Relative values are invalid by the XDG rules and are ignored.
    if (value && value[0] == '/') return value;
    return Files::join(Files::homeDirectory(), fallbackBelowHome);
}

}  // namespace

Result<std::string, FileError> Files::readAll(const std::string& path, std::uint64_t maximumBytes,
                                              bool followsSymbolicLinks) {
    // O_NONBLOCK lets the open of a pipe return without waiting for a writer, so the type check
    // below can refuse it. O_NOCTTY keeps a terminal from becoming the controlling one.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (!followsSymbolicLinks) flags |= O_NOFOLLOW;
    Descriptor fd(::open(path.c_str(), flags));
    if (fd.get() < 0) return systemError("Cannot open", path, errno);
    struct stat info {};
    // Inspects the open descriptor, not the path, so the checks concern the very file that is read
    // even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return systemError("Cannot inspect", path, errno);
    if (!S_ISREG(info.st_mode)) {
        return plainError(FileError::Kind::notRegularFile, "Cannot read", path,
                          S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
    }
    auto tooLarge = [&](std::uint64_t size) {
        return FileError{
            FileError::Kind::tooLarge, EFBIG, path,
            "Cannot read " + path + ": it is " +
                (size > maximumBytes ? std::to_string(size) : "more than " + std::to_string(maximumBytes)) +
                " bytes; the limit is " + std::to_string(maximumBytes)};
    };
    if (static_cast<std::uint64_t>(info.st_size) > maximumBytes)
        return tooLarge(static_cast<std::uint64_t>(info.st_size));
    // The file may grow while it is read: read at most one byte past the limit to notice.
    std::uint64_t capacity = maximumBytes == UINT64_MAX ? maximumBytes : maximumBytes + 1;
    std::string data;
    // Only a hint: the loop reads until end of file, so a file that reports size 0 but has content
    // is still read.
    data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    // With a limit of 10 the capacity is 11, and an 11th byte trips the check after the loop.
    // UINT64_MAX is used unchanged above because adding one would wrap to 0 and nothing would be
    // read.
    while (data.size() < capacity) {
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, capacity - data.size()));
        ssize_t count = ::read(fd.get(), buffer, want);
        if (count < 0) {
            if (errno == EINTR) continue;
            return systemError("Cannot read", path, errno);
        }
        if (count == 0) break;
        data.append(buffer, static_cast<std::size_t>(count));
    }
    if (data.size() > maximumBytes) return tooLarge(data.size());
    return data;
}

Result<void, FileError> Files::writeAtomically(const std::string& path, std::string_view data) {
    return writeAtomically(path, data, WriteOptions{});
}

Result<void, FileError> Files::writeAtomically(const std::string& path, std::string_view data,
                                               const WriteOptions& options) {
    // Refuses early, before anything is created. The test is repeated just before the rename,
    // since rename() would replace the link itself rather than write to its target.
    if (options.refusesSymbolicLink && isSymbolicLink(path)) {
        return plainError(FileError::Kind::isSymbolicLink, "Cannot write", path, "the destination is a symbolic link");
    }
    // The temporary file must be in the destination's folder: rename() works only within one file
    // system, and there it swaps the file in one step, so readers see the old content or the new.
    std::string folder = parent(path);
    std::string temporary;
    int rawFd = -1;
    // Only a name collision is worth another try, at most 16 in all; any other error ends the
    // write.
    for (int attempt = 0; attempt < 16 && rawFd < 0; ++attempt) {
        temporary = join(folder, temporaryPrefix(path) + randomSuffix());
        rawFd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, options.mode & 07777);
        if (rawFd < 0 && errno != EEXIST) return systemError("Cannot write", path, errno);
    }
    if (rawFd < 0) return systemError("Cannot write", path, EEXIST);
    Descriptor fd(rawFd);
    auto fail = [&](const char* operation, int error) {
        ::unlink(temporary.c_str());
        return systemError(operation, path, error);
    };
    // The mode given is meant exactly (for example 0600 for private files), whatever the umask.
    if (::fchmod(fd.get(), options.mode & 07777) != 0) return fail("Cannot set the permissions of", errno);
    if (!writeFully(fd.get(), data)) return fail("Cannot write", errno);
    // The data is flushed before the rename, so that after a crash the final name does not refer
    // to content that never reached the disk.
    if (options.syncs && ::fsync(fd.get()) != 0) return fail("Cannot flush", errno);
    // Some file systems report a write error only on close, so the result is checked. release()
    // prevents a second close by the destructor.
    if (::close(fd.release()) != 0) return fail("Cannot write", errno);
    if (options.refusesSymbolicLink && isSymbolicLink(path)) {
        ::unlink(temporary.c_str());
        return plainError(FileError::Kind::isSymbolicLink, "Cannot write", path, "the destination is a symbolic link");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("Cannot replace", errno);
    if (options.syncs) syncFolder(folder);
    return {};
}

// Returns the number of files removed, which is 0 when the folder can't be listed. Files that
// can't be removed are skipped.
std::size_t Files::removeInterruptedWrites(const std::string& path, double minimumAgeSeconds) {
    const std::string folder = parent(path);
    const std::string prefix = temporaryPrefix(path);
    auto names = list(folder);
    if (!names) return 0;
    const auto isSuffix = [](std::string_view text) {
        return text.size() == temporarySuffixLength &&
               std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    };
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The age limit spares writes still in progress: at time 1000 with a minimum age of 60, only
    // files last modified at 940 or earlier are removed.
    const double newest = static_cast<double>(now.tv_sec) - minimumAgeSeconds;
    std::size_t removed = 0;
    for (const std::string& name : names.value()) {
        // Both the prefix and a suffix of exactly ten letters or digits must match, so a longer
        // name that merely starts alike is kept.
        if (!name.starts_with(prefix) || !isSuffix(std::string_view(name).substr(prefix.size()))) continue;
        const std::string temporary = join(folder, name);
        struct stat info {};
        if (!lstatOf(temporary, info) || !S_ISREG(info.st_mode) || static_cast<double>(info.st_mtim.tv_sec) > newest)
            continue;
        if (::unlink(temporary.c_str()) == 0) ++removed;
    }
    return removed;
}

Result<void, FileError> Files::move(const std::string& from, const std::string& to) {
    struct stat info {};
    if (!lstatOf(from, info)) return systemError("Cannot move", from, errno);
    // Refuse to replace an existing destination, atomically where the file system allows it.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    int error = errno;
    // These errors mean the file system or the kernel doesn't support the no-replace flag. The
    // fallback checks first and renames afterwards, which is two steps rather than one.
    if (error == EINVAL || error == ENOSYS) {
        if (lstatOf(to, info)) return systemError("Cannot move to", to, EEXIST);
        if (::rename(from.c_str(), to.c_str()) == 0) return {};
        error = errno;
    }
    if (error == EEXIST) return systemError("Cannot move to", to, EEXIST);
    // EXDEV means the paths are on different file systems, where only copying works. The source is
    // removed only after the whole copy succeeded, so a failed copy leaves it intact.
    if (error != EXDEV) return systemError("Cannot move", from, error);
    auto copied = copyTree(from, to);
    if (!copied) return copied;
    return removeTree(from);
}

Result<void, FileError> Files::copy(const std::string& from, const std::string& to) {
    struct stat info {};
    // Even a link with a missing target counts as an existing destination here.
    if (lstatOf(to, info)) return systemError("Cannot copy to", to, EEXIST);
    return copyTree(from, to);
}

Result<void, FileError> Files::remove(const std::string& path) { return removeTree(path); }

// Creates missing parents first, with the same mode: for "/a/b/c" where only "/a" exists, the
// recursion makes "/a/b" and then "c". An existing folder is a success and keeps its mode.
Result<void, FileError> Files::createDirectories(const std::string& path, mode_t mode) {
    if (path.empty()) return plainError(FileError::Kind::notFound, "Cannot create folder", path, "empty path");
    if (isDirectory(path)) return {};
    std::string parentPath = parent(path);
    // "/" and "." are their own parents; the comparison ends the recursion there.
    if (parentPath != path && !isDirectory(parentPath)) {
        auto created = createDirectories(parentPath, mode);
        if (!created) return created;
    }
    // Another process may create the folder between the check and this call, so EEXIST is accepted
    // if a folder is there now.
    if (::mkdir(path.c_str(), mode & 07777) != 0 && !(errno == EEXIST && isDirectory(path))) {
        return systemError("Cannot create folder", path, errno);
    }
    return {};
}

// Returns bare names, hidden ones included, in byte order, because readdir() promises no order.
Result<std::vector<std::string>, FileError> Files::list(const std::string& path) {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return systemError("Cannot list", path, errno);
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(folder)) {
        std::string name = entry->d_name;
        // Without this filter copyTree and removeTree would recurse into the folder itself and its
        // parent.
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Follows links, so this is the size of the target.
Result<std::uint64_t, FileError> Files::size(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return systemError("Cannot inspect", path, errno);
    return static_cast<std::uint64_t>(info.st_size);
}

Result<double, FileError> Files::modificationTime(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return systemError("Cannot inspect", path, errno);
    // Seconds since 1970 with a fraction: 10 s and 500000000 ns give 10.5.
    return static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) / 1e9;
}

// Tries a real open instead of judging the permission bits. A missing file or a link fails with
// another error and gives false.
bool Files::isForbidden(const std::string& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    return fd.get() < 0 && (errno == EACCES || errno == EPERM);
}

// Follows links, so a link whose target is missing doesn't exist by this test, though
// isSymbolicLink() is true for it.
bool Files::exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool Files::isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Files::isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Files::isSymbolicLink(const std::string& path) {
    struct stat info {};
    return lstatOf(path, info) && S_ISLNK(info.st_mode);
}

std::string Files::homeDirectory() {
    // A relative or unset HOME is passed over in favour of the user database, with "/" as the last
    // resort.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    // The entry's strings lie in the local buffer; returning a std::string copies the path before
    // the buffer goes away.
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "/";
}

std::string Files::applicationSupportDirectory() { return environmentFolder("XDG_DATA_HOME", ".local/share"); }
std::string Files::configurationDirectory() { return environmentFolder("XDG_CONFIG_HOME", ".config"); }

std::string Files::temporaryDirectory() {
    // Trailing slashes are dropped, so "/var/tmp//" becomes "/var/tmp", while a lone "/" stays.
    if (const char* folder = std::getenv("TMPDIR"); folder && folder[0] == '/') {
        std::string path = folder;
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        return path;
    }
    return "/tmp";
}

std::string Files::currentDirectory() {
    std::string buffer(4096, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means the buffer is too small, so it is doubled and tried again; any other
        // failure gives ".".
        if (errno != ERANGE) return ".";
        buffer.resize(buffer.size() * 2);
    }
    // Going through c_str() cuts the result at the terminating null; the buffer itself would carry
    // its padding along.
    return buffer.c_str();
}

Result<std::string, FileError> Files::makeTemporaryDirectory(std::string_view prefix) {
    std::string name(prefix);
    // A prefix must stay one path component.
    std::replace(name.begin(), name.end(), '/', '-');
    std::string pattern = join(temporaryDirectory(), name + "XXXXXX");
    // mkdtemp() replaces the six X characters in place, so `pattern` then holds the real path. The
    // folder is accessible to its owner only.
    if (::mkdtemp(pattern.data()) == nullptr) return systemError("Cannot create folder", pattern, errno);
    return pattern;
}

// Puts one slash between the parts: "a/" and "/b" give "a/b". An absolute name is therefore placed
// below the folder, and an empty part returns the other unchanged.
std::string Files::join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    if (name.empty()) return std::string(folder);
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    std::string path(folder);
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

// Examples: "a/b//" gives "a", "a//b" gives "a", "/x" and "/" give "/", and a bare name or empty
// text gives ".".
std::string Files::parent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    std::string_view folder = path.substr(0, slash);
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    return std::string(folder);
}

// Ignores trailing slashes: "/a/b/" gives "b", while "/" is returned as it is.
std::string Files::lastComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos || path == "/") return std::string(path);
    return std::string(path.substr(slash + 1));
}

std::string Files::extension(std::string_view path) {
    std::string name = lastComponent(path);
    auto dot = name.rfind('.');
    // A leading dot marks a hidden file, not an extension: ".profile" gives empty text, and
    // "a.tar.gz" gives "gz".
    if (dot == std::string::npos || dot == 0) return {};
    return name.substr(dot + 1);
}

}  // namespace fnd
