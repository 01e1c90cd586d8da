/*
 * Builds a private desktop out of child processes and points the calling process at it. `start`
 * makes a temporary folder, then starts the X server, the session bus and the accessibility bus in
 * that order, because each later step uses an address or environment stored by the earlier ones. A
 * step launches its program, polls for a sign of life such as a socket file or an answered call,
 * and writes a reason to `failure` when none comes. The bus socket, logs and settings folders live
 * in the temporary folder, so the destructor stops the programs before removing it.
 */
#include "PelyxStudio/tests/ScreenReader/DesktopSession.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <dbus/dbus.h>

#include "Platform/Foundation/Files.h"

namespace screenreader {

namespace {

using Clock = std::chrono::steady_clock;

// Where Debian and others keep the accessibility bus's launcher.
constexpr std::array launcherPaths{"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"};
// Display numbers set aside for these tests on a shared machine; the first free one is used.
constexpr std::array displayNumbers{83, 84};

std::optional<std::string> findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // `<=` lets the empty entry after a trailing colon be looked at too. With "/a:/b" the first
    // pass takes "/a" and moves `start` to 3; the second finds no colon, so `end` is clamped to
    // the length 5, "/b" is taken, and `start` becomes 6, which ends the loop.
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = fnd::Files::join(folders.substr(start, end - start), name);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::string> launcherPath() {
    for (const char* path : launcherPaths)
        if (::access(path, X_OK) == 0) return std::string(path);
    return std::nullopt;
}

// Polls `condition` every few milliseconds for at most `seconds`.
bool pollUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tried before the clock is read, so one that already holds returns without
    // sleeping. The deadline is checked between tries; a condition that blocks can run past it.
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The address the accessibility bus's launcher gives on the session bus; empty until the
// launcher owns its name there.
std::string accessibilityBusAddress(const std::string& sessionBusAddress) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this call alone and may be closed below, which libdbus
    // forbids for shared ones. It has to be registered with the bus before the bus will route its
    // messages.
    DBusConnection* connection = dbus_connection_open_private(sessionBusAddress.c_str(), &error);
    std::string address;
    if (connection && dbus_bus_register(connection, &error)) {
        DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
        if (DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, 2000, &error)) {
            const char* text = nullptr;
            // `text` points into the reply's own memory, so it is copied into `address` before the
            // reply is released.
            if (dbus_message_get_args(reply, &error, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID) && text)
                address = text;
            dbus_message_unref(reply);
        }
        dbus_message_unref(call);
    }
    if (connection) {
        // libdbus requires a private connection to be closed before its last reference is dropped.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    dbus_error_free(&error);
    return address;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, const std::string& logPath) {
    // The argument and environment arrays borrow the strings' buffers, which outlive the spawn
    // call, and each ends in the null pointer that posix_spawn expects. The program's own path
    // goes first, as argv[0].
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Appending matters when programs share a log: each display number tried writes to the same
    // "display" log, and a later server adds to it instead of overwriting it.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Group 0 makes the child the leader of a new process group whose id equals its pid. The kills
    // on `-pid` in `isRunning` and `stop` depend on this to reach whatever the program started.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    // posix_spawn returns its error instead of setting errno. A failed start leaves `pid` at 0,
    // which the other methods read as not running.
    if (posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), envp.data()) != 0) pid = 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
}

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::isRunning() {
    // Beyond answering early, this keeps 0 away from the calls below, where it would mean the
    // caller's own process group.
    if (pid == 0) return false;
    int status = 0;
    // WNOHANG makes this a poll: it returns 0 while the program runs, and the pid once it has
    // ended, reaping it at the same time. After that the system may reuse the number, so `pid` is
    // cleared.
    if (::waitpid(pid, &status, WNOHANG) == pid) {
        // What the program started may outlive it; its group goes with it.
        ::kill(-pid, SIGKILL);
        pid = 0;
        return false;
    }
    return true;
}

void ChildProcess::stop(double graceSeconds) {
    if (!isRunning()) return;
    ::kill(-pid, SIGTERM);
    // The usual end happens inside the poll: `isRunning` reaps the program, kills what is left of
    // its group and clears `pid`. Past the grace period the group is killed here, and the blocking
    // wait reaps the program so that no zombie remains.
    if (!pollUntil([this] { return !isRunning(); }, graceSeconds)) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = 0;
    }
}

// Looks the programs up the same way the start steps do, so an empty answer means each was found.
// With Xvfb and the launcher absent the result is "Xvfb, at-spi-bus-launcher".
std::string DesktopSession::missingPrograms() {
    std::vector<std::string> missing;
    for (const char* name : {"Xvfb", "dbus-daemon"})
        if (!findProgram(name)) missing.emplace_back(name);
    if (!launcherPath()) missing.emplace_back("at-spi-bus-launcher");
    std::string list;
    for (const std::string& name : missing) list.append(list.empty() ? "" : ", ").append(name);
    return list;
}

std::unique_ptr<DesktopSession> DesktopSession::start(std::string& failure) {
    // The constructor is private, which rules out make_unique. From here on an early return
    // destroys the session, which stops whatever had started and removes the folder.
    std::unique_ptr<DesktopSession> session(new DesktopSession);
    auto folder = fnd::Files::makeTemporaryDirectory("screen-reader-");
    if (!folder.ok()) {
        failure = folder.error().message;
        return nullptr;
    }
    session->folder = folder.value();
    // The short circuit keeps the order and stops at the first failure, so `failure` holds the
    // reason of the step that failed.
    if (!session->startDisplay(failure) || !session->startSessionBus(failure) ||
        !session->startAccessibilityBus(failure))
        return nullptr;
    return session;
}

DesktopSession::~DesktopSession() {
    while (!programs.empty()) programs.pop_back();
    // Empty when the temporary folder could not be made. The programs are gone by now, so none of
    // them is still writing a log or holding a socket in it.
    if (!folder.empty()) (void)fnd::Files::remove(folder);
}

bool DesktopSession::startDisplay(std::string& failure) {
    const std::string xvfb = findProgram("Xvfb").value_or("Xvfb");
    for (const int number : displayNumbers) {
        const std::string digits = std::to_string(number);
        const std::string name = std::string(":").append(digits);
        // An X server keeps this lock file for its display number, so a number that has one is
        // passed over.
        if (std::filesystem::exists("/tmp/.X" + digits + "-lock")) continue;
        // "-noreset" keeps the server from resetting itself when its last client disconnects. A
        // server that does not come up is stopped at the end of this pass, before the next number
        // is tried.
        auto server = std::make_unique<ChildProcess>(
            xvfb, std::vector<std::string>{name, "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"},
            std::vector<std::string>{"PATH=/usr/bin:/bin"}, logPath("display"));
        const std::string socket = "/tmp/.X11-unix/X" + digits;
        // The wait ends early if the server exits, instead of using up the 20 seconds. The second
        // `isRunning` then tells a live server from one that left.
        if (pollUntil([&] { return std::filesystem::exists(socket) || !server->isRunning(); }, 20) &&
            server->isRunning()) {
            display = name;
            programs.push_back(std::move(server));
            return true;
        }
    }
    failure = "no X display could be started on any of the displays set aside for these tests";
    return false;
}

bool DesktopSession::startSessionBus(std::string& failure) {
    const std::string socket = fnd::Files::join(folder, "session-bus");
    const std::string configuration = fnd::Files::join(folder, "session-bus.conf");
    // A bus that starts no services of its own: the tests start what the session needs.
    const std::string text =
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n"
        "  <type>session</type>\n"
        "  <listen>unix:path=" +
        socket +
        "</listen>\n"
        "  <auth>EXTERNAL</auth>\n"
        "  <policy context=\"default\">\n"
        "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
        "    <allow eavesdrop=\"true\"/>\n"
        "    <allow own=\"*\"/>\n"
        "  </policy>\n"
        "</busconfig>\n";
    if (auto written = fnd::Files::writeAtomically(configuration, text); !written.ok()) {
        failure = written.error().message;
        return false;
    }
    // "--nofork" keeps the daemon in the spawned process; if it put itself in the background,
    // `pid` would name a process that had already exited.
    programs.push_back(std::make_unique<ChildProcess>(
        findProgram("dbus-daemon").value_or("dbus-daemon"),
        std::vector<std::string>{"--config-file=" + configuration, "--nofork", "--nopidfile"},
        std::vector<std::string>{"PATH=/usr/bin:/bin"}, logPath("session-bus")));
    if (!pollUntil([&] { return std::filesystem::exists(socket); }, 20)) {
        failure = "the session bus did not start (see " + logPath("session-bus") + ")";
        return false;
    }
    sessionBusAddress = "unix:path=" + socket;

    // `makeFolder` creates folders with mode 0700, the access the XDG specification demands of a
    // runtime directory.
    const std::string runtime = makeFolder("runtime");
    // Built here because it needs both the display and the bus address. A program given this list
    // inherits nothing from the caller's environment, so whatever it needs must be named here.
    programEnvironment = {
        "PATH=/usr/bin:/bin",
        "DISPLAY=" + display,
        "DBUS_SESSION_BUS_ADDRESS=" + sessionBusAddress,
        "XDG_RUNTIME_DIR=" + runtime,
        "XDG_CONFIG_HOME=" + makeFolder("config"),
        "XDG_DATA_HOME=" + makeFolder("data"),
        "XDG_CACHE_HOME=" + makeFolder("cache"),
        "HOME=" + makeFolder("home"),
        // Settings the accessibility bus's launcher writes stay in memory, out of any dconf.
        "GSETTINGS_BACKEND=memory",
        "LANG=C.UTF-8",
    };
    return true;
}

bool DesktopSession::startAccessibilityBus(std::string& failure) {
    // As in a session where a screen reader runs: the bus up at once, and the status that
    // toolkits read before publishing anything saying that assistive technologies listen.
    programs.push_back(std::make_unique<ChildProcess>(
        launcherPath().value_or("at-spi-bus-launcher"),
        std::vector<std::string>{"--launch-immediately", "--a11y=1", "--screen-reader=1"}, programEnvironment,
        logPath("accessibility-bus")));
    std::string address;
    // Each try opens a new connection and asks again. The assignment inside the condition keeps
    // the first non-empty answer for use after the loop.
    if (!pollUntil([&] { return !(address = accessibilityBusAddress(sessionBusAddress)).empty(); }, 20)) {
        failure = "the accessibility bus did not start (see " + logPath("accessibility-bus") + ")";
        return false;
    }
    accessibilityAddress = address;
    return true;
}

void DesktopSession::join() const {
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", sessionBusAddress.c_str(), 1);
    ::setenv("AT_SPI_BUS_ADDRESS", accessibilityAddress.c_str(), 1);
}

// The path is returned whether or not the folder was already there, so asking twice for one name
// gives the same folder.
std::string DesktopSession::makeFolder(const std::string& name) const {
    const std::string path = fnd::Files::join(folder, name);
    ::mkdir(path.c_str(), 0700);
    return path;
}

std::string DesktopSession::logPath(const std::string& name) const { return fnd::Files::join(folder, name + ".log"); }

}  // namespace screenreader
