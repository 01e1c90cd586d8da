#pragma once

// ui::WindowRoot: one window's view tree and its frame pipeline, driven by the host (the Qt
// window, or TestHost). The host gives it a size, the system's environment and input
// events; `update()` re-evaluates what changed (state, observed models, input, due timers,
// animation frames), lays out, and produces the display list, the accessibility tree and the
// hit regions. Main actor only.
//
//   ui::WindowRoot window(StudioRootView{model}, textEngine, services);
//   window.setSize({1240, 820});
//   window.setFrameRequestHandler([&] { qtWindow.requestUpdate(); });
//   // on each frame:
//   window.update();
//   renderer.draw(window.displayList());

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Commands.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/View.h"

namespace ui {

class TextEngine;
class WindowServices;

namespace detail {
class WindowState;
}

// Counters of the last update, for benchmarks and tests of laziness.
struct FrameStatistics {
    std::uint64_t bodiesEvaluated = 0;  // component and modifier bodies run
    std::uint64_t elementsCreated = 0;  // views that appeared
    std::uint64_t elementsRemoved = 0;  // views that disappeared
    std::uint64_t layoutPasses = 0;
    std::uint64_t sizesComputed = 0;  // measurements not answered from earlier ones
    std::uint64_t elementsDrawn = 0;  // views drawn anew, not copied from the last frame
    // Time spent in each stage, in seconds of the continuous clock.
    double evaluationSeconds = 0;
    double layoutSeconds = 0;
    double renderSeconds = 0;
};

class WindowRoot {
public:
    WindowRoot(View root, std::shared_ptr<TextEngine> textEngine, WindowServices& services);
    ~WindowRoot();
    WindowRoot(const WindowRoot&) = delete;
    WindowRoot& operator=(const WindowRoot&) = delete;

    // Shows `root` from the next update on, as a body evaluating to it would: the views it
    // holds equal to those shown (see ui::Component) are kept as they are.
    void setRootView(View root);
    void setSize(Size size);
    Size size() const;
    // Device pixels per point (DisplayScaleKey at the root).
    void setDisplayScale(double scale);
    // The environment at the root: the system's colour scheme, contrast, text size,
    // accessibility settings, locale. Views below may override it.
    void updateEnvironment(const std::function<void(EnvironmentValues&)>& change);
    const EnvironmentValues& environment() const;
    // Whether the window is the key (focused) window: focus rings show and its focused
    // values drive the commands.
    void setIsKeyWindow(bool isKeyWindow);
    bool isKeyWindow() const;

    // --- Frames ---------------------------------------------------------------------------
    // Whether something changed that `update()` has not shown yet.
    bool needsFrame() const;
    // When an animation or timeline next wants a frame (nullopt: none pending).
    std::optional<fnd::Instant> nextFrameDeadline() const;
    // Called (at most once until the next update) when the window starts needing a frame.
    void setFrameRequestHandler(std::function<void()> handler);
    // Brings evaluation, layout, display list and accessibility up to date.
    void update();
    const DisplayList& displayList() const;
    // The display list before the current one, and a number that grows with each new one: a
    // host that drew the one before draws again only where the two differ.
    const DisplayList& previousDisplayList() const;
    std::uint64_t displayListGeneration() const;
    const AccessibilityTree& accessibilityTree() const;
    const FrameStatistics& statistics() const;

    // --- Input (each returns whether a view handled the event) ------------------------------
    bool handlePointer(const PointerEvent& event);
    void pointerExited();
    bool handleScroll(const ScrollEvent& event);
    bool handleMagnify(const MagnifyEvent& event);
    // The start and end of a pinch around its handleMagnify events, where the platform tells
    // them (a pinch not begun explicitly begins at its first event).
    void beginMagnify(Point location);
    void endMagnify();
    bool handleKey(const KeyEvent& event);
    bool handleTextInput(const TextInputEvent& event);
    // The pointer's look where it last was, and the tooltip there.
    PointerStyle pointerStyle() const;
    std::string tooltip() const;
    // Where an input method should show its candidates (the focused text's caret), if a view
    // takes text input.
    std::optional<Rect> textInputRect() const;
    bool performAccessibilityAction(std::uint64_t elementId, AccessibilityActionKind kind,
                                    const std::string& name = {});
    // Sets the number of an element whose value is settable (AccessibilityNode::isValueSettable),
    // kept within its range; false when it is not.
    bool setAccessibilityValue(std::uint64_t elementId, double value);

    // --- Commands ---------------------------------------------------------------------------
    // The values published for commands (scene values, and the focused view's values).
    FocusedValues focusedValues() const;
    // A number that grows whenever the focused values, or what commands read through them, may
    // have changed (not for the frames of animations and timelines): a host builds its menus
    // again only when it moved.
    std::uint64_t commandInputsGeneration() const;
    // Delivers a URL opened with the application to `.onOpenURL` handlers; true if any.
    bool openURL(const std::string& url);

    // The laid-out tree as text: one view per line with its type and frame (for tests).
    std::string dumpLayout() const;

    detail::WindowState& state() const { return *state_; }

private:
    std::unique_ptr<detail::WindowState> state_;
};

}  // namespace ui
