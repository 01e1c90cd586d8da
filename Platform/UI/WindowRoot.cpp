/*
 * Forwards a window's public calls to the detail::WindowState it owns, which holds the view tree,
 * environment, focus and display lists. Setters store the new value at once and flag the work it
 * calls for, be it evaluation, layout or just a render; update() then brings the window up to
 * date. Pointer, scroll and magnify input goes to the state's pointer object, keys and text to its
 * keyboard object. The code with logic of its own handles accessibility actions, merges focused
 * values and delivers URLs.
 */
#include "Platform/UI/WindowRoot.h"

#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/KeyboardInput.h"
#include "Platform/UI/Extension/LifecycleElements.h"
#include "Platform/UI/internal/LayoutDump.h"
#include "Platform/UI/internal/PointerInput.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

WindowRoot::WindowRoot(View root, std::shared_ptr<TextEngine> textEngine, WindowServices& services)
    : state_(std::make_unique<detail::WindowState>(std::move(root), std::move(textEngine), services)) {}

// Defaulted here and not in the header, which only forward-declares WindowState: unique_ptr needs
// the complete type to delete it.
WindowRoot::~WindowRoot() = default;

// An existing root element is marked dirty so that it is evaluated again with the new view; while
// there is none to mark, the request goes to the state itself.
void WindowRoot::setRootView(View root) {
    state_->rootView = std::move(root);
    if (state_->root)
        state_->root->markDirty();
    else
        state_->setNeedsEvaluation(true);
}

void WindowRoot::setSize(Size size) {
    // An unchanged size requests no layout, so a host may pass the same size repeatedly.
    if (state_->size == size) return;
    state_->size = size;
    state_->setNeedsLayout();
}

Size WindowRoot::size() const { return state_->size; }

void WindowRoot::setDisplayScale(double scale) {
    // Compared here because updateEnvironment cannot tell whether its callback altered anything
    // and requests evaluation every time.
    if (state_->rootEnvironment.get<DisplayScaleKey>() == scale) return;
    updateEnvironment([scale](EnvironmentValues& environment) { environment.set<DisplayScaleKey>(scale); });
}

// `change` edits the root environment in place, so environment() returns the new values even
// before the next update.
void WindowRoot::updateEnvironment(const std::function<void(EnvironmentValues&)>& change) {
    change(state_->rootEnvironment);
    state_->setNeedsEvaluation(false);
}

const EnvironmentValues& WindowRoot::environment() const { return state_->rootEnvironment; }

void WindowRoot::setIsKeyWindow(bool isKeyWindow) {
    if (state_->isKeyWindow == isKeyWindow) return;
    state_->isKeyWindow = isKeyWindow;
    // A change of key status requests only a render here, neither evaluation nor layout.
    state_->setNeedsRender();
}

bool WindowRoot::isKeyWindow() const { return state_->isKeyWindow; }

bool WindowRoot::needsFrame() const { return state_->needsFrame(); }

std::optional<fnd::Instant> WindowRoot::nextFrameDeadline() const { return state_->nextFrameDeadline(); }

void WindowRoot::setFrameRequestHandler(std::function<void()> handler) {
    state_->frameRequestHandler = std::move(handler);
}

void WindowRoot::update() { state_->update(); }

const DisplayList& WindowRoot::displayList() const { return state_->displayList; }

const DisplayList& WindowRoot::previousDisplayList() const { return state_->previousDisplayList; }

std::uint64_t WindowRoot::displayListGeneration() const { return state_->displayListGeneration; }

const AccessibilityTree& WindowRoot::accessibilityTree() const { return state_->accessibilityTree(); }

const FrameStatistics& WindowRoot::statistics() const { return state_->statistics; }

bool WindowRoot::handlePointer(const PointerEvent& event) { return state_->pointer->handle(event); }

void WindowRoot::pointerExited() { state_->pointer->exited(); }

bool WindowRoot::handleScroll(const ScrollEvent& event) { return state_->pointer->handleScroll(event); }

bool WindowRoot::handleMagnify(const MagnifyEvent& event) { return state_->pointer->handleMagnify(event); }

void WindowRoot::beginMagnify(Point location) { state_->pointer->beginMagnify(location); }

void WindowRoot::endMagnify() { state_->pointer->endMagnify(); }

bool WindowRoot::handleKey(const KeyEvent& event) { return state_->keyboard->handleKey(event); }

bool WindowRoot::handleTextInput(const TextInputEvent& event) { return state_->keyboard->handleText(event); }

PointerStyle WindowRoot::pointerStyle() const { return state_->pointer->style(); }

std::string WindowRoot::tooltip() const { return state_->pointer->tooltip(); }

std::optional<Rect> WindowRoot::textInputRect() const { return state_->keyboard->textInputRect(); }

bool WindowRoot::performAccessibilityAction(std::uint64_t elementId, AccessibilityActionKind kind,
                                            const std::string& name) {
    // Called for its effect, with the result dropped: the tree must be current before the id is
    // looked up.
    state_->accessibilityTree();
    const detail::AccessibilityActions* actions = state_->accessibilityActions(elementId);
    if (!actions) return false;
    switch (kind) {
        case AccessibilityActionKind::activate:
            if (!actions->activate) return false;
            actions->activate();
            return true;
        case AccessibilityActionKind::increment:
        case AccessibilityActionKind::decrement:
            if (!actions->adjust) return false;
            actions->adjust(kind == AccessibilityActionKind::increment ? AccessibilityAdjustmentDirection::increment
                                                                       : AccessibilityAdjustmentDirection::decrement);
            return true;
        case AccessibilityActionKind::custom:
            // The first exact match ends the search, so of two custom actions with the same name
            // only the earlier one runs.
            for (const auto& [actionName, action] : actions->custom)
                if (actionName == name) {
                    action();
                    return true;
                }
            return false;
        case AccessibilityActionKind::focus: {
            // Focus goes to whatever focusTarget finds for the node's element; when it finds
            // nothing, focus stays as it was and the action counts as not performed.
            detail::Element* focusable = state_->focusTarget(state_->elementOfNode(elementId));
            if (!focusable) return false;
            state_->setFocus(focusable, true);
            return true;
        }
    }
    return false;
}

bool WindowRoot::setAccessibilityValue(std::uint64_t elementId, double value) {
    state_->accessibilityTree();
    const detail::AccessibilityActions* actions = state_->accessibilityActions(elementId);
    if (!actions || !actions->setValue) return false;
    actions->setValue(value);
    return true;
}

// Later set() calls replace earlier ones, so the order of the two passes decides who wins. If the
// scene publishes 1 for a key, an outer ancestor of the focused view 2 and an inner one 3, the
// calls set 1, 2, then 3, and commands read 3. With nothing focused, the second pass adds nothing
// and the scene's 1 remains.
FocusedValues WindowRoot::focusedValues() const {
    FocusedValues values;
    // Scene values anywhere in the window; plain focused values from the focused view's
    // ancestors (inner ones win).
    for (detail::Element* element : state_->inTreeOrder(state_->focusedValuePublishers)) {
        const auto& published = static_cast<detail::FocusedValueElement*>(element)->data();
        if (published.isSceneValue) values.set(published.key, published.value);
    }
    // Filled while climbing from the focused view, so it runs from inner to outer; the loop below
    // reads it backwards to set the innermost value last.
    std::vector<detail::FocusedValueElement*> chain;
    for (detail::Element* e = state_->focused; e; e = e->parent())
        if (auto* focused = detail::elementAs<detail::FocusedValueElement>(e); focused && !focused->data().isSceneValue)
            chain.push_back(focused);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) values.set((*it)->data().key, (*it)->data().value);
    return values;
}

std::uint64_t WindowRoot::commandInputsGeneration() const { return state_->commandInputsGeneration; }

bool WindowRoot::openURL(const std::string& url) {
    // Handlers are copied out before the first one runs, so one that changes the view tree can
    // neither disturb the walk nor destroy a function still to be called. They all get the URL,
    // and the result tells only that one existed, not what it did with the URL.
    std::vector<std::function<void(const std::string&)>> handlers;
    state_->forEachElement([&](detail::Element& element) {
        if (auto* handler = detail::elementAs<detail::OnOpenURLElement>(&element); handler && handler->data().action)
            handlers.push_back(handler->data().action);
    });
    for (auto& handler : handlers) handler(url);
    return !handlers.empty();
}

std::string WindowRoot::dumpLayout() const { return detail::dumpLayout(*state_); }

}  // namespace ui
