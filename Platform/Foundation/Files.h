#pragma once

// fnd::Files: the file system, with atomic replacement and bounded reads.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Result.h"

namespace fnd {

// Why a file operation failed.
struct FileError {
    enum class Kind {
        notFound,          // ENOENT, ENOTDIR on a path component
        alreadyExists,     // EEXIST
        permissionDenied,  // EACCES, EPERM, EROFS
        notRegularFile,    // a read found a folder, FIFO, device or socket
        isSymbolicLink,    // the path is a symbolic link where none is allowed
        tooLarge,          // more bytes than the limit
        notDirectory,
        other,
    };
    Kind kind = Kind::other;
    int errorNumber = 0;  // errno, 0 when not from the system
    std::string path;
    std::string message;  // readable, English: "<operation> <path>: <reason>"
};

// File-system operations on UTF-8 paths. Every operation reports failure as a FileError with
// a readable message; none throws. Thread-safe (the file system itself is shared state).
class Files {
public:
    // Reads a whole regular file, at most `maximumBytes` bytes. Opens without following a final
    // symbolic link when `followsSymbolicLinks` is false, and without blocking, checks the opened
    // descriptor is a regular file, and reads no more than maximumBytes + 1 bytes, so a FIFO, a
    // device or a growing file can neither hang the caller nor exhaust memory. A file above the
    // limit fails with tooLarge.
    static Result<std::string, FileError> readAll(const std::string& path, std::uint64_t maximumBytes,
                                                  bool followsSymbolicLinks = true);

    struct WriteOptions {
        mode_t mode = 0644;                // permissions of the new file (before umask)
        bool refusesSymbolicLink = false;  // fail if the destination is a symbolic link
        bool syncs = true;                 // fsync the file and its folder
    };
    // Replaces the file at `path` with `data`: writes a temporary file in the same folder,
    // flushes it to disk, then renames it over the destination, so readers see the old or the
    // new content, never a part. The folder must exist. A symbolic link at the destination is
    // replaced by the file (not followed) unless refused. On failure the destination is untouched
    // and the temporary file removed.
    static Result<void, FileError> writeAtomically(const std::string& path, std::string_view data,
                                                   const WriteOptions& options);
    static Result<void, FileError> writeAtomically(const std::string& path, std::string_view data);
    // Removes what writes to `path` that were cut short (the process killed between creating the
    // temporary file and renaming it) left beside it: regular files of writeAtomically's naming,
    // ".<name>.tmp-" and ten letters or digits, last modified at least `minimumAgeSeconds` ago (a
    // younger one may belong to a write still running in another process). Links, folders and
    // other names are left alone. Returns how many files were removed.
    static std::size_t removeInterruptedWrites(const std::string& path, double minimumAgeSeconds);

    // Moves (renames) an item; across file systems, copies then removes. Fails with
    // alreadyExists when something is at the destination.
    static Result<void, FileError> move(const std::string& from, const std::string& to);
    // Copies a file or a folder tree (symbolic links are copied as links). Fails with
    // alreadyExists when something is at the destination.
    static Result<void, FileError> copy(const std::string& from, const std::string& to);
    // Removes a file, a link or a whole folder tree. Fails with notFound when nothing is there.
    static Result<void, FileError> remove(const std::string& path);
    // Creates a folder and its missing parents with `mode`; an existing folder is fine.
    static Result<void, FileError> createDirectories(const std::string& path, mode_t mode = 0755);
    // Names of a folder's entries (without "." and ".."), sorted by bytes.
    static Result<std::vector<std::string>, FileError> list(const std::string& path);
    // Size in bytes of the item (a symbolic link is followed).
    static Result<std::uint64_t, FileError> size(const std::string& path);
    // Last modification time, seconds since 1970.
    static Result<double, FileError> modificationTime(const std::string& path);

    // Whether something is at the path (following symbolic links: a dangling link is absent).
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);     // follows links
    static bool isRegularFile(const std::string& path);   // follows links
    static bool isSymbolicLink(const std::string& path);  // the path itself
    // Whether something is at the path that this process is not allowed to open for reading (a
    // file of mode 000, or of another user): it is out of reach rather than damaged. A final
    // symbolic link is not followed.
    static bool isForbidden(const std::string& path);

    // Folders.
    static std::string homeDirectory();                // $HOME, else the password database
    static std::string applicationSupportDirectory();  // $XDG_DATA_HOME, else ~/.local/share
    static std::string configurationDirectory();       // $XDG_CONFIG_HOME, else ~/.config
    static std::string temporaryDirectory();           // $TMPDIR, else /tmp
    static std::string currentDirectory();
    // Creates a new folder only the user can enter ("<tmp>/<prefix>XXXXXX", mode 0700).
    static Result<std::string, FileError> makeTemporaryDirectory(std::string_view prefix = "pelyx-");

    // Path helpers (textual, no file-system access).
    static std::string join(std::string_view folder, std::string_view name);
    static std::string parent(std::string_view path);         // "/a/b" -> "/a", "b" -> "."
    static std::string lastComponent(std::string_view path);  // "/a/b.json" -> "b.json"
    static std::string extension(std::string_view path);      // "b.json" -> "json"
};

}  // namespace fnd
