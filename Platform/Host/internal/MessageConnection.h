#pragma once

// One later launch talking to the data folder's owner: reads its message up to the end of its
// stream (at most a given size and for at most a few seconds), answers it and closes.

#include <QSocketNotifier>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Host/internal/OwnerSocket.h"

namespace host::internal {

class MessageConnection {
public:
    using Completion = std::function<void(std::optional<std::vector<std::string>>)>;

    MessageConnection(OwnerSocket socket, std::size_t maximumBytes);

    // Reads on the event loop; `done` gets the message, or nothing when the peer sent too
    // much, something malformed or nothing in time.
    void start(Completion done);

    // The message's elements: each ends with a NUL; nothing when the last one does not.
    static std::optional<std::vector<std::string>> parse(const std::string& bytes);

private:
    void read();
    void finish(std::optional<std::vector<std::string>> message);

    OwnerSocket socket;
    std::size_t maximumBytes;
    std::string received;
    QSocketNotifier notifier;
    QTimer deadline;
    Completion completion;
};

}  // namespace host::internal
