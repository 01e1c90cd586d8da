#pragma once

// An accessibility client that reads applications as a screen reader does: over the
// accessibility bus, through the roles, names, states, actions and values they publish, and the
// events they send.
//
//   screenreader::ScreenReader reader;                      // after DesktopSession::join()
//   auto studio = reader.application(pid);
//   auto row = reader.waitForElement(studio, ATSPI_ROLE_PUSH_BUTTON, "PelyxButton");
//   ASSERT_TRUE(row && row->perform("press"));
//
// Reads go to the application each time (nothing is taken from the client's cache), so a test
// sees what the application publishes now; events are what tell a reader that it changed.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <atspi/atspi.h>

namespace screenreader {

using namespace std::chrono_literals;

// An element of an application's published tree, shared with the client library (copies
// refer to the same element). Reads that fail (the element went away) give empty answers.
class Element {
public:
    Element() = default;
    // Takes over a reference the client library handed out.
    explicit Element(AtspiAccessible* adopted) : accessible(adopted) {}
    Element(const Element& other);
    Element& operator=(const Element& other);
    ~Element();

    explicit operator bool() const { return accessible != nullptr; }

    std::string name() const;
    // What it says after its name: a value in words, a hint.
    std::string description() const;
    AtspiRole role() const;
    std::string roleName() const;
    std::vector<Element> children() const;
    bool has(AtspiStateType state) const;
    pid_t processId() const;

    // The names of the actions it offers ("press", "increment", a custom action's name).
    std::vector<std::string> actionNames() const;
    // Performs the action named `action`; false when the element offers none of that name or
    // the application refused it.
    bool perform(std::string_view action) const;

    struct Value {
        double current = 0;
        double minimum = 0;
        double maximum = 0;
    };
    // Its value and range, for an element that publishes a value.
    std::optional<Value> value() const;
    bool setValue(double value) const;
    // The whole of its text, for an element that publishes text.
    std::optional<std::string> text() const;

    AtspiAccessible* raw() const { return accessible; }

private:
    AtspiAccessible* accessible = nullptr;
};

// What an application told its readers.
struct Event {
    std::string type;  // "focus:", "object:state-changed:focused", "object:announcement", ...
    std::string sourceName;
    AtspiRole sourceRole = ATSPI_ROLE_INVALID;
    int detail1 = 0;
    // The event's text, when it carries one: an announcement's words, a new name.
    std::string text;
};

// The client. One at a time in a process; the calling process must have joined the session
// whose applications it reads.
class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The application that process `pid` published, once it appears on the desktop.
    std::optional<Element> application(pid_t pid, std::chrono::milliseconds timeout = 30s);

    // The first element under `root` (itself included, depth first) of `role` and `name`.
    std::optional<Element> find(const Element& root, AtspiRole role, std::string_view name) const;
    // Every element under `root` that `matches`, depth first.
    std::vector<Element> findAll(const Element& root, const std::function<bool(const Element&)>& matches) const;
    // `find`, retried until the element appears.
    std::optional<Element> waitForElement(const Element& root, AtspiRole role, std::string_view name,
                                          std::chrono::milliseconds timeout = 20s);

    // Presses and releases the key of X key symbol `keySymbol` (0xff09 is Tab) on the display
    // of the session, where the window under the keyboard focus receives it.
    bool pressKey(long keySymbol);

    // Delivers events and checks `condition` until it holds or the time is up.
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 20s);

    // The events received since the reader started (or the last `forgetEvents`).
    const std::vector<Event>& events() const { return eventLog; }
    void forgetEvents() { eventLog.clear(); }
    // Whether an event of `type` (a prefix, "object:state-changed:") came that `matches`.
    bool heard(std::string_view type, const std::function<bool(const Event&)>& matches) const;

    // The tree under `root`, one element per line ("push button \"Home\" [focused]"), for
    // failure messages.
    std::string dump(const Element& root) const;

private:
    static void record(AtspiEvent* event, void* reader);

    AtspiEventListener* listener = nullptr;
    std::vector<Event> eventLog;
};

}  // namespace screenreader
