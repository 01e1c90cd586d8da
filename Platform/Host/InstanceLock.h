#pragma once

// host::InstanceLock: one process owns a data folder. The owner holds an exclusive lock on
// "studio.lock" in the folder (a file only the user may read or write), released by the system
// when the process ends however it ends, so the lock left by a crashed process is taken over by
// the next launch. The owner listens on a local socket that only the user may use ("studio.socket"
// in the folder, or in the user's runtime folder when the folder's path is too long for a socket
// name, made from the folder's resolved path); a later launch on the same folder hands its
// message (its arguments) to the owner over it and then has nothing more to do. The owner frees
// the socket's name of whatever a crash or someone left there, moving a file or folder that
// holds something aside rather than deleting it (Claim::notice says where).
//
//   auto claim = host::InstanceLock::claim(folder, arguments);
//   if (claim.outcome == host::InstanceLock::Outcome::handedOver) return 0;
//   ... create the application ...
//   claim.lock->onMessage([&](std::vector<std::string> arguments) { ... });
//
// Claiming needs no Qt application; receiving messages does (they arrive on the main thread's
// event loop). Messages waiting before onMessage is called are delivered once it is.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class InstanceLock {
public:
    enum class Outcome {
        owner,       // this process owns the folder: `lock` holds it
        handedOver,  // another process owns it and took the message
        // The folder cannot be locked (unwritable, not a folder, something other than a plain
        // file of this user's at the lock's name, which is then left untouched): `error` says
        // why. Another process may own the folder, so its files are not to be written.
        unlocked,
        unanswered,  // another process owns it but took no message in time: `error` says so
    };
    struct Claim {
        Outcome outcome = Outcome::unlocked;
        std::unique_ptr<InstanceLock> lock;
        std::string error;
        // For an owner, what it had to do or could not do to listen: the file or folder it moved
        // away from the socket's name, or why later launches will not reach it. Empty otherwise.
        std::string notice;
    };
    struct Options {
        // How long a later launch waits for the owner to take its message (the owner may still
        // be starting).
        std::chrono::milliseconds answerTimeout{5000};
    };

    // Owns `folder` (created, closed to other users, when missing) or hands `message` to its
    // owner. Each element of the message is text without NUL characters.
    static Claim claim(const std::string& folder, const std::vector<std::string>& message);
    static Claim claim(const std::string& folder, const std::vector<std::string>& message, Options options);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // From now on, each message of a later launch is passed to `handler` on the main thread.
    void onMessage(std::function<void(std::vector<std::string>)> handler);

    const std::string& lockPath() const;
    // Empty when no socket could be made (later launches then report that the owner does not answer).
    const std::string& socketPath() const;

    // The largest message taken, in bytes; a longer one is refused.
    static constexpr std::size_t maximumMessageBytes = 256 * 1024;

    struct Impl;

private:
    explicit InstanceLock(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace host
