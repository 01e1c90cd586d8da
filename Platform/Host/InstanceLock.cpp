/*
 * Makes one process the owner of a data folder and lets later launches pass their arguments to it.
 * A claim prepares the folder, opens the lock file and tries an exclusive flock: the process that
 * gets it clears the socket's name and listens there, and one that finds it held sends its message
 * to that socket. The lock decides ownership, so the socket's name is touched only while the lock
 * is held. Connections wait in the listener until onMessage installs a notifier on it.
 */
#include "Platform/Host/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <list>

#include "Platform/Host/internal/MessageConnection.h"
#include "Platform/Host/internal/OwnerSocket.h"

namespace host {

namespace {

std::string systemError(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// Creates the missing folders of `folder`, each closed to other users.
bool makeFolder(const std::string& folder, std::string& error) {
    std::error_code code;
    const std::filesystem::path path(folder);
    if (std::filesystem::is_directory(path, code)) return true;
    std::filesystem::path partial;
    // Tests the path part by part: for /home/me/data that is /, /home, /home/me and /home/me/data,
    // making those that are missing.
    for (const auto& part : path) {
        partial /= part;
        if (std::filesystem::is_directory(partial, code)) continue;
        // EEXIST is let through because another launch may have made the folder in between; if a
        // file is there instead, the next mkdir or the check after the loop fails.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = systemError("Cannot create the data folder " + partial.string(), errno);
            return false;
        }
    }
    if (!std::filesystem::is_directory(path, code)) {
        error = "The data folder " + folder + " is not a folder";
        return false;
    }
    return true;
}

// Opens the lock file. Only a plain file of this user's with no other name is taken: a link
// (symbolic or hard), a folder or another user's file planted under the lock's name would let
// two studios run on the folder, or have the process id written into someone else's file.
int openLockFile(const std::string& path, std::string& error) {
    const std::string planted =
        "The lock file " + path +
        " is not a plain file of this user (a link, a folder or another user's file): remove it";
    // O_NOFOLLOW makes a symbolic link fail with ELOOP. O_CLOEXEC keeps the descriptor out of
    // programs started later, which could otherwise hold the flock after this process ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno == ELOOP || errno == EISDIR || errno == ENXIO
                    ? planted
                    : systemError("Cannot open the lock file " + path, errno);
        return -1;
    }
    struct stat info {};
    // Examines the open descriptor, not the path, so that the file checked is the file used even
    // if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid() || info.st_nlink != 1) {
        error = planted;
        ::close(fd);
        return -1;
    }
    if ((info.st_mode & 0777) != 0600) (void)::fchmod(fd, 0600);
    return fd;
}

}  // namespace

struct InstanceLock::Impl {
    // -1 while no lock is held, which makes the destructor leave the lock file alone.
    int lockFd = -1;
    std::string lockPath;
    std::string socketPath;
    internal::OwnerSocket listener;
    std::unique_ptr<QSocketNotifier> notifier;
    std::list<std::unique_ptr<internal::MessageConnection>> connections;
    std::function<void(std::vector<std::string>)> handler;

    // The socket's name goes while the lock is still held: after the release a new owner might be
    // listening there and would lose its socket. Destroying the notifier also drops the queued
    // removals posted to it.
    ~Impl() {
        connections.clear();
        notifier.reset();
        if (listener.valid()) {
            listener.close();
            ::unlink(socketPath.c_str());
        }
        if (lockFd >= 0) {
            (void)::ftruncate(lockFd, 0);
            ::close(lockFd);  // releases the lock; the file stays for the next owner
        }
    }

    // Takes connections until none waits, since one wake-up may stand for several. The notifier
    // must exist by now, as it is the context of the queued removals.
    void acceptAll() {
        while (true) {
            internal::OwnerSocket peer = listener.accept();
            if (!peer.valid()) return;
            auto connection = std::make_unique<internal::MessageConnection>(std::move(peer), maximumMessageBytes);
            internal::MessageConnection* raw = connection.get();
            connections.push_back(std::move(connection));
            raw->start([this, raw](std::optional<std::vector<std::string>> message) {
                // Runs from the connection's own notifier: destroy it later, outside its callback.
                QMetaObject::invokeMethod(
                    notifier.get(),
                    [this, raw] { connections.remove_if([raw](const auto& each) { return each.get() == raw; }); },
                    Qt::QueuedConnection);
                if (message && handler) handler(std::move(*message));
            });
        }
    }
};

InstanceLock::InstanceLock(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
InstanceLock::~InstanceLock() = default;

InstanceLock::Claim InstanceLock::claim(const std::string& folder, const std::vector<std::string>& message) {
    return claim(folder, message, Options{});
}

InstanceLock::Claim InstanceLock::claim(const std::string& folder, const std::vector<std::string>& message,
                                        Options options) {
    Claim result;
    if (!makeFolder(folder, result.error)) return result;
    auto impl = std::make_unique<Impl>();
    impl->lockPath = (std::filesystem::path(folder) / "studio.lock").string();
    impl->socketPath = internal::OwnerSocket::pathFor(folder);
    impl->lockFd = openLockFile(impl->lockPath, result.error);
    if (impl->lockFd < 0) return result;

    // LOCK_NB returns at once with EWOULDBLOCK when another open of the file holds the lock; any
    // other error leaves the outcome at unlocked.
    if (::flock(impl->lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // Not ours: the file is left as it is.
        ::close(impl->lockFd);
        // Without this, the destructor of Impl would truncate and close a descriptor number that
        // is no longer its own.
        impl->lockFd = -1;
        if (error != EWOULDBLOCK) {
            result.error = systemError("Cannot lock " + impl->lockPath, error);
            return result;
        }
        if (internal::OwnerSocket::send(impl->socketPath, message, options.answerTimeout)) {
            result.outcome = Outcome::handedOver;
        } else {
            result.outcome = Outcome::unanswered;
            result.error = "Another Pelyx Studio owns the data folder " + folder + " but does not answer";
        }
        return result;
    }

    // Ours now: whatever a crashed owner left is stale.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first so that no old digits remain: 678 written over 12345 would leave 678, a line
    // end and then 5. A failure is ignored because the flock, not the text, marks the owner.
    if (::ftruncate(impl->lockFd, 0) == 0) (void)!::write(impl->lockFd, pid.data(), pid.size());
    if (!impl->socketPath.empty()) {
        const std::string movedAside = internal::OwnerSocket::clearName(impl->socketPath);
        if (!movedAside.empty())
            result.notice = impl->socketPath +
                            " was taken by something other than a studio's socket; it was moved to " + movedAside;
        impl->listener = internal::OwnerSocket::listen(impl->socketPath);
    }
    // True both when the path was empty and when listening failed. The folder is owned all the
    // same.
    if (!impl->listener.valid()) {
        result.notice = (impl->socketPath.empty() ? "The data folder's path is too long for a socket name"
                                                  : "Cannot listen at " + impl->socketPath) +
                        ": later launches on " + folder + " will not reach this studio";
        impl->socketPath.clear();
    }
    result.outcome = Outcome::owner;
    result.lock.reset(new InstanceLock(std::move(impl)));
    return result;
}

// A second call just replaces the handler, as the notifier is already there.
void InstanceLock::onMessage(std::function<void(std::vector<std::string>)> handler) {
    impl->handler = std::move(handler);
    if (!impl->listener.valid() || impl->notifier) return;
    impl->notifier = std::make_unique<QSocketNotifier>(impl->listener.descriptor(), QSocketNotifier::Read);
    QObject::connect(impl->notifier.get(), &QSocketNotifier::activated, [impl = impl.get()] { impl->acceptAll(); });
    // Serves launches that connected before this call without waiting for the notifier's first
    // wake-up.
    impl->acceptAll();
}

const std::string& InstanceLock::lockPath() const { return impl->lockPath; }
const std::string& InstanceLock::socketPath() const { return impl->socketPath; }

}  // namespace host
