/*
 * Runs a view tree in a WindowRoot under a test clock, feeds it pointer, key and text events, and
 * finds views by query. matches() walks the element tree or the accessibility tree; a TestElement
 * keeps only the host, the query and an index, and searches again on each use, so it survives
 * re-evaluation of the views. Input methods call update() before and after delivering an event, so
 * it meets a settled layout and its effects are visible on return. The fakes stand in for the
 * pasteboard and file dialogs and record what was asked of them.
 */
#include "Platform/UI/TestHost.h"

#include <functional>

#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Rasterizer.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/TextEngine.h"
#include "Platform/UI/internal/AccessibilityElements.h"
#include "Platform/UI/internal/ImageElement.h"
#include "Platform/UI/internal/ShapeElement.h"
#include "Platform/UI/internal/TextElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

// --- Queries ----------------------------------------------------------------------------------

Query byId(std::string identifier) { return {Query::Kind::identifier, std::move(identifier)}; }
Query byLabel(std::string label) { return {Query::Kind::label, std::move(label)}; }
Query byText(std::string text) { return {Query::Kind::text, std::move(text)}; }
Query bySymbol(std::string name) { return {Query::Kind::symbol, std::move(name)}; }
Query byRole(AccessibilityRole role) {
    Query query{Query::Kind::role};
    query.role = role;
    return query;
}

// Sets the scope of a copy and replaces one set earlier: a.within(b).within(c) searches in c
// alone. To nest scopes, write a.within(b.within(c)).
Query Query::within(const Query& ancestor) const {
    Query scoped = *this;
    scoped.scope = std::make_shared<const Query>(ancestor);
    return scoped;
}

// Wording for error messages, with the chain of scopes appended, such as: text "OK" within id
// "dialog".
std::string Query::description() const {
    std::string text;
    switch (kind) {
    case Kind::identifier: text = "id \"" + value + "\""; break;
    case Kind::label: text = "label \"" + value + "\""; break;
    case Kind::text: text = "text \"" + value + "\""; break;
    case Kind::role: text = "role " + roleName(role); break;
    case Kind::symbol: text = "symbol \"" + value + "\""; break;
    }
    if (scope) text += " within " + scope->description();
    return text;
}

namespace {

using detail::Element;

// Visits parents before their children and skips empty child slots. The visitor is passed by
// reference through the recursion, so what it captures or stores is shared by the whole walk.
template <class Visit>
void visitElements(Element& element, Visit& visit) {
    visit(element);
    for (auto& child : element.children)
        if (child) visitElements(*child, visit);
}

template <class Visit>
void visitNodes(const AccessibilityNode& node, Visit& visit) {
    visit(node);
    for (const auto& child : node.children) visitNodes(child, visit);
}

// Id 0 means "no node", so it doesn't match even a node that carries 0.
const AccessibilityNode* findNode(const AccessibilityNode& root, std::uint64_t id) {
    if (root.elementId == id && id != 0) return &root;
    for (const auto& child : root.children)
        if (const auto* found = findNode(child, id)) return found;
    return nullptr;
}

// An element counts as within itself, and a null element is within nothing.
bool isWithin(const Element* element, const Element* ancestor) {
    for (const Element* e = element; e; e = e->parent)
        if (e == ancestor) return true;
    return false;
}

// The first element of type T in the subtree (the element itself first).
template <class T>
T* firstOfType(Element& root) {
    T* found = nullptr;
    auto visit = [&](Element& e) {
        // The walk can't be stopped early, so the check on found keeps later elements from
        // replacing the first.
        if (!found) found = dynamic_cast<T*>(&e);
    };
    visitElements(root, visit);
    return found;
}

}  // namespace

// Results come in depth-first order, which gives the index in find() its meaning. Identifier, text
// and symbol queries search the elements; label and role queries search the accessibility tree, so
// they miss views that have no node there.
std::vector<TestHost::Match> TestHost::matches(const Query& query) {
    update();
    detail::WindowState& state = window_->state();
    std::vector<Match> result;
    Element* scope = nullptr;
    if (query.scope) {
        // Only the first match of the scope query is searched. This recursion runs before the
        // accessibility tree is fetched below because it updates the window too. A scope that
        // matches nothing, or only a node without an element, gives an empty result.
        scope = match(*query.scope, 0).element;
        if (!scope) return result;
    }
    const AccessibilityTree& tree = state.accessibilityTree();
    auto accept = [&](Element* element, const AccessibilityNode* node) {
        if (scope && !isWithin(element, scope)) return;
        result.push_back({element, node});
    };
    auto roots = [&](auto&& visit) {
        if (state.root) visitElements(*state.root, visit);
    };
    switch (query.kind) {
    case Query::Kind::identifier: {
        auto visit = [&](Element& e) {
            const auto* modifier = dynamic_cast<const detail::AccessibilityModifierElement*>(&e);
            // The node may be null here: a view can carry an identifier and still have no
            // accessibility node.
            if (modifier && modifier->identifier() && *modifier->identifier() == query.value)
                accept(&e, findNode(tree.root, state.nodeOfElement(e)));
        };
        roots(visit);
        break;
    }
    case Query::Kind::text: {
        auto visit = [&](Element& e) {
            // No node is looked up for a text; TestElement finds one through nodeFor() when it
            // needs it.
            if (auto* text = dynamic_cast<detail::TextElement*>(&e); text && text->plainText() == query.value) accept(&e, nullptr);
        };
        roots(visit);
        break;
    }
    case Query::Kind::symbol: {
        auto visit = [&](Element& e) {
            if (auto* image = dynamic_cast<detail::ImageElement*>(&e); image && image->data().symbolName() == query.value) accept(&e, nullptr);
        };
        roots(visit);
        break;
    }
    case Query::Kind::label:
    case Query::Kind::role: {
        auto visit = [&](const AccessibilityNode& node) {
            const bool isMatch = query.kind == Query::Kind::label ? node.label == query.value : node.role == query.role;
            // Nodes with id 0 belong to no element and are skipped.
            if (isMatch && node.elementId != 0) accept(state.elementOfNode(node.elementId), &node);
        };
        // Starts below the root, so the root node itself is not a result.
        for (const auto& child : tree.root.children) visitNodes(child, visit);
        break;
    }
    }
    return result;
}

// An index past the end gives an empty Match instead of an error, which lets exists() answer
// false.
TestHost::Match TestHost::match(const Query& query, std::size_t index) {
    auto found = matches(query);
    return index < found.size() ? found[index] : Match{};
}

// Doesn't search yet: a missing view shows up at the first use of the returned element.
TestElement TestHost::find(const Query& query, std::size_t index) { return TestElement(*this, query, index); }

std::size_t TestHost::count(const Query& query) { return matches(query).size(); }

// Each handle is the same query with its own index, so if views are added or removed later, a
// handle can come to mean a different view.
std::vector<TestElement> TestHost::findAll(const Query& query) {
    std::vector<TestElement> all;
    const std::size_t n = count(query);
    for (std::size_t i = 0; i < n; ++i) all.emplace_back(*this, query, i);
    return all;
}

// --- Elements ------------------------------------------------------------------------------------

namespace {

struct Resolved {
    Element* element;
    const AccessibilityNode* node;
};

}  // namespace

// Looks the element up again and declares m and node in the calling method; throws when nothing
// matches. node can still be null, when neither the element nor its ancestors have one, so it is
// read through orEmpty(). Methods for which "nothing found" is a valid answer, such as exists(),
// call match() themselves.
#define PELYX_RESOLVE                                                                                     \
    TestHost::Match m = host_->match(query_, index_);                                                     \
    if (!m.element && !m.node) throw TestHostError("TestHost: nothing found for " + query_.description()); \
    [[maybe_unused]] const AccessibilityNode* node = m.node ? m.node : nodeFor(*host_, m.element);

namespace {
// The accessibility node that stands for an element: its own, else its nearest ancestor's.
const AccessibilityNode* nodeFor(TestHost& host, Element* element) {
    detail::WindowState& state = host.window().state();
    const AccessibilityTree& tree = state.accessibilityTree();
    // Climbs until an id is found in the current tree, so a text without a node of its own reports
    // the label and traits of the control around it.
    for (Element* e = element; e; e = e->parent)
        if (const auto id = state.nodeOfElement(*e))
            if (const auto* node = findNode(tree.root, id)) return node;
    return nullptr;
}

// Lets the getters return default values for a view without a node, rather than dereference null.
// The static object keeps the returned reference valid.
const AccessibilityNode& orEmpty(const AccessibilityNode* node) {
    static const AccessibilityNode empty;
    return node ? *node : empty;
}
}  // namespace

bool TestElement::exists() const {
    const TestHost::Match m = host_->match(query_, index_);
    return m.element || m.node;
}

std::string TestElement::label() const {
    PELYX_RESOLVE
    return orEmpty(node).label;
}

std::string TestElement::value() const {
    PELYX_RESOLVE
    return orEmpty(node).value;
}

std::string TestElement::hint() const {
    PELYX_RESOLVE
    return orEmpty(node).hint;
}

std::string TestElement::identifier() const {
    PELYX_RESOLVE
    return orEmpty(node).identifier;
}

AccessibilityTraits TestElement::traits() const {
    PELYX_RESOLVE
    return orEmpty(node).traits;
}

AccessibilityRole TestElement::role() const {
    PELYX_RESOLVE
    return orEmpty(node).role;
}

// The element's environment comes first, so this also works for views without an accessibility
// node.
bool TestElement::isEnabled() const {
    PELYX_RESOLVE
    if (m.element) return m.element->environment.platform().isEnabled;
    return orEmpty(node).isEnabled;
}

bool TestElement::isFocused() const {
    PELYX_RESOLVE
    // The element is the focused view, lies inside it, or only wraps it (modifiers).
    Element* focused = host_->window().state().focused;
    if (!focused) return false;
    if (isWithin(m.element, focused)) return true;
    // Climbs from the focused view through its ancestors. It stops at one with several children,
    // so nothing above that counts as focused just because a view deep inside it is.
    for (Element* e = focused->parent; e; e = e->parent) {
        if (e == m.element) return true;
        if (e->children.size() != 1) return false;
    }
    return false;
}

// No match at all also counts as hidden. Only the element's own node is considered, not an
// ancestor's as in the getters, since a text merged into its control has none.
bool TestElement::isHiddenFromAccessibility() const {
    TestHost::Match m = host_->match(query_, index_);
    if (!m.element) return m.node == nullptr;
    return host_->window().state().nodeOfElement(*m.element) == 0;
}

std::vector<std::string> TestElement::customActions() const {
    PELYX_RESOLVE
    return orEmpty(node).customActions;
}

Rect TestElement::frame() const {
    PELYX_RESOLVE
    if (m.element) return m.element->effectiveFrame();
    return orEmpty(node).frame;
}

// Gives the first text in depth-first order: for a row holding "Name" and then "Size" it is
// "Name". A match without an element falls back to its label.
std::string TestElement::text() const {
    PELYX_RESOLVE
    if (!m.element) return orEmpty(node).label;
    auto* text = firstOfType<detail::TextElement>(*m.element);
    return text ? text->plainText() : std::string();
}

ResolvedFont TestElement::font() const {
    PELYX_RESOLVE
    if (!m.element) throw TestHostError("TestHost: no view for " + query_.description());
    // Only the first run is read, so a text with mixed fonts reports the font it starts with. A
    // text without runs falls through to the symbol.
    if (auto* text = firstOfType<detail::TextElement>(*m.element); text && !text->request().runs.empty())
        return text->request().runs.front().font;
    if (auto* image = firstOfType<detail::ImageElement>(*m.element)) return image->symbolFont();
    throw TestHostError("TestHost: no text or symbol in " + query_.description());
}

ResolvedColor TestElement::foregroundColor() const {
    PELYX_RESOLVE
    if (!m.element) throw TestHostError("TestHost: no view for " + query_.description());
    if (auto* text = firstOfType<detail::TextElement>(*m.element); text && !text->request().runs.empty())
        return text->request().runs.front().color;
    // A default ShapeStyle is the primary level, so this gives the current foreground colour in
    // the image's environment. The bounds can be empty because only the colour is read.
    if (auto* image = firstOfType<detail::ImageElement>(*m.element)) return ShapeStyle().resolve(image->environment, {}).color;
    if (auto* shape = firstOfType<detail::ShapeElement>(*m.element))
        return shape->data().style.value_or(ShapeStyle()).resolve(shape->environment, shape->frame).color;
    throw TestHostError("TestHost: nothing coloured in " + query_.description());
}

std::string TestElement::symbolName() const {
    PELYX_RESOLVE
    if (!m.element) return {};
    auto* image = firstOfType<detail::ImageElement>(*m.element);
    return image ? image->data().symbolName() : std::string();
}

namespace {
// Gestures are sent to the window at this point, not to the element itself. frame() throws when
// the query finds nothing, so no event is sent for a missing view.
Point centerOf(const TestElement& element) { return element.frame().center(); }
}  // namespace

void TestElement::tap() const { host_->click(centerOf(*this), 1); }

// The centre is taken once, so the second click lands on the same spot even if the first one moves
// the view. The click counts run 1, then 2, within the same test time.
void TestElement::doubleClick() const {
    const Point point = centerOf(*this);
    host_->click(point, 1);
    host_->click(point, 2);
}

void TestElement::rightClick() const {
    const Point point = centerOf(*this);
    host_->sendPointer({PointerEvent::Kind::down, point, PointerButton::secondary, 1, {}});
    host_->sendPointer({PointerEvent::Kind::up, point, PointerButton::secondary, 1, {}});
}

void TestElement::drag(Size translation, int steps) const {
    const Point start = centerOf(*this);
    host_->sendPointer({PointerEvent::Kind::down, start, PointerButton::primary, 1, {}});
    // Fewer than one step counts as one, so there is at least one move and no division by zero. A
    // translation of 100 in 4 steps moves to 25, 50, 75 and 100 from the start.
    const int count = std::max(1, steps);
    for (int i = 1; i <= count; ++i) {
        const double t = double(i) / count;
        // Time passes before each move, so the drag is spread over the test clock instead of
        // happening in one instant.
        host_->advance(std::chrono::milliseconds(16));
        host_->sendPointer({PointerEvent::Kind::moved, {start.x + translation.width * t, start.y + translation.height * t},
                            PointerButton::primary, 1, {}});
    }
    host_->sendPointer({PointerEvent::Kind::up, {start.x + translation.width, start.y + translation.height}, PointerButton::primary, 1, {}});
}

// The clock advances while the button is down, so timers started by the press can fire before the
// release.
void TestElement::longPress(std::chrono::duration<double> duration) const {
    const Point point = centerOf(*this);
    host_->sendPointer({PointerEvent::Kind::down, point, PointerButton::primary, 1, {}});
    host_->advance(duration);
    host_->sendPointer({PointerEvent::Kind::up, point, PointerButton::primary, 1, {}});
}

void TestElement::hover() const { host_->movePointer(centerOf(*this)); }

void TestElement::typeText(const std::string& text) const {
    // An element that already has focus is left alone, so typing continues in its current state.
    if (!isFocused()) focus();
    host_->typeText(text);
}

void TestElement::scroll(double deltaX, double deltaY) const { host_->scroll(centerOf(*this), deltaX, deltaY); }

namespace {
// Actions go to the node of the element or of its nearest ancestor with one, as the getters do. If
// the window refuses the action this throws, so a test can't pass on an action that didn't run.
// name matters for custom actions; the others pass an empty one.
void perform(TestHost& host, const TestElement& element, const Query& query, std::size_t index, AccessibilityActionKind kind,
             const std::string& name) {
    TestHost::Match m = host.match(query, index);
    const AccessibilityNode* node = m.node ? m.node : nodeFor(host, m.element);
    if (!node) throw TestHostError("TestHost: no accessibility element for " + query.description());
    if (!host.window().performAccessibilityAction(node->elementId, kind, name))
        throw TestHostError("TestHost: " + query.description() + " has no such action" + (name.empty() ? "" : " \"" + name + "\""));
    host.update();
}
}  // namespace

void TestElement::increment() const { perform(*host_, *this, query_, index_, AccessibilityActionKind::increment, {}); }
void TestElement::decrement() const { perform(*host_, *this, query_, index_, AccessibilityActionKind::decrement, {}); }
void TestElement::performAction(const std::string& name) const { perform(*host_, *this, query_, index_, AccessibilityActionKind::custom, name); }
void TestElement::activate() const { perform(*host_, *this, query_, index_, AccessibilityActionKind::activate, {}); }

void TestElement::focus() const {
    TestHost::Match m = host_->match(query_, index_);
    if (!m.element) throw TestHostError("TestHost: nothing found for " + query_.description());
    detail::WindowState& state = host_->window().state();
    // Looks upwards first, so that querying a label inside a control focuses the control; only
    // then does it look inside the match, in focus order.
    Element* target = detail::WindowState::focusableAncestor(m.element);
    if (!target) {
        // A container: focus its first focusable view.
        for (Element* candidate : state.focusOrder)
            if (isWithin(candidate, m.element)) {
                target = candidate;
                break;
            }
    }
    if (!target) throw TestHostError("TestHost: " + query_.description() + " cannot take focus");
    state.setFocus(target, true);
    host_->update();
}

#undef PELYX_RESOLVE

// --- Fakes -----------------------------------------------------------------------------------------

void FakePasteboard::setString(const std::string& text) {
    // The count rises on each write, even of the same text, and on clearing too, so a change can
    // be noticed without comparing contents.
    text_ = text;
    ++changeCount_;
}

void FakePasteboard::clearContents() {
    text_.reset();
    ++changeCount_;
}

// With an answer queued, the completion runs before this returns, oldest answer first. Otherwise
// it is held until answer() is called. The request is recorded either way.
void FakeFileDialogs::present(const FileDialogRequest& request, std::function<void(std::vector<std::string>)> completion) {
    requests_.push_back(request);
    if (!queued_.empty()) {
        auto paths = std::move(queued_.front());
        // Removed before the completion runs, so a dialog presented from within it takes the next
        // answer, not the same one.
        queued_.erase(queued_.begin());
        completion(std::move(paths));
        return;
    }
    pending_ = std::move(completion);
}

void FakeFileDialogs::answer(std::vector<std::string> paths) {
    auto completion = std::move(pending_);
    // Cleared before the call: the completion may present another dialog, and clearing afterwards
    // would drop that one's completion.
    pending_ = nullptr;
    if (completion) completion(std::move(paths));
}

// --- Host ------------------------------------------------------------------------------------------

TestHost::TestHost(View root) : TestHost(std::move(root), Options{}) {}

// The clock and the services exist before the window, which receives this host on construction.
// The final update() means the first frame is ready when the constructor returns. Without a text
// engine in the options, the fixed-metrics one is used.
TestHost::TestHost(View root, Options options) : clock_(std::make_unique<fnd::TestClock>()) {
    installation_ = std::make_unique<WindowServices::Installation>(*this);
    auto engine = options.textEngine ? options.textEngine : std::make_shared<FixedMetricsTextEngine>();
    window_ = std::make_unique<WindowRoot>(std::move(root), engine, *this);
    window_->setSize(options.size);
    window_->setIsKeyWindow(options.isKeyWindow);
    if (options.environment) window_->updateEnvironment(options.environment);
    update();
}

// The window goes first, while the services are still installed, so its teardown can use them.
TestHost::~TestHost() {
    window_.reset();
    installation_.reset();
}

// Alternates scheduled work and frames until neither is left, because each can cause the other: a
// task changes state, the new frame schedules a task. The limit of 32 rounds ends the loop for a
// view that keeps asking for frames.
void TestHost::update() {
    for (int round = 0; round < 32; ++round) {
        clock_->runUntilIdle();
        if (!window_->needsFrame()) break;
        window_->update();
    }
}

// The first update() lets pending work start its timers, so they count from the present; the
// second shows what fired in between.
void TestHost::advance(std::chrono::duration<double> duration) {
    update();
    clock_->advance(std::chrono::duration_cast<fnd::Duration>(duration));
    update();
}

void TestHost::setSize(Size size) {
    window_->setSize(size);
    update();
}

void TestHost::updateEnvironment(const std::function<void(EnvironmentValues&)>& change) {
    window_->updateEnvironment(change);
    update();
}

void TestHost::setRootView(View root) {
    window_->setRootView(std::move(root));
    update();
}

// Settles first, so the event is handled against the current layout rather than one from before a
// pending change.
void TestHost::sendPointer(const PointerEvent& event) {
    update();
    pointer_ = event.location;
    window_->handlePointer(event);
    update();
}

void TestHost::click(Point location, int clickCount, EventModifiers modifiers) {
    // The pointer moves there before pressing, so hover state is in place. Each of the three
    // events is followed by its own update.
    sendPointer({PointerEvent::Kind::moved, location, PointerButton::primary, clickCount, modifiers});
    sendPointer({PointerEvent::Kind::down, location, PointerButton::primary, clickCount, modifiers});
    sendPointer({PointerEvent::Kind::up, location, PointerButton::primary, clickCount, modifiers});
}

void TestHost::movePointer(Point location) { sendPointer({PointerEvent::Kind::moved, location, PointerButton::primary, 1, {}}); }

void TestHost::scroll(Point location, double deltaX, double deltaY) {
    update();
    window_->handleScroll({location, deltaX, deltaY, {}});
    update();
}

void TestHost::pressKey(KeyEquivalent key, EventModifiers modifiers) {
    update();
    // The event carries text only for characters from 0x20 up to, but not including, 0xF700: "a"
    // (0x61) carries "a", while a control character such as 0x1B carries none.
    KeyEvent event{KeyEvent::Phase::down, key, key.character < 0xF700 && key.character >= 0x20 ? fnd::encodeUtf8(key.character) : "",
                   modifiers};
    if (!window_->handleKey(event)) {
        // Unhandled keys reach the menu bar's shortcuts.
        const auto menus = this->menus();
        // item points into the local menus, which must therefore live until the action has run.
        // The key-up below is sent whether the window or a menu took the key-down.
        if (const CommandItem* item = Commands::matching(menus, event); item && item->action) item->action();
    }
    event.phase = KeyEvent::Phase::up;
    window_->handleKey(event);
    update();
}

void TestHost::typeText(const std::string& text) {
    // Sends one event per grapheme, so a letter with a combining accent arrives whole. The update
    // in between lets each insertion see the result of the one before. No key events are sent, so
    // shortcuts don't fire.
    for (const std::string& grapheme : fnd::graphemes(text)) {
        update();
        window_->handleTextInput(TextInputEvent{grapheme, {}, 0});
    }
    update();
}

// Sends text still being composed, with nothing committed, unlike typeText(), which sends
// committed text and an empty composition.
void TestHost::composeText(const std::string& composition, int cursor) {
    update();
    window_->handleTextInput(TextInputEvent{{}, composition, cursor});
    update();
}

void TestHost::pressTab(bool backwards) { pressKey(KeyEquivalent::tab, backwards ? EventModifiers::shift : EventModifiers::none); }

void TestHost::dismissPresentation() { pressKey(KeyEquivalent::escape); }

void TestHost::setCommands(Commands commands) { commands_ = std::move(commands); }

std::vector<CommandMenu> TestHost::menus() {
    update();
    // Focused values count only while this is the key window; otherwise the menus are built as if
    // nothing had focus.
    return commands_.menus(window_->isKeyWindow() ? window_->focusedValues() : FocusedValues{});
}

std::optional<CommandItem> TestHost::menuItem(const std::vector<std::string>& path) {
    const auto all = menus();
    const CommandItem* item = Commands::find(all, path);
    // Copied because item points into all, which is gone after the return.
    return item ? std::optional<CommandItem>(*item) : std::nullopt;
}

// Returns false, with nothing run, for a path that isn't found, a disabled item or one without an
// action.
bool TestHost::chooseMenuItem(const std::vector<std::string>& path) {
    const auto item = menuItem(path);
    if (!item || !item->isEnabled || !item->action) return false;
    item->action();
    update();
    return true;
}

// Records the URL even when the host is set to refuse it, so tests can check the attempt.
bool TestHost::openURL(const std::string& url) {
    openedURLs_.push_back(url);
    return opensURLs_;
}

void TestHost::announce(const std::string& text, AnnouncementPriority priority) { announcements_.push_back({text, priority}); }

const DisplayList& TestHost::displayList() {
    update();
    return window_->displayList();
}

std::string TestHost::dumpLayout() {
    update();
    return window_->dumpLayout();
}

const AccessibilityTree& TestHost::accessibilityTree() {
    update();
    return window_->accessibilityTree();
}

std::string TestHost::dumpAccessibility() { return accessibilityTree().dump(); }

// Needs a rasterizer set beforehand and throws without one. displayList() settles the window
// first, so the image shows the current state.
Bitmap TestHost::capture(double scale) {
    if (!rasterizer_) throw TestHostError("TestHost: no rasterizer set for capture");
    return rasterizer_->render(displayList(), window_->size(), scale);
}

std::vector<std::uint8_t> TestHost::capturePng(double scale) {
    if (!rasterizer_) throw TestHostError("TestHost: no rasterizer set for capture");
    return rasterizer_->renderPng(displayList(), window_->size(), scale);
}

}  // namespace ui
