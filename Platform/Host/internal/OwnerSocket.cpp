/*
 * Wraps a descriptor that closes with its object, and builds both ends of a local message exchange
 * on it. The owner gets a name from pathFor, frees it with clearName, then calls listen and
 * accept; a later launch uses send with the same name. Sockets are non-blocking, so send waits
 * through poll against one deadline shared by connecting, writing and the answer.
 */
#include "Platform/Host/internal/OwnerSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

namespace host::internal {

namespace {

// Strictly shorter than the array, which leaves room for the ending NUL.
bool fitsSocketName(const std::string& path) { return !path.empty() && path.size() < sizeof(sockaddr_un{}.sun_path); }

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    return address;
}

// The kernel supplies the peer's user id, so the peer cannot state its own. A failed query counts
// as another user.
bool peerIsThisUser(int fd) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::getuid();
}

// Waits for `events` on the socket until the deadline; false on timeout or error.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    while (true) {
        // The time left is worked out anew on each turn, so interrupted waits do not add up past
        // the deadline. Less than a millisecond rounds down to 0 and counts as timed out.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        // Poll also reports errors and hang-ups this way, so callers must still check the call
        // that follows.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool writeAll(int fd, const std::string& bytes, std::chrono::steady_clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // A send may take only part of the bytes, and the next turn goes on from there.
        // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would end the
        // process.
        const ssize_t count = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

OwnerSocket& OwnerSocket::operator=(OwnerSocket&& other) noexcept {
    // Without this test, assigning a socket to itself would close its own descriptor.
    if (this != &other) {
        close();
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

void OwnerSocket::close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::string OwnerSocket::pathFor(const std::string& folder) {
    // One folder, one name, however the launch spells the folder (through a linked parent, with
    // "..", with a trailing slash): the name is made from the resolved path, so every launch on
    // the folder reaches its owner.
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
    // If the path cannot be resolved, the folder's spelling is used as given.
    const std::string canonical = error ? folder : resolved.string();
    const std::string inFolder = (std::filesystem::path(canonical) / "studio.socket").string();
    if (fitsSocketName(inFolder)) return inFolder;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    // The runtime folder must be an absolute path to a directory of this user with no rights for
    // others: mode 0700 passes, while 0750 fails because 0750 & 077 is 050.
    if (!runtime || runtime[0] != '/' || ::stat(runtime, &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return {};
    // The hash keeps the name short however long the folder's path is.
    const std::string name = "pelyx-studio-" + std::to_string(std::hash<std::string>{}(canonical)) + ".socket";
    const std::string inRuntime = (std::filesystem::path(runtime) / name).string();
    return fitsSocketName(inRuntime) ? inRuntime : std::string();
}

std::string OwnerSocket::clearName(const std::string& path) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) return {};
    // For a folder, rmdir is both test and removal: it succeeds only on an empty one, and ENOENT
    // means it is already gone. Only a regular file with bytes counts as full otherwise.
    const bool holdsSomething = S_ISDIR(entry.st_mode) ? ::rmdir(path.c_str()) != 0 && errno != ENOENT
                                                       : S_ISREG(entry.st_mode) && entry.st_size > 0;
    if (!holdsSomething) {
        if (!S_ISDIR(entry.st_mode)) ::unlink(path.c_str());
        return {};
    }
    // A file with bytes or a folder with entries may be someone's data: it is moved aside under
    // a free name beside it, never deleted.
    for (int suffix = 1; suffix < 1000; ++suffix) {
        const std::string aside = path + ".moved-aside" + (suffix == 1 ? "" : "-" + std::to_string(suffix));
        struct stat taken {};
        // Rename would replace an existing file, so taken names are skipped: first ".moved-aside",
        // then ".moved-aside-2", up to "-999".
        if (::lstat(aside.c_str(), &taken) == 0) continue;
        return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::string();
    }
    return {};
}

OwnerSocket OwnerSocket::listen(const std::string& path) {
    OwnerSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.valid()) return {};
    const sockaddr_un address = addressOf(path);
    // The socket file is born closed to other users (no window in which they could connect).
    const mode_t previous = ::umask(0177);
    // Bind fails if the name exists, even as a dead socket file, hence clearName beforehand. The
    // mask 0177 leaves at most mode 0600.
    const int bound = ::bind(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    ::umask(previous);
    if (bound != 0 || ::listen(socket.fd, 16) != 0) return {};
    return socket;
}

OwnerSocket OwnerSocket::accept() const {
    while (true) {
        OwnerSocket peer(::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!peer.valid()) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return {};
        }
        // A peer of another user is closed by its destructor as the loop turns to the next
        // connection.
        if (peerIsThisUser(peer.fd)) return peer;
    }
}

bool OwnerSocket::send(const std::string& path, const std::vector<std::string>& message,
                       std::chrono::milliseconds timeout) {
    if (!fitsSocketName(path)) return false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string bytes;
    for (const std::string& element : message) {
        // NUL ends an element on the wire, so an element is cut at its first NUL; without one,
        // find gives npos and min picks the full size.
        bytes.append(element.data(), std::min(element.find('\0'), element.size()));
        bytes.push_back('\0');
    }
    const sockaddr_un address = addressOf(path);
    while (true) {
        // Each attempt uses a new socket, and the failed one closes at the end of the turn.
        OwnerSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!socket.valid()) return false;
        int connected = ::connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        // A connection still in progress is settled once the socket is writable; SO_ERROR then
        // holds its result.
        if (connected != 0 && errno == EINPROGRESS && waitFor(socket.fd, POLLOUT, deadline)) {
            int error = 0;
            socklen_t size = sizeof(error);
            ::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size);
            connected = error == 0 ? 0 : -1;
        }
        if (connected == 0) {
            // The peer is checked before any byte leaves. From here on a failure is final, since
            // only connecting is retried. The shutdown that follows gives the owner its end of
            // stream, without which it would go on waiting.
            if (!peerIsThisUser(socket.fd) || !writeAll(socket.fd, bytes, deadline)) return false;
            ::shutdown(socket.fd, SHUT_WR);
            char answer = 0;
            while (waitFor(socket.fd, POLLIN, deadline)) {
                const ssize_t count = ::recv(socket.fd, &answer, 1, 0);
                // Only a byte of value 1 is success; a close without an answer is a refusal.
                if (count == 1) return answer == 1;
                if (count == 0 || (errno != EAGAIN && errno != EINTR)) return false;
            }
            return false;
        }
        // The owner may not listen yet (it is starting): try again shortly.
        if (std::chrono::steady_clock::now() + std::chrono::milliseconds(50) >= deadline) return false;
        // Reached only if the pause ends before the deadline. With 120 ms and instant failures,
        // attempts fall at about 0, 50 and 100 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace host::internal
