/*
 * Answers questions about the running process from /proc, the C library and the thread library.
 * The launch arguments are the one piece of state kept here: a list behind a mutex, filled by
 * setArguments() or, if nothing was set, by the first call of arguments(). Callers get copies, so
 * a later change of the list does not reach them.
 */
#include "Platform/Foundation/ProcessInfo.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "Platform/Foundation/Files.h"

namespace fnd {

namespace {

struct Arguments {
    std::mutex mutex;
    // Empty until the arguments are set or first read; a list set with no elements still counts as
    // set.
    std::optional<std::vector<std::string>> values;
};

Arguments& storedArguments() {
    static Arguments instance;
    return instance;
}

std::vector<std::string> systemArguments() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::size_t start = 0;
    while (start < contents.size()) {
        // Each argument ends in a NUL: "app\0-v\0" gives "app" (0 to 3) and "-v" (4 to 6), then
        // start is 7, the size, and the loop ends without an empty extra argument.
        std::size_t end = contents.find('\0', start);
        if (end == std::string::npos) end = contents.size();
        arguments.push_back(contents.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

}  // namespace

std::vector<std::string> ProcessInfo::arguments() {
    auto& stored = storedArguments();
    std::lock_guard lock(stored.mutex);
    if (!stored.values) stored.values = systemArguments();
    return *stored.values;
}

void ProcessInfo::setArguments(std::vector<std::string> arguments) {
    auto& stored = storedArguments();
    std::lock_guard lock(stored.mutex);
    stored.values = std::move(arguments);
}

void ProcessInfo::setArguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc && argv; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    setArguments(std::move(arguments));
}

std::optional<std::string> ProcessInfo::environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string ProcessInfo::executablePath() {
    std::string buffer(PATH_MAX, '\0');
    // readlink() writes no terminator and returns the byte count, so the buffer is cut to that
    // length.
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0) return {};
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

std::string ProcessInfo::executableDirectory() {
    std::string path = executablePath();
    return path.empty() ? Files::currentDirectory() : Files::parent(path);
}

int ProcessInfo::processIdentifier() { return static_cast<int>(::getpid()); }

unsigned ProcessInfo::activeProcessorCount() {
    unsigned count = std::thread::hardware_concurrency();
    // The library returns 0 when the count is unknown.
    return count == 0 ? 1 : count;
}

}  // namespace fnd
