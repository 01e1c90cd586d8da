#pragma once

// The state of one rendering pass: the display list being written, the transform and clip
// in force (for hit regions), hit leaves in drawing order, the focus order, and the glass
// container the current glass shapes belong to.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/DisplayList.h"

namespace ui {
class TextEngine;
}

namespace ui::detail {

class Element;
class WindowState;

// A drawn shape that takes pointer input for its element and the element's ancestors.
struct HitLeaf {
    Element* element = nullptr;
    std::weak_ptr<const void> alive;  // the element's lifetime: leaves of removed views are skipped
    Path shape;                       // in the coordinates below `transform`
    AffineTransform transform;        // from those coordinates to the window
    std::optional<Rect> clip;         // window coordinates
    int layer = 0;                    // 0: window content; presentations above
    bool isBlocking = false;          // a modal layer's backdrop: blocks without a target
    // Above zero, the leaf is a stroke: it takes input within this distance of the outline
    // of `shape` rather than inside it.
    double strokeHalfWidth = 0;

    // Whether the leaf takes input at `point` (in the coordinates below `transform`).
    bool contains(Point point) const;
};

// What drawing takes from the context it starts in: an element that starts in the same one,
// and has not changed since, draws what it drew before.
struct RenderEntry {
    AffineTransform transform;
    std::optional<Rect> clip;
    std::optional<Rect> visibleArea;
    std::uint64_t glassContainer = 0;
    double glassSpacing = 0;
    int layer = 0;
    bool isHitTestingEnabled = true;
    friend bool operator==(const RenderEntry&, const RenderEntry&) = default;
};

// Where one element's drawing went in a render: the operations, hit leaves and focusable
// views it and its subtree added, and the context it started in.
struct RenderRecord {
    Element* element = nullptr;  // null once the element is gone, or when it cannot be copied
    std::uint32_t operations = 0, operationsEnd = 0;
    std::uint32_t hitLeaves = 0, hitLeavesEnd = 0;
    std::uint32_t focusables = 0, focusablesEnd = 0;
    RenderEntry entry;
};

// What a render keeps for the next: its display list, hit leaves, focus order and records.
// The next render moves the hit leaves and focus order it keeps out of them (they are
// replaced once it ends); the display list stays whole, as the frame before.
struct RenderOutput {
    const DisplayList* list = nullptr;
    std::vector<HitLeaf>* hitLeaves = nullptr;
    std::vector<Element*>* focusOrder = nullptr;
    const std::vector<RenderRecord>* records = nullptr;
};

class RenderContext {
public:
    RenderContext(WindowState& window, DisplayList& list, TextEngine& textEngine, fnd::Instant now);
    // A render that copies from `previous` (the render before, numbered `number` - 1) what
    // elements drew there when they did not change since (Element::drawingChangedBefore).
    RenderContext(WindowState& window, DisplayList& list, TextEngine& textEngine, fnd::Instant now,
                  std::uint64_t number, RenderOutput previous);

    WindowState& window;
    DisplayList& list;
    TextEngine& textEngine;
    const fnd::Instant now;

    AffineTransform transform;  // accumulated pushed transforms (window from drawing coordinates)
    std::optional<Rect> clip;   // window coordinates
    // Where drawing can still be seen, in the coordinates of element frames (set by a scroll
    // view, forgotten under a pushed transform): children wholly outside it are left out.
    std::optional<Rect> visibleArea;
    bool isHitTestingEnabled = true;
    int layer = 0;
    std::uint64_t glassContainer = 0;
    double glassSpacing = 0;

    void pushTransform(const AffineTransform& transform);
    // Leaves out, until the next pop, children that lie wholly outside `area` widened by what
    // may still be seen of them (the glass blur reaching in, shadows reaching out).
    void limitToVisible(const Rect& area);
    void pushClip(const Path& path, bool isEvenOdd = false);
    void pushLayer(const display::PushLayer& layer);
    void pop();
    // Draws `operation` in the current coordinates.
    void draw(display::Operation operation) { list.append(std::move(operation)); }

    void addHitLeaf(Element& element, Path shape);
    // A leaf along the outline of `shape`, `lineWidth` wide.
    void addStrokeHitLeaf(Element& element, Path shape, double lineWidth);
    void addBlockingLeaf(const Rect& rect);
    void noteFocusable(Element& element);

    std::vector<HitLeaf> hitLeaves;
    std::vector<Element*> focusOrder;

    // --- Copying what did not change ---
    // The number of this render (0: nothing is recorded nor copied).
    const std::uint64_t number = 0;
    std::vector<RenderRecord> records;
    RenderEntry entry() const;
    // Adds what `element` drew in the previous render, when it may; returns whether it did.
    bool copyPrevious(Element& element);
    // Starts and ends the record of `element`'s drawing; begin returns the record's index.
    std::size_t beginRecord(Element& element);
    void endRecord(std::size_t index);

private:
    struct Saved {
        AffineTransform transform;
        std::optional<Rect> clip;
        std::optional<Rect> visibleArea;
    };
    std::vector<Saved> saved_;
    RenderOutput previous_;
};

}  // namespace ui::detail
