#pragma once

// A Unix stream socket that only this user may use: the owner of a data folder listens on it,
// a later launch connects to it. Each end checks that the other runs as the same user.

#include <chrono>
#include <string>
#include <vector>

namespace host::internal {

class OwnerSocket {
public:
    OwnerSocket() = default;
    explicit OwnerSocket(int descriptor) : fd(descriptor) {}
    ~OwnerSocket() { close(); }
    OwnerSocket(OwnerSocket&& other) noexcept : fd(other.fd) { other.fd = -1; }
    OwnerSocket& operator=(OwnerSocket&& other) noexcept;
    OwnerSocket(const OwnerSocket&) = delete;
    OwnerSocket& operator=(const OwnerSocket&) = delete;

    // "studio.socket" in the folder when that path fits a socket name, else a name made from the
    // folder in the user's runtime folder; empty when neither is possible. Both are made from the
    // folder's resolved path, so that every spelling of one folder gives one name.
    static std::string pathFor(const std::string& folder);

    // Frees `path` for a socket, for the owner of the folder's lock, so that whatever has the
    // name is no live owner's: a crashed owner's socket, or a file, link or folder planted
    // there, which would leave every later launch unanswered. A socket, a link (not followed),
    // an empty file and an empty folder are removed; a file or folder that holds something is
    // moved aside to "<path>.moved-aside" (or "-2", "-3" ...), whose path is returned.
    static std::string clearName(const std::string& path);
    // Listens at `path`, non-blocking; invalid on failure (something still has the name).
    static OwnerSocket listen(const std::string& path);
    // The next waiting connection of this user's processes (others are closed), non-blocking;
    // invalid when none waits.
    OwnerSocket accept() const;

    // Connects to `path`, retrying until `timeout` while nobody listens yet, sends the message
    // (each element followed by a NUL) and waits for the owner's answer.
    static bool send(const std::string& path, const std::vector<std::string>& message,
                     std::chrono::milliseconds timeout);

    bool valid() const { return fd >= 0; }
    int descriptor() const { return fd; }
    void close();

private:
    int fd = -1;
};

}  // namespace host::internal
