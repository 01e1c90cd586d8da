/*
 * Declares elements whose content or drawing cannot be settled from the node alone, because it
 * depends on a size, a position or the time. Their data therefore holds functions, candidate views
 * or a layout object, to be used once the missing input is known. The data sits in the shared,
 * constant node, while whatever changes between passes, such as the chosen candidate, the current
 * layout pass or a timer, is kept on the element.
 */
#pragma once

// Views whose content depends on layout or time: GeometryReader (built from its size),
// ViewThatFits (one of several candidates), custom layouts, Canvas and TimelineView.

#include <optional>

#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/TimelineView.h"
#include "Platform/UI/ViewThatFits.h"

namespace ui::detail {

struct GeometryReaderData {
    std::function<View(const GeometryProxy&)> content;
};

class GeometryReaderElement final : public DataElement<GeometryReaderElement, GeometryReaderData> {
public:
    // Empty because the content takes a GeometryProxy, and the size it reports is known only from
    // layout.
    void update(Evaluation& evaluation) override {}
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    // The content reads the reader's frame in the window: it is built again where it moved.
    void moveBy(double dx, double dy, LayoutPass& pass) override;
    // A reader that moves without changing size may still show something else, since its content
    // can read its frame in the window.
    bool dependsOnPosition() const override { return true; }
    std::string dumpName() const override { return "GeometryReader"; }
};

// The frame of `element` in a coordinate space.
Rect frameIn(const Element& element, const Rect& frame, const CoordinateSpace& space);

struct ViewThatFitsData {
    AxisSet axes;
    std::vector<View> candidates;
};

class ViewThatFitsElement final : public DataElement<ViewThatFitsElement, ViewThatFitsData> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    void draw(RenderContext& context) override;
    void buildAccessibility(AccessibilityBuilder& builder) override;
    std::string dumpName() const override { return "ViewThatFits"; }

private:
    std::size_t choose(const ProposedSize& proposal, LayoutPass& pass);
    // Index into `candidates`. It is remembered because choosing needs a proposal and a layout
    // pass, which draw and buildAccessibility are not given.
    std::size_t chosen_ = 0;
};

struct CustomLayoutData {
    // Constant and shared with the node, so a layout cannot keep per-element state through this
    // pointer.
    std::shared_ptr<const Layout> layout;
    std::vector<View> children;
};

class CustomLayoutElement final : public DataElement<CustomLayoutElement, CustomLayoutData> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::string dumpName() const override { return "CustomLayout"; }

    // The pass the layout is placing in (for LayoutSubview).
    LayoutPass* currentPass = nullptr;

private:
    LayoutSubviews subviews();
};

struct CanvasData {
    std::function<void(GraphicsContext&, Size)> renderer;
};

class CanvasElement final : public DataElement<CanvasElement, CanvasData> {
public:
    // The renderer draws directly and yields no views, so there are no children to evaluate or
    // place.
    void update(Evaluation& evaluation) override {}
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override {
        // Accepts the size offered, as a drawing function has no natural size; only unspecified
        // dimensions are filled in.
        return proposal.replacingUnspecified();
    }
    void placeChildren(LayoutPass& pass) override {}
    void draw(RenderContext& context) override;
    std::string dumpName() const override { return "Canvas"; }
};

struct TimelineData {
    TimelineSchedule schedule;
    std::function<View(const TimelineContext&)> content;
};

class TimelineElement final : public DataElement<TimelineElement, TimelineData> {
public:
    // Cancels here as well as offering willRemove, so a pending timer does not outlast the element
    // however it is destroyed.
    ~TimelineElement() override { timer_.cancel(); }
    void update(Evaluation& evaluation) override;
    bool isTransparent() const override { return true; }
    void willRemove(Evaluation& evaluation) override;
    std::string dumpName() const override { return "TimelineView"; }

private:
    void schedule(double seconds);
    std::optional<fnd::Instant> startInstant_;
    fnd::TimerHandle timer_;
};

}  // namespace ui::detail
