#pragma once

// Pointer input of a window: hit testing against the last frame's hit leaves, the gesture
// session of a press (taps with click counts, drags, long presses, button presses), hover,
// pointer style, tooltips, scrolling and pinches.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Gesture.h"

namespace ui::detail {

class Element;
class WindowState;
class GestureElement;
class ButtonElement;

class PointerInput {
public:
    explicit PointerInput(WindowState& window);
    ~PointerInput();

    bool handle(const PointerEvent& event);
    bool handleScroll(const ScrollEvent& event);
    bool handleMagnify(const MagnifyEvent& event);
    void beginMagnify(Point location);
    void endMagnify();
    void exited();
    // The content may have moved under a resting pointer: update hover.
    void refreshHover();
    void forget(Element& element);

    PointerStyle style() const { return style_; }
    const std::string& tooltip() const { return tooltip_; }
    bool isHovering(const Element& element) const;
    bool isPressing(const Element& element) const;

    // The hit leaf's element at `location` (nullptr: nothing, or a modal layer's backdrop).
    Element* hitTest(Point location) const;
    // The button a content shape around it stands in for, or `hit`.
    static Element* targetOfContentShape(Element* hit, const Rect& shapeBounds);
    // Whether the pointer at `location` is over `element` (its frame, or a hit leaf that
    // targets it).
    bool isOver(Point location, const Element& element) const;
    // `element` and its ancestors, innermost first.
    static std::vector<Element*> chainOf(Element* element);
    // `location` in the local coordinates of `element` (its drawn frame, unmirrored).
    Point localPoint(const Element& element, Point location) const;

private:
    struct Tracked {
        Element* element = nullptr;
        std::weak_ptr<const void> alive;
        bool isValid() const { return element && !alive.expired(); }
    };
    struct Session {
        Point start;
        Point last;
        fnd::Instant startTime;
        fnd::Instant lastTime;
        Size velocity;
        EventModifiers modifiers;  // held at the last pointer event
        int clickCount = 1;
        std::vector<Tracked> chain;
        Tracked drag;    // the drag gesture that took over, once dragging
        Tracked button;  // the innermost button pressed
        Tracked longPress;
        bool isLongPressDone = false;
        Tracked draggable;        // the innermost view that can be dragged with a payload
        bool isCarrying = false;  // its payload is being dragged
        Tracked dropTarget;
        fnd::TimerHandle longPressTimer;
    };

    // Closes the presented layers a primary click at `location` falls outside of; true when
    // that consumed the click.
    bool closesLayersOutside(Point location);
    void begin(const PointerEvent& event);
    void move(const PointerEvent& event);
    void end(const PointerEvent& event);
    void cancelSession();
    bool endSecondary(const PointerEvent& event);
    // Follows a payload drag over drop destinations.
    void carry(Session& session, Point location);
    void drop(Session& session, Point location);
    void updateHover(Point location);
    DragValue dragValue(const Session& session, const Element& element, Point location) const;
    static Tracked track(Element* element);

    // A pinch under way, and the view whose magnify gesture follows it.
    struct Pinch {
        Point start;
        Point last;
        double magnification = 1;
        bool isRecognised = false;
        Tracked target;
        bool hasTarget = false;
    };
    // The innermost view at `location` that follows pinches as they run.
    Tracked pinchTarget(Point location) const;
    const MagnifyGesture* pinchGesture(Pinch& pinch) const;
    MagnifyValue pinchValue(const Pinch& pinch) const;

    WindowState& window_;
    std::unique_ptr<Session> session_;
    std::optional<Pinch> pinch_;
    // Where a secondary button went down, and on what.
    std::optional<Point> secondaryStart_;
    std::vector<Tracked> secondaryChain_;
    std::vector<Tracked> hovered_;
    std::optional<Point> location_;
    PointerStyle style_ = PointerStyle::automatic;
    std::string tooltip_;
};

}  // namespace ui::detail
