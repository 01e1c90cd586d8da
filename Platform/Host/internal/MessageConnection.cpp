/*
 * Gathers a peer's bytes until it closes its sending side, splits them into strings and hands the
 * outcome to one callback. The socket notifier and the timer both lead to finish, which ends the
 * exchange. The socket must be non-blocking, since read drains it until it would block.
 */
#include "Platform/Host/internal/MessageConnection.h"

#include <sys/socket.h>

#include <cerrno>

namespace host::internal {

namespace {
// Covers the whole exchange from start; arriving bytes do not extend it.
constexpr int answerMilliseconds = 5000;
}

// The notifier takes its descriptor from the member, as the parameter is already moved from; this
// needs socket declared before notifier.
MessageConnection::MessageConnection(OwnerSocket socket, std::size_t maximumBytes)
    : socket(std::move(socket)),
      maximumBytes(maximumBytes),
      notifier(this->socket.descriptor(), QSocketNotifier::Read) {
    notifier.setEnabled(false);
    deadline.setSingleShot(true);
}

void MessageConnection::start(Completion done) {
    completion = std::move(done);
    QObject::connect(&notifier, &QSocketNotifier::activated, [this] { read(); });
    QObject::connect(&deadline, &QTimer::timeout, [this] { finish(std::nullopt); });
    notifier.setEnabled(true);
    deadline.start(answerMilliseconds);
    // Takes what has already arrived, so the callback may run before start returns.
    read();
}

std::optional<std::vector<std::string>> MessageConnection::parse(const std::string& bytes) {
    // "a\0b\0" gives two elements, "a\0b" gives nothing, and no bytes at all give an empty list.
    if (!bytes.empty() && bytes.back() != '\0') return std::nullopt;
    std::vector<std::string> elements;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\0', start);
        elements.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return elements;
}

void MessageConnection::read() {
    if (!completion) return;
    char buffer[4096];
    while (true) {
        const ssize_t count = ::recv(socket.descriptor(), buffer, sizeof(buffer), 0);
        if (count > 0) {
            received.append(buffer, static_cast<std::size_t>(count));
            if (received.size() > maximumBytes) return finish(std::nullopt);
        } else if (count == 0) {
            auto message = parse(received);
            // Only a well-formed message is answered, so the sender can tell it from a refused
            // one.
            if (message) {
                const char answer = 1;
                (void)::send(socket.descriptor(), &answer, 1, MSG_NOSIGNAL);
            }
            return finish(std::move(message));
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return;
        } else {
            return finish(std::nullopt);
        }
    }
}

void MessageConnection::finish(std::optional<std::vector<std::string>> message) {
    // Watching stops before the descriptor closes. The callback is moved out and called last, so
    // it runs at most once and no member is used after it.
    notifier.setEnabled(false);
    deadline.stop();
    socket.close();
    Completion done = std::move(completion);
    completion = nullptr;
    if (done) done(std::move(message));
}

}  // namespace host::internal
