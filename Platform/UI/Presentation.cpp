/*
 * Gives a view a second, separate layer above the window. The element keeps the presenting view as
 * child 0 and the presented content as child 1; subviews, drawing and accessibility of the normal
 * tree go through child 0 alone. While presented, the element stands in the window's
 * `presentations` list, whose order is the stacking order, and the layer methods lay out, render
 * and describe the content on their own. `update` builds the `Presentation` those methods read, so
 * it has to run before them.
 */
#include "Platform/UI/Presentation.h"

#include <algorithm>

#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

PresentationElement::~PresentationElement() { unregister(); }

// The list holds raw pointers, so an element must leave it before it dies. Both `willRemove` and
// the destructor come here; the flag turns the second call into a no-op.
void PresentationElement::unregister() {
    if (!isRegistered_ || !window()) return;
    auto& layers = window()->presentations;
    layers.erase(std::remove(layers.begin(), layers.end(), this), layers.end());
    isRegistered_ = false;
}

void PresentationElement::update(Evaluation& evaluation) {
    reconcileChildAt(0, data().content, environment(), evaluation);
    if (data().isPresented && data().make) {
        // Runs again on every update while presented, so the content and callbacks follow the
        // caller's latest state.
        presentation_ = data().make();
        EnvironmentValues layerEnvironment = environment();
        auto& platform = layerEnvironment.mutablePlatform();
        platform.isPresented = true;
        // The action captures a copy of the callback, not the element, so it still works after a
        // later update replaces `presentation_`. An empty callback makes the action do nothing.
        auto dismiss = presentation_.onDismissRequest;
        platform.dismiss = DismissAction{[dismiss] {
            if (dismiss) dismiss();
        }};
        // Registered before its content, so layers presented from inside it stack above it.
        if (!isRegistered_) {
            window()->presentations.push_back(this);
            isRegistered_ = true;
        }
        reconcileChildAt(1, presentation_.content, layerEnvironment, evaluation);
    } else {
        // The empty view takes the layer's content out of child 1. `presentation_` is not reset
        // and keeps its last value.
        reconcileChildAt(1, View(), environment(), evaluation);
        unregister();
    }
}

void PresentationElement::willRemove(Evaluation& evaluation) {
    unregister();
    Element::willRemove(evaluation);
}

// Leaves child 1 out, so the parent's layout gives the presented content no room.
void PresentationElement::appendSubviews(std::vector<Element*>& out) {
    if (!children().empty() && children()[0]) children()[0]->appendSubviews(out);
}

void PresentationElement::draw(RenderContext& context) {
    if (!children().empty() && children()[0]) children()[0]->render(context);
}

void PresentationElement::buildAccessibility(AccessibilityBuilder& builder) {
    if (!children().empty() && children()[0]) children()[0]->buildAccessibility(builder);
}

// `isModalIn` wins over the plain flag and is asked anew on each call, so modality can change
// between two renders without an update.
bool PresentationElement::isModal() const {
    return presentation_.isModalIn ? presentation_.isModalIn(window()->size) : presentation_.isModal;
}

Rect PresentationElement::layerFrame() const {
    Element* root = layerRoot();
    return root ? root->effectiveFrame() : Rect();
}

namespace {

// Whether a layer of `size` fits in the window on `edge` of the anchor.
bool fitsBeside(Edge edge, const Rect& anchor, Size size, double gap, Size window, bool isRightToLeft) {
    // Tests only the axis the edge lies on; overflow across it is left to the clamping in
    // `layoutLayer`. With an anchor top at 100 and a gap of 6, a layer 90 high fits above (100 - 6
    // - 90 = 4), one 100 high does not (-6).
    switch (edge) {
        case Edge::top: return anchor.minY() - gap - size.height >= 0;
        case Edge::bottom: return anchor.maxY() + gap + size.height <= window.height;
        case Edge::leading:
        case Edge::trailing:
            // True means the physical left: leading when left to right, trailing when right to
            // left.
            if ((edge == Edge::leading) != isRightToLeft) return anchor.minX() - gap - size.width >= 0;
            return anchor.maxX() + gap + size.width <= window.width;
    }
    return true;
}

// The side an anchored layer goes on: the one asked for, or the opposite one when only that
// one has room.
Edge sideWithRoom(Edge edge, const Rect& anchor, Size size, double gap, Size window, bool isRightToLeft) {
    if (fitsBeside(edge, anchor, size, gap, window, isRightToLeft)) return edge;
    const Edge other = opposite(edge);
    // With no room on either side the requested edge stays, and clamping then pulls the layer into
    // the window, where it may cover the anchor.
    return fitsBeside(other, anchor, size, gap, window, isRightToLeft) ? other : edge;
}

}  // namespace

void PresentationElement::layoutLayer(LayoutPass& pass) {
    Element* root = layerRoot();
    if (!root) return;
    std::vector<Element*> subviews;
    root->appendSubviews(subviews);
    const Size window = this->window()->size;
    // The anchor may have been moved with content scrolled away.
    settleAncestors();
    settleChildren();
    const Rect anchor = children()[0] ? children()[0]->effectiveFrame() : Rect();
    const PresentationPlacement& placement = presentation_.placement;
    const bool isRightToLeft = environment().platform().layoutDirection == LayoutDirection::rightToLeft;
    // Subviews are placed independently by the same rule, so several top-level views land over one
    // another instead of being stacked.
    for (Element* subview : subviews) {
        Rect rect;
        switch (placement.kind) {
            case PresentationPlacement::Kind::fullWindow: rect = Rect({0, 0}, window); break;
            case PresentationPlacement::Kind::centered: {
                const Size size = subview->measure(ProposedSize::fixed(window), pass);
                // In an 800 by 600 window, a 280 by 200 layer gets its origin at (260, 200).
                rect =
                    Rect((window.width - size.width) / 2, (window.height - size.height) / 2, size.width, size.height);
                break;
            }
            case PresentationPlacement::Kind::edge: {
                const bool isVertical = placement.edge == Edge::top || placement.edge == Edge::bottom;
                // The full window length is proposed along the edge and nothing across it, so the
                // content picks its own thickness.
                const Size size = subview->measure(
                    isVertical ? ProposedSize{window.width, std::nullopt} : ProposedSize{std::nullopt, window.height},
                    pass);
                const bool isLeft = (placement.edge == Edge::leading) != isRightToLeft;
                const double gap = placement.spacing;
                // The gap is counted inward from the edge: at the bottom of a 600 high window, a
                // layer 100 high with spacing 20 starts at y 480.
                if (isVertical)
                    rect = Rect((window.width - size.width) / 2,
                                placement.edge == Edge::top ? gap : window.height - size.height - gap, size.width,
                                size.height);
                else
                    rect = Rect(isLeft ? gap : window.width - size.width - gap, (window.height - size.height) / 2,
                                size.width, size.height);
                break;
            }
            case PresentationPlacement::Kind::anchored: {
                const Size size = subview->measure(ProposedSize::fixed(window), pass);
                const double gap = placement.spacing;
                // For example, an anchor from y 530 to 560 in a 600 high window, gap 6 and a layer
                // 100 high: below would end at 666, above starts at 424, so bottom becomes top.
                const Edge edge = sideWithRoom(placement.edge, anchor, size, gap, window, isRightToLeft);
                double x = 0, y = 0;
                if (edge == Edge::top || edge == Edge::bottom) {
                    y = edge == Edge::bottom ? anchor.maxY() + gap : anchor.minY() - gap - size.height;
                    const bool isLeading = placement.alignment == HorizontalAlignment::leading;
                    const bool isTrailing = placement.alignment == HorizontalAlignment::trailing;
                    // Leading and trailing swap physical sides under right to left: leading then
                    // lines up the right edges of layer and anchor.
                    if (isLeading)
                        x = isRightToLeft ? anchor.maxX() - size.width : anchor.minX();
                    else if (isTrailing)
                        x = isRightToLeft ? anchor.minX() : anchor.maxX() - size.width;
                    else
                        x = anchor.midX() - size.width / 2;
                } else {
                    const bool isLeft = (edge == Edge::leading) != isRightToLeft;
                    x = isLeft ? anchor.minX() - gap - size.width : anchor.maxX() + gap;
                    // Along a side, leading lines the tops up (a submenu beside its row).
                    if (placement.alignment == HorizontalAlignment::leading)
                        y = anchor.minY();
                    else if (placement.alignment == HorizontalAlignment::trailing)
                        y = anchor.maxY() - size.height;
                    else
                        y = anchor.midY() - size.height / 2;
                }
                // The inner `max` keeps the upper bound from dropping below 0, which `std::clamp`
                // does not allow. A layer 400 wide in a 300 wide window gets x 0 and runs over the
                // far edge.
                x = std::clamp(x, 0.0, std::max(0.0, window.width - size.width));
                y = std::clamp(y, 0.0, std::max(0.0, window.height - size.height));
                rect = Rect(x, y, size.width, size.height);
                // Compared with the last edge seen, so a layout that leaves the side alone queues
                // nothing.
                if (reportedEdge_ != edge) {
                    reportedEdge_ = edge;
                    if (presentation_.onPlacement) {
                        auto onPlacement = presentation_.onPlacement;
                        // Queued instead of called, since the callback may change state while
                        // layout is still running. It captures copies, so it does not depend on
                        // `presentation_` staying the same.
                        pass.evaluation.queueChange([onPlacement, edge] { onPlacement(edge); });
                    }
                }
                break;
            }
        }
        subview->place(rect, pass);
    }
}

void PresentationElement::renderLayer(RenderContext& context) {
    Element* root = layerRoot();
    if (!root) return;
    const auto& layers = window()->presentations;
    // Layers count from 1 in list order; 0 is put back at the end for whatever is drawn next.
    context.layer = int(std::find(layers.begin(), layers.end(), this) - layers.begin()) + 1;
    // Scrim and blocker go in ahead of the content so that the content lies above both. A layer
    // that is not modal gets neither, whatever its `dimming`.
    if (isModal()) {
        const Rect all({0, 0}, window()->size);
        if (presentation_.dimming > 0)
            context.draw(display::FillPath{Path(all), Paint::solid({0, 0, 0, float(presentation_.dimming)}), {}});
        // What lies beneath takes no input while a modal layer is shown.
        context.addBlockingLeaf(all);
    }
    root->render(context);
    context.layer = 0;
}

void PresentationElement::buildLayerAccessibility(AccessibilityBuilder& builder) {
    Element* root = layerRoot();
    if (!root) return;
    // Nodes are collected first because a modal layer has to wrap them in a group carrying the
    // modal trait, while another layer adds them as they are.
    auto nodes = builder.collect([&] { root->buildAccessibility(builder); });
    if (isModal()) {
        AccessibilityNode layer;
        layer.elementId = builder.newId();
        layer.role = AccessibilityRole::group;
        layer.traits = AccessibilityTraits::isModal;
        layer.frame = layerFrame();
        layer.children = std::move(nodes);
        builder.add({std::move(layer)});
    } else {
        builder.add(std::move(nodes));
    }
}

// True means the click was taken as a dismissal, even when there is no callback to run. A click
// within the layer's frame returns false.
bool PresentationElement::dismissesOnClickAt(Point location) {
    if (!isShown() || !presentation_.dismissesOnOutsideClick || layerFrame().contains(location)) return false;
    if (presentation_.onDismissRequest) presentation_.onDismissRequest();
    return true;
}

// Unlike an outside click, Escape counts as handled only if there is a callback to run.
bool PresentationElement::requestDismissByEscape() {
    if (!isShown() || !presentation_.dismissesOnEscape || !presentation_.onDismissRequest) return false;
    presentation_.onDismissRequest();
    return true;
}

View presentation(const View& content, bool isPresented, std::function<Presentation()> make) {
    // Without a presenting view there is no element to own the layer, so nothing is presented even
    // if `isPresented` is true.
    if (content.isEmpty()) return content;
    return PresentationElement::make(PresentationData{content, isPresented, std::move(make)});
}

}  // namespace ui::detail
