#pragma once

// A desktop session of the tests' own, as a screen reader's user has one: an X display, a
// session bus, and the accessibility bus announced on it with a screen reader listening. The
// studio and the reading client both join it; nothing of the person's own desktop is touched.

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace screenreader {

// A program started with an environment of its own, in a process group of its own so that
// what it starts in turn ends with it. Dropping it ends the group (a polite signal, then a
// kill after a grace period). Its output goes to `logPath`.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, const std::string& logPath);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // 0 when the program could not be started.
    pid_t id() const { return pid; }
    bool isRunning();
    // Ends the group and waits for the program, at most `graceSeconds` before killing it.
    void stop(double graceSeconds = 5);

private:
    pid_t pid = 0;
};

// The X display, session bus and accessibility bus of a test program. Start one with `start`;
// it stops its programs (and removes its folder) when dropped.
class DesktopSession {
public:
    // The programs a session needs and this machine lacks, comma-separated; empty when all are
    // there.
    static std::string missingPrograms();

    // Starts the display, the session bus and the accessibility bus, and waits until the
    // accessibility bus answers on the session bus. Returns nothing, with `failure` saying why,
    // when a program does not come up within its wait.
    static std::unique_ptr<DesktopSession> start(std::string& failure);

    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // The environment of a program started in the session ("NAME=value" entries): the display,
    // the session bus, runtime, configuration and data folders inside the session's folder.
    const std::vector<std::string>& environment() const { return programEnvironment; }
    // Points the calling process at the session (display and buses), for the reading client.
    void join() const;
    // A new folder inside the session's folder, removed with it.
    std::string makeFolder(const std::string& name) const;
    // Where a program's output goes: <session folder>/<name>.log.
    std::string logPath(const std::string& name) const;

private:
    DesktopSession() = default;
    bool startDisplay(std::string& failure);
    bool startSessionBus(std::string& failure);
    bool startAccessibilityBus(std::string& failure);

    std::string folder;
    std::string display;
    std::string sessionBusAddress;
    std::string accessibilityAddress;
    std::vector<std::string> programEnvironment;
    // Stopped in reverse order of starting: the accessibility bus before the session bus it
    // is announced on, the display last.
    std::vector<std::unique_ptr<ChildProcess>> programs;
};

}  // namespace screenreader
