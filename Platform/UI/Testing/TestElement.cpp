/*
 * Carries out the reads and gestures a test makes on one match of a query. Each call runs the
 * query again with its index, so it sees the current tree. A match may carry a view element, an
 * accessibility node or both: PELYX_RESOLVE throws when it has neither, and looks up the node when
 * only the element is there. Accessibility reads use the node, reads of drawing use the element,
 * and pointer gestures aim at the centre of frame().
 */
#include "Platform/UI/Extension/TextElement.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Testing/internal/TestHostSupport.h"
#include "Platform/UI/TextEngine.h"
#include "Platform/UI/internal/ImageElement.h"
#include "Platform/UI/internal/ShapeElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

// The tree helpers of internal/TestHostSupport.h.
using namespace detail;

// --- Elements ------------------------------------------------------------------------------------

#define PELYX_RESOLVE                                                                                      \
    TestHost::Match m = host_->match(query_, index_);                                                      \
    if (!m.element && !m.node) throw TestHostError("TestHost: nothing found for " + query_.description()); \
    [[maybe_unused]] const AccessibilityNode* node = m.node ? m.node : nodeFor(*host_, m.element);

namespace {
// Lets a view without an accessibility node read as empty strings and default values. The node is
// static so that the returned reference stays valid after the call.
const AccessibilityNode& orEmpty(const AccessibilityNode* node) {
    static const AccessibilityNode empty;
    return node ? *node : empty;
}
}  // namespace

// Matches without PELYX_RESOLVE, so a query that finds nothing answers false instead of throwing.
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

bool TestElement::isEnabled() const {
    PELYX_RESOLVE
    // The identified view may wrap the one disabled (`.disabled` inside `.accessibilityIdentifier`):
    // the accessibility element knows the state of the view it stands for.
    const bool isElementEnabled = !m.element || m.element->environment().platform().isEnabled;
    // Both sides must agree when both are present; a missing element or node does not count as
    // disabled.
    return isElementEnabled && (!node || node->isEnabled);
}

bool TestElement::isFocused() const {
    PELYX_RESOLVE
    // The element is the focused view, lies inside it, or only wraps it (modifiers).
    Element* focused = host_->window().state().focused;
    if (!focused) return false;
    if (isWithin(m.element, focused)) return true;
    // Climbs from the focused view towards the root. Each parent is compared with the match before
    // its children are counted, so the climb passes beyond a parent only if that parent has a
    // single child.
    for (Element* e = focused->parent(); e; e = e->parent()) {
        if (e == m.element) return true;
        if (e->children().size() != 1) return false;
    }
    return false;
}

// A query that finds nothing counts as hidden and does not throw. A match with only a node is not
// hidden, and an element is hidden when the window has no node for it, shown by the id 0.
bool TestElement::isHiddenFromAccessibility() const {
    TestHost::Match m = host_->match(query_, index_);
    if (!m.element) return m.node == nullptr;
    return host_->window().state().nodeOfElement(*m.element) == 0;
}

std::vector<std::string> TestElement::customActions() const {
    PELYX_RESOLVE
    return orEmpty(node).customActions;
}

// The view's frame takes precedence over the node's. The pointer gestures below depend on this
// choice, since they aim at its centre.
Rect TestElement::frame() const {
    PELYX_RESOLVE
    if (m.element) return m.element->effectiveFrame();
    return orEmpty(node).frame;
}

// Reads the first text element of the view, or gives an empty string when it has none. A match
// with only a node answers with its label.
std::string TestElement::text() const {
    PELYX_RESOLVE
    if (!m.element) return orEmpty(node).label;
    auto* text = firstOfType<detail::TextElement>(*m.element);
    return text ? text->plainText() : std::string();
}

ResolvedFont TestElement::font() const {
    PELYX_RESOLVE
    if (!m.element) throw TestHostError("TestHost: no view for " + query_.description());
    // The first run speaks for the whole text, so a text of mixed fonts reports the font it starts
    // with. A text without runs falls through to the symbol.
    if (auto* text = firstOfType<detail::TextElement>(*m.element); text && !text->request().runs.empty())
        return text->request().runs.front().font;
    if (auto* image = firstOfType<detail::ImageElement>(*m.element)) return image->symbolFont();
    throw TestHostError("TestHost: no text or symbol in " + query_.description());
}

// Tries text, then image, then shape, so a view holding a label and a background shape reports the
// label's colour.
ResolvedColor TestElement::foregroundColor() const {
    PELYX_RESOLVE
    if (!m.element) throw TestHostError("TestHost: no view for " + query_.description());
    if (auto* text = firstOfType<detail::TextElement>(*m.element); text && !text->request().runs.empty())
        return text->request().runs.front().color;
    // An image's colour comes from the default style resolved in the image's own environment, so a
    // tint set around it is taken from there.
    if (auto* image = firstOfType<detail::ImageElement>(*m.element))
        return ShapeStyle().resolve(image->environment(), {}).color;
    if (auto* shape = firstOfType<detail::ShapeElement>(*m.element))
        return shape->data().style.value_or(ShapeStyle()).resolve(shape->environment(), shape->frame()).color;
    throw TestHostError("TestHost: nothing coloured in " + query_.description());
}

// A match without a view gives an empty name here, where font() and foregroundColor() throw.
std::string TestElement::symbolName() const {
    PELYX_RESOLVE
    if (!m.element) return {};
    auto* image = firstOfType<detail::ImageElement>(*m.element);
    return image ? image->data().symbolName() : std::string();
}

namespace {
// Throws when the query finds nothing, because frame() resolves it; a gesture then fails before
// any pointer event is sent.
Point centerOf(const TestElement& element) { return element.frame().center(); }
}  // namespace

void TestElement::tap() const { host_->click(centerOf(*this), 1); }

// The point is taken once, so both clicks land on the same spot even if the first one moves the
// view. The second carries click count 2.
void TestElement::doubleClick() const {
    const Point point = centerOf(*this);
    host_->act([&] {
        host_->click(point, 1);
        host_->click(point, 2);
    });
}

void TestElement::rightClick() const {
    const Point point = centerOf(*this);
    host_->act([&] {
        host_->sendPointer({PointerEvent::Kind::down, point, PointerButton::secondary, 1, {}});
        host_->sendPointer({PointerEvent::Kind::up, point, PointerButton::secondary, 1, {}});
    });
}

// Moves in equal steps, 16 ms apart. A translation 100 wide in 4 steps sends moves at 25, 50, 75
// and 100 from the start over 64 ms, then the release at 100. Zero or negative steps are raised to
// one, so at least one move comes before the release.
void TestElement::drag(Size translation, int steps) const {
    const Point start = centerOf(*this);
    host_->act([&] {
        host_->sendPointer({PointerEvent::Kind::down, start, PointerButton::primary, 1, {}});
        const int count = std::max(1, steps);
        for (int i = 1; i <= count; ++i) {
            const double t = double(i) / count;
            host_->advance(std::chrono::milliseconds(16));
            host_->sendPointer({PointerEvent::Kind::moved,
                                {start.x + translation.width * t, start.y + translation.height * t},
                                PointerButton::primary,
                                1,
                                {}});
        }
        host_->sendPointer({PointerEvent::Kind::up,
                            {start.x + translation.width, start.y + translation.height},
                            PointerButton::primary,
                            1,
                            {}});
    });
}

void TestElement::longPress(std::chrono::duration<double> duration) const {
    const Point point = centerOf(*this);
    host_->act([&] {
        host_->sendPointer({PointerEvent::Kind::down, point, PointerButton::primary, 1, {}});
        // The clock advances while the button is still down, which is what makes the press long.
        host_->advance(duration);
        host_->sendPointer({PointerEvent::Kind::up, point, PointerButton::primary, 1, {}});
    });
}

void TestElement::hover() const { host_->movePointer(centerOf(*this)); }

void TestElement::typeText(const std::string& text) const {
    host_->act([&] {
        // Focus is requested only when the element lacks it, so typing again does not set it anew.
        // focus() throws when the view cannot take it, and then no text is sent.
        if (!isFocused()) focus();
        host_->typeText(text);
    });
}

void TestElement::scroll(double deltaX, double deltaY) const { host_->scroll(centerOf(*this), deltaX, deltaY); }

namespace {
// Shared by the accessibility actions below. It needs a node, so a view hidden from accessibility
// throws here even though the query found it.
void perform(TestHost& host, const TestElement& element, const Query& query, std::size_t index,
             AccessibilityActionKind kind, const std::string& name) {
    TestHost::Match m = host.match(query, index);
    const AccessibilityNode* node = m.node ? m.node : nodeFor(host, m.element);
    if (!node) throw TestHostError("TestHost: no accessibility element for " + query.description());
    host.act([&] {
        // An action the window turns down becomes a test failure. The message adds the name when
        // there is one, as for custom actions.
        if (!host.window().performAccessibilityAction(node->elementId, kind, name))
            throw TestHostError("TestHost: " + query.description() + " has no such action" +
                                (name.empty() ? "" : " \"" + name + "\""));
        // Updates before returning, so the next read sees what the action changed.
        host.update();
    });
}
}  // namespace

void TestElement::increment() const { perform(*host_, *this, query_, index_, AccessibilityActionKind::increment, {}); }
void TestElement::decrement() const { perform(*host_, *this, query_, index_, AccessibilityActionKind::decrement, {}); }
void TestElement::performAction(const std::string& name) const {
    perform(*host_, *this, query_, index_, AccessibilityActionKind::custom, name);
}
void TestElement::activate() const { perform(*host_, *this, query_, index_, AccessibilityActionKind::activate, {}); }

// Needs a view: a match with only an accessibility node throws.
void TestElement::focus() const {
    TestHost::Match m = host_->match(query_, index_);
    if (!m.element) throw TestHostError("TestHost: nothing found for " + query_.description());
    detail::WindowState& state = host_->window().state();
    // The view that receives focus may differ from the matched one. It is settled before act(), so
    // a view that cannot take focus throws with the current focus left as it was.
    Element* target = state.focusTarget(m.element);
    if (!target) throw TestHostError("TestHost: " + query_.description() + " cannot take focus");
    host_->act([&] {
        state.setFocus(target, true);
        host_->update();
    });
}

#undef PELYX_RESOLVE

}  // namespace ui
