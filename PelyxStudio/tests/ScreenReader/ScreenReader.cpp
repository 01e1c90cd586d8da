/*
 * Wraps the AT-SPI client library so that tests can read an application's accessibility tree and
 * the events it sends. An `Element` owns one reference to a library object and turns failed reads
 * into empty answers; `ScreenReader` walks trees of them and logs events through a registered
 * callback. The library delivers events through GLib's default main context, so `waitUntil` runs
 * that context between checks, and the waiting lookups are built on it. A test that looks at the
 * log without waiting first may find that nothing has arrived yet.
 */
#include "PelyxStudio/tests/ScreenReader/ScreenReader.h"

#include <thread>

#include <glib-object.h>

namespace screenreader {

namespace {

using Clock = std::chrono::steady_clock;

// Takes over a string the client library handed out.
std::string adopt(gchar* text) {
    // The library's null, which stands for a failed read, becomes an empty string; g_free accepts
    // null as well.
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

// The event categories a screen reader follows: focus, and every change of an object (names,
// states, children, values, text, announcements).
constexpr const char* followedEvents[] = {"focus:", "object:"};

// Writes the element's line, then its children one level deeper, two spaces per level. A focused
// button at depth 1 gives `  push button "Home" [focused]`. Of the state marks, "[disabled]" is
// the one printed for a state that is absent.
void describe(const Element& element, int depth, std::string& into) {
    into += std::string(std::size_t(depth) * 2, ' ') + element.roleName() + " \"" + element.name() + "\"";
    if (element.has(ATSPI_STATE_FOCUSED)) into += " [focused]";
    if (element.has(ATSPI_STATE_SELECTED)) into += " [selected]";
    if (element.has(ATSPI_STATE_CHECKED)) into += " [checked]";
    if (!element.has(ATSPI_STATE_ENABLED)) into += " [disabled]";
    if (const auto value = element.value())
        into += " value=" + std::to_string(value->current) + " in " + std::to_string(value->minimum) + "..." +
                std::to_string(value->maximum);
    if (const auto actions = element.actionNames(); !actions.empty()) {
        into += " actions:";
        for (const std::string& action : actions) into += " " + action;
    }
    into += "\n";
    for (const Element& child : element.children()) describe(child, depth + 1, into);
}

}  // namespace

// Each copy holds a reference of its own, which its destructor gives back.
Element::Element(const Element& other) : accessible(other.accessible) {
    if (accessible) g_object_ref(accessible);
}

Element& Element::operator=(const Element& other) {
    if (this != &other) {
        // The new reference is taken before the old one is dropped, so the count cannot touch zero
        // when both elements hold the same object: 2 goes to 3 and back to 2.
        if (other.accessible) g_object_ref(other.accessible);
        if (accessible) g_object_unref(accessible);
        accessible = other.accessible;
    }
    return *this;
}

Element::~Element() {
    if (accessible) g_object_unref(accessible);
}

// The null passed for the error means that failures are not reported; a failed read comes back as
// null and `adopt` makes it empty. The other reads pass null in the same way.
std::string Element::name() const { return accessible ? adopt(atspi_accessible_get_name(accessible, nullptr)) : ""; }

std::string Element::description() const {
    return accessible ? adopt(atspi_accessible_get_description(accessible, nullptr)) : "";
}

AtspiRole Element::role() const {
    return accessible ? atspi_accessible_get_role(accessible, nullptr) : ATSPI_ROLE_INVALID;
}

std::string Element::roleName() const { return adopt(atspi_role_get_name(role())); }

std::vector<Element> Element::children() const {
    std::vector<Element> result;
    if (!accessible) return result;
    const int count = atspi_accessible_get_child_count(accessible, nullptr);
    // A child can disappear between the count and the read, so null ones are skipped and the
    // result may be shorter than `count`. The reference that comes with each child passes to its
    // Element.
    for (int index = 0; index < count; ++index)
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(accessible, index, nullptr))
            result.emplace_back(child);
    return result;
}

bool Element::has(AtspiStateType state) const {
    if (!accessible) return false;
    // The state set comes with a reference that is ours to drop, as do the action, value and text
    // interfaces fetched below.
    AtspiStateSet* states = atspi_accessible_get_state_set(accessible);
    const bool contains = states && atspi_state_set_contains(states, state);
    if (states) g_object_unref(states);
    return contains;
}

pid_t Element::processId() const {
    return accessible ? pid_t(atspi_accessible_get_process_id(accessible, nullptr)) : 0;
}

std::vector<std::string> Element::actionNames() const {
    std::vector<std::string> names;
    AtspiAction* actions = accessible ? atspi_accessible_get_action_iface(accessible) : nullptr;
    if (!actions) return names;
    const int count = atspi_action_get_n_actions(actions, nullptr);
    for (int index = 0; index < count; ++index)
        names.push_back(adopt(atspi_action_get_action_name(actions, index, nullptr)));
    g_object_unref(actions);
    return names;
}

bool Element::perform(std::string_view action) const {
    const std::vector<std::string> names = actionNames();
    // The match is exact, upper and lower case included. The list keeps the application's order,
    // so the position found is also the action index: "Decrease" in {"Increase", "Decrease"}
    // performs action 1. An empty element has no names and returns before `accessible` is used.
    const auto found = std::find(names.begin(), names.end(), action);
    if (found == names.end()) return false;
    AtspiAction* actions = atspi_accessible_get_action_iface(accessible);
    const bool done = actions && atspi_action_do_action(actions, int(found - names.begin()), nullptr);
    if (actions) g_object_unref(actions);
    return done;
}

std::optional<Element::Value> Element::value() const {
    AtspiValue* value = accessible ? atspi_accessible_get_value_iface(accessible) : nullptr;
    if (!value) return std::nullopt;
    const Value result{atspi_value_get_current_value(value, nullptr), atspi_value_get_minimum_value(value, nullptr),
                       atspi_value_get_maximum_value(value, nullptr)};
    g_object_unref(value);
    return result;
}

bool Element::setValue(double newValue) const {
    AtspiValue* value = accessible ? atspi_accessible_get_value_iface(accessible) : nullptr;
    if (!value) return false;
    // True means the call was accepted. The new value may show up later, so callers wait for it to
    // be read back.
    const bool done = atspi_value_set_current_value(value, newValue, nullptr);
    g_object_unref(value);
    return done;
}

std::optional<std::string> Element::text() const {
    AtspiText* text = accessible ? atspi_accessible_get_text_iface(accessible) : nullptr;
    if (!text) return std::nullopt;
    // An end offset of -1 stands for the end of the text.
    std::string result = adopt(atspi_text_get_text(text, 0, -1, nullptr));
    g_object_unref(text);
    return result;
}

ScreenReader::ScreenReader() {
    // Initialising connects the library to the accessibility bus, so `DesktopSession::join` must
    // have set the addresses in the environment by this point.
    atspi_init();
    // The listener keeps `this` as a plain pointer, so the reader must stay at one address; its
    // copy operations are deleted.
    listener = atspi_event_listener_new(&ScreenReader::record, this, nullptr);
    for (const char* type : followedEvents) atspi_event_listener_register(listener, type, nullptr);
}

ScreenReader::~ScreenReader() {
    // Deregistering comes before the release so that no further event is delivered to a reader
    // that is going away.
    for (const char* type : followedEvents) atspi_event_listener_deregister(listener, type, nullptr);
    g_object_unref(listener);
}

// Runs when the main context dispatches an event. It reads the source's name and role right then,
// because the element may be gone by the time a test looks at the log. The event is this
// callback's to free.
void ScreenReader::record(AtspiEvent* event, void* reader) {
    Event recorded{event->type ? event->type : "", "", ATSPI_ROLE_INVALID, event->detail1, ""};
    if (event->source) {
        // Element drops one reference when it ends, and freeing the event drops another, so an
        // extra one is taken here.
        const Element source(static_cast<AtspiAccessible*>(g_object_ref(event->source)));
        recorded.sourceName = source.name();
        recorded.sourceRole = source.role();
    }
    // Announcements carry their words as a string value. A name change that carries none falls
    // back on the name just read from its source.
    if (G_VALUE_HOLDS_STRING(&event->any_data) && g_value_get_string(&event->any_data))
        recorded.text = g_value_get_string(&event->any_data);
    else if (recorded.type == "object:property-change:accessible-name")
        recorded.text = recorded.sourceName;
    static_cast<ScreenReader*>(reader)->eventLog.push_back(std::move(recorded));
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

std::optional<Element> ScreenReader::application(pid_t pid, std::chrono::milliseconds timeout) {
    std::optional<Element> found;
    waitUntil(
        [&] {
            // The desktop is read anew on every try, so an application that registers during the
            // wait is seen. If none with this pid appears in time, `found` stays empty.
            const Element desktop(atspi_get_desktop(0));
            for (const Element& application : desktop.children())
                if (application.processId() == pid) {
                    found = application;
                    return true;
                }
            return false;
        },
        timeout);
    return found;
}

std::vector<Element> ScreenReader::findAll(const Element& root,
                                           const std::function<bool(const Element&)>& matches) const {
    std::vector<Element> found;
    // An element is tested before its children, which puts parents ahead of their descendants in
    // the result. `find` and the focus test rely on that order.
    const std::function<void(const Element&)> visit = [&](const Element& element) {
        if (matches(element)) found.push_back(element);
        for (const Element& child : element.children()) visit(child);
    };
    if (root) {
        // Drops what the library remembers of this tree, so the walk sees what the application
        // publishes now.
        atspi_accessible_clear_cache(root.raw());
        visit(root);
    }
    return found;
}

std::optional<Element> ScreenReader::find(const Element& root, AtspiRole role, std::string_view name) const {
    auto found =
        findAll(root, [&](const Element& element) { return element.role() == role && element.name() == name; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::optional<Element> ScreenReader::waitForElement(const Element& root, AtspiRole role, std::string_view name,
                                                    std::chrono::milliseconds timeout) {
    std::optional<Element> found;
    // Each try overwrites `found`, so after a timeout it holds the empty result of the last try.
    waitUntil([&] { return bool(found = find(root, role, name)); }, timeout);
    return found;
}

bool ScreenReader::pressKey(long keySymbol) {
    // The answer says whether the key event was sent, not what the application did with it.
    return atspi_generate_keyboard_event(keySymbol, nullptr, ATSPI_KEY_SYM, nullptr);
}

bool ScreenReader::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        // Handles pending events without blocking, which is what lets `record` fill the log before
        // the condition looks at it. The condition comes before the clock, so even a zero timeout
        // gets one check.
        while (g_main_context_iteration(nullptr, FALSE)) {}
        if (condition()) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool ScreenReader::heard(std::string_view type, const std::function<bool(const Event&)>& matches) const {
    // The type is compared as a prefix: "object:state-changed:" takes in
    // "object:state-changed:focused". An empty log gives false.
    return std::any_of(eventLog.begin(), eventLog.end(),
                       [&](const Event& event) { return event.type.starts_with(type) && matches(event); });
}

std::string ScreenReader::dump(const Element& root) const {
    std::string text;
    if (root) {
        atspi_accessible_clear_cache(root.raw());
        describe(root, 0, text);
    }
    return text;
}

}  // namespace screenreader
