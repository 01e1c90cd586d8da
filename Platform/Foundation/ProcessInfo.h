#pragma once

// fnd::ProcessInfo: facts about the running process.

#include <optional>
#include <string>
#include <vector>

namespace fnd {

// The process's launch arguments, environment and identity. Thread-safe.
class ProcessInfo {
public:
    // The launch arguments, the program path first. The application sets them from main();
    // otherwise they are read from the system (/proc/self/cmdline). Tests may set their own.
    static std::vector<std::string> arguments();
    static void setArguments(std::vector<std::string> arguments);
    static void setArguments(int argc, const char* const* argv);

    // An environment variable, nullopt when unset.
    static std::optional<std::string> environment(const std::string& name);
    // Absolute path of the running executable, and the folder that holds it.
    static std::string executablePath();
    static std::string executableDirectory();
    static int processIdentifier();
    static unsigned activeProcessorCount();
};

}  // namespace fnd
