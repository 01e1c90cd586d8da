#pragma once

// The element tree: one element per view identity, living across evaluations. An element
// keeps its view's node (the latest description), the environment it sees, its state slots,
// its children and its layout. Evaluation reconciles children by position, type and explicit
// id; layout measures and places; rendering writes the display list and hit regions.
//
// Frames are absolute: window points, physical (already mirrored for right-to-left), so
// rendering and hit testing need no coordinate stack except for drawing effects.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Lifetime.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/ProposedSize.h"
#include "Platform/UI/Transition.h"
#include "Platform/UI/View.h"
#include "Platform/UI/detail/StateBox.h"
#include "Platform/UI/detail/ViewNode.h"

namespace ui::detail {

class WindowState;
class Evaluation;
class LayoutPass;
class RenderContext;
class AccessibilityBuilder;

// How an element behaves as a child of a stack.
struct StackRole {
    bool isSpacer = false;
    bool isDivider = false;
    double minLength = 0;
};

class Element {
public:
    Element() = default;
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // --- Tree -----------------------------------------------------------------------------
    // Expires with the element: actions queued for later check it.
    const fnd::Lifetime& lifetime() const { return lifetime_; }
    // The latest description of the view, set by the parent before each update.
    const std::shared_ptr<const ViewNode>& node() const { return node_; }
    Element* parent() const { return parent_; }
    WindowState* window() const { return window_; }
    // What the view sees, set by the parent with the node.
    const EnvironmentValues& environment() const { return environment_; }
    // Children in view order; null where the view is empty.
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }

    template <class NodeType>
    const NodeType& nodeAs() const {
        return static_cast<const NodeType&>(*node_);
    }
    const TypeTag& type() const { return node_->type(); }
    // The explicit identity given with `.id(...)` (empty otherwise).
    virtual const AnyHashable* explicitId() const { return nullptr; }
    // The explicit identity that `node`, a node of this element's own type, carries: what
    // explicitId() will be once the element evaluates it.
    virtual const AnyHashable* explicitIdOf(const ViewNode&) const { return nullptr; }
    // The ids of the children when they are keyed by id (ForEach, lazy containers).
    virtual const std::vector<AnyHashable>* childIds() const { return nullptr; }

    // --- Evaluation ---------------------------------------------------------------------------
    // Rebuilds the element from `node` and `environment` (set by the parent beforehand).
    virtual void update(Evaluation& evaluation) = 0;
    // Whether the element must be updated even if its node and environment are unchanged.
    bool isDirty() const { return isDirty_; }
    bool hasDirtyDescendant() const { return hasDirtyDescendant_; }
    // Whether the element was created in the current evaluation.
    bool isNew() const { return isNew_; }
    // Marks the element for update and its ancestors for a walk down to it.
    void markDirty();

    // State slots of components and other stateful views.
    struct StateSlot {
        std::string name;
        std::shared_ptr<StateBox> box;
    };
    const std::vector<StateSlot>& stateSlots() const { return extrasOrNone().stateSlots; }
    // Keeps `box` under `name` for the element's life, owned by it.
    void addStateSlot(std::string name, std::shared_ptr<StateBox> box);

    // Updates the descendants whose state changed, without re-running this element.
    virtual void refreshDirtyDescendants(Evaluation& evaluation);
    // Called just before the element is destroyed: queue disappear actions, cancel work.
    virtual void willRemove(Evaluation& evaluation);

    // --- Layout -------------------------------------------------------------------------------
    // A laid-out element keeps its measurements and its children's frames from pass to pass
    // until something it depends on changes: an element that was updated (its inputs, state or
    // environment changed), gained or lost children marks itself and its ancestors, whose sizes
    // follow from it. A change of position alone (a scroll) moves the laid-out subtree.
    bool needsLayout() const { return needsLayout_; }
    // Something below must be placed again although this element's size holds.
    bool needsPlacement() const { return needsPlacement_; }
    void setNeedsLayout();
    void setNeedsPlacement();
    // Takes the element's layout as done in the current pass although it was not measured and
    // placed the usual way (a view that lays its content out as it is placed).
    void clearLayoutMarks() {
        needsLayout_ = false;
        needsPlacement_ = false;
    }
    // Moves the laid-out element and its subviews by a distance, without laying them out again.
    // The subviews learn of the move only when something reaches them (see settleChildren), so
    // a scroll step costs what is drawn, not what the content holds. Elements that show
    // something of where they are (what a scroll view shows of them, their frame in the
    // window) place their content again instead.
    virtual void moveBy(double dx, double dy, LayoutPass& pass);
    // Whether the element's layout follows from where it is, not only from its size (it then
    // overrides moveBy).
    virtual bool dependsOnPosition() const { return false; }
    // Notes whether a subview follows from where it is, so a move reaches it. Placing does it;
    // an element that builds or places its children as it moves (a lazy stack scrolled to new
    // items) does it again after placing them.
    void notePositionDependents();
    // Marks the subviews that follow where they are to be placed again, when what is drawn of
    // them moved while their frames did not (a transform around them changed).
    void placeAgainWhatFollowsPosition();
    // Passes moves not yet passed on to the children, so their frames are current. Drawing
    // and placing do it as they go; readers of frames elsewhere settle the path to what they
    // read (settleAncestors) or the whole window (WindowState::settleMoves).
    void settleChildren();
    // Makes this element's frame current: the moves its ancestors owe it reach it, and no
    // other element's.
    void settleAncestors();
    // Passes moves to the children alone (WindowState::settleMoves visits every element).
    void settleChildrenOnly() { catchUpAllChildren(); }

    // Transparent elements (components, groups, environment and lifecycle modifiers) take no
    // part in layout: their children stand in for them.
    virtual bool isTransparent() const { return false; }
    // The layout subviews this element contributes to its container.
    virtual void appendSubviews(std::vector<Element*>& out);
    // The layout subviews of this element's children (cached until its children, or those of
    // the transparent children standing in for them, change).
    const std::vector<Element*>& childSubviews();
    // Children were added, removed or reordered: the subviews of this element change, and of
    // the ancestors it stands in for while it is transparent.
    void noteChildrenChanged();
    // The size for a proposal (cached per layout pass).
    Size measure(const ProposedSize& proposal, LayoutPass& pass);
    // Places the element: `frame` is absolute and physical.
    void place(const Rect& frame, LayoutPass& pass);
    virtual Size computeSize(const ProposedSize& proposal, LayoutPass& pass);
    // Positions the children after `frame` was set.
    virtual void placeChildren(LayoutPass& pass);
    // The proposal the element answered its frame's size to, as its parent last asked it
    // (the frame's size itself when it answered no other): placing proposes its children what
    // measuring proposed them, so they take the sizes they answered then. A view placed in a
    // box larger than it (a frame with a least height around a row) is not proposed the box.
    ProposedSize placedProposal() const;
    // Lays the element out again where it stands, after a change inside it: true when it answers
    // every proposal of its last layout with the size it answered before, so the layout of its
    // ancestors holds and it is placed again in its frame; false (nothing placed) when its
    // ancestors must lay out again, or it cannot tell (it told its baseline, which may move).
    bool relayoutInPlace(LayoutPass& pass);
    // The element's own value for an alignment guide, if it sets or knows one (text
    // baselines, alignment guide modifiers, stacks passing their children's).
    virtual std::optional<double> explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass);
    double guide(const AlignmentKey& key, Size size, LayoutPass& pass);
    virtual double layoutPriority() const { return 0; }
    virtual StackRole stackRole() const { return {}; }
    // The axis of the stack this element is a direct subview of, while it is being laid out.
    std::optional<Axis> stackAxis() const { return stackAxis_; }
    void setStackAxis(std::optional<Axis> axis) { stackAxis_ = axis; }

    // Where the last layout pass put the element: absolute, physical.
    const Rect& frame() const { return frame_; }
    // The layout pass that last placed the element (0 before the first).
    std::uint64_t placedPass() const { return placedPass_; }
    // The frame last drawn (differs from `frame` while a frame animation runs).
    const Rect& presentedFrame() const { return isPresentedApart_ ? extras_->presentedFrame : frame_; }

    // --- Animation ------------------------------------------------------------------------------
    // Slots of animated values: 0...3 the frame (x, y, width, height), then element-specific.
    enum AnimatedSlot : std::uint8_t { frameX, frameY, frameWidth, frameHeight, firstCustomSlot };
    struct AnimationTrack {
        std::uint8_t slot;
        double from, to;
        fnd::Instant start;
        Animation animation;
    };
    const std::vector<AnimationTrack>& tracks() const { return extrasOrNone().tracks; }
    // Starts moving `slot` from its presented value to `to`.
    void animate(std::uint8_t slot, double from, double to, const Animation& animation, fnd::Instant now);
    double presentedValue(std::uint8_t slot, double target, fnd::Instant now) const;
    // Drops finished tracks; true while some still run.
    bool pruneTracks(fnd::Instant now);

    // An insertion or removal transition in progress.
    struct TransitionState {
        bool isRemoval = false;
        fnd::Instant start;
        Animation animation;
        Transition transition;
    };
    const TransitionState* transition() const { return extras_ ? extras_->transition.get() : nullptr; }
    // Starts a transition, or ends the one running when `state` is null; tells the window of
    // the motion either way.
    void setTransition(std::unique_ptr<TransitionState> state);
    // Removed children still drawn while their removal transition runs.
    const std::vector<std::unique_ptr<Element>>& removing() const { return extrasOrNone().removing; }
    // Keeps a removed child drawn while its removal transition runs.
    void keepLeaving(std::unique_ptr<Element> child) { extras().removing.push_back(std::move(child)); }
    // Drops the leaving children `hasLeft` says are gone.
    template <class Predicate>
    void dropLeft(Predicate hasLeft) {
        if (!extras_) return;
        std::erase_if(extras_->removing, [&](const std::unique_ptr<Element>& leaving) { return hasLeft(*leaving); });
    }

    // --- Rendering, hits, accessibility ---------------------------------------------------------
    // Draws the element (with its presented frame and transition) and its children. Children
    // wholly outside the visible area of the render context (a scroll view's viewport) are
    // left out; only their place in the focus order is kept.
    void render(RenderContext& context);
    void renderChildren(RenderContext& context);
    // Whether the element may draw inside `area` (window coordinates): its frame, or its
    // subviews' frames when it is transparent, meet it, or it is moving.
    bool mayDrawIn(const Rect& area) const;
    // Adds the focusable views of a subtree left out of drawing to the focus order.
    virtual void noteFocusables(RenderContext& context);
    // The focusable elements (buttons, focusable views) in the subtree, this one included,
    // counted as elements join and leave the tree: a subtree without any needs no walk for the
    // focus order when it is left out of drawing.
    std::uint32_t focusables() const { return focusables_; }
    // Whether the element moves or changes by itself for a while (frame or value tracks, an
    // insertion or removal transition). Who changes `tracks` or `transition` tells the window
    // through noteMotion with what isInMotion() answered before.
    bool isInMotion() const { return extras_ && (!extras_->tracks.empty() || extras_->transition != nullptr); }
    void noteMotion(bool wasInMotion);
    virtual void draw(RenderContext& context);
    // Marks the element and its ancestors to draw anew in the next render.
    void noteDrawingChanged();
    virtual void buildAccessibility(AccessibilityBuilder& builder);
    void buildChildrenAccessibility(AccessibilityBuilder& builder);

    // --- Inspection -------------------------------------------------------------------------------
    virtual std::string dumpName() const;
    // The union of the frames of the subviews, for transparent elements (the frame itself
    // for others), current even where moves have not reached the subviews yet.
    Rect effectiveFrame() const;
    // The nearest ancestor that takes part in layout.
    Element* layoutParent() const;

protected:
    // For the constructors of focusable elements (buttons, focusable views), before they join
    // a tree.
    void countAsFocusable() { focusables_ = 1; }
    // Whether the current pass keeps the measurements of earlier passes (nothing the element
    // depends on changed since): what an element worked out along with them holds as well.
    bool keepsEarlierLayout() const { return isReusingLayout_; }

    // Changing the children, from update(). Each view is reconciled with the child standing at
    // its place (see reconcileChild): a new child joins this element's window, a child that goes
    // is removed, and either, like a child whose view changed, marks its ancestors for layout.
    // Reconciles the children with `views` by position.
    void reconcileChildren(const std::vector<View>& views, const EnvironmentValues& environment,
                           Evaluation& evaluation);
    // Reconciles the single child of an element with one content view.
    void reconcileOnlyChild(const View& view, const EnvironmentValues& environment, Evaluation& evaluation);
    // Reconciles the child at `index`, the children growing to hold it (null for an empty view).
    void reconcileChildAt(std::size_t index, const View& view, const EnvironmentValues& environment,
                          Evaluation& evaluation);
    // Makes a new child for `view` at `index`, the later children moving up.
    Element* insertChild(std::size_t index, const View& view, const EnvironmentValues& environment,
                         Evaluation& evaluation);
    // Removes the child at `index`, the later children moving down.
    void removeChild(std::size_t index, Evaluation& evaluation);
    // Children matched by identity rather than by place: take them all, reconcile each view
    // with the one it matches (reconcileChild, with this element as parent), remove those left
    // over and give the new list back.
    std::vector<std::unique_ptr<Element>> takeChildren();
    void replaceChildren(std::vector<std::unique_ptr<Element>> children);

private:
    // Written by reconciliation alone (and, for the root, by its window): a parent gives its
    // children their node and environment, and itself as their parent.
    fnd::Lifetime lifetime_;
    std::shared_ptr<const ViewNode> node_;
    Element* parent_ = nullptr;
    WindowState* window_ = nullptr;
    EnvironmentValues environment_;
    std::vector<std::unique_ptr<Element>> children_;
    // Makes a new element a child of `newParent` (the caller puts it among the children): in
    // its window, clear of the moves given before, its focusables counted by its ancestors.
    void attach(Element& newParent);

    // The machinery that owns the bookkeeping below: evaluation marks and reconciles, layout
    // passes measure and place, rendering records where each element's drawing lies, and the
    // window forgets what leaves it. Everything else goes through the operations above.
    friend class WindowState;
    friend class RenderContext;
    friend std::unique_ptr<Element> reconcileChild(std::unique_ptr<Element> existing, const View& view, Element& parent,
                                                   const EnvironmentValues& environment, Evaluation& evaluation);
    friend void removeElement(std::unique_ptr<Element> element, Evaluation& evaluation);

    // Every size answered in the current pass, by proposal, so a container that probes its
    // children under many proposals (a stack's minimum, maximum and share, again when placing
    // and for guides) never measures one twice. A proposal's axes hold unspecified as NaN, so
    // a lookup compares plain numbers. The first few entries live inline; the rest spill.
    struct CacheEntry {
        double width;
        double height;
        Size size;
    };
    // What few elements need: state, motion, leaving children, answers past the inline ones, a
    // frame drawn apart from the laid-out one. Made on first use, so that the many plain
    // elements of a long list stay small: a layout pass walks them all, and the fewer cache
    // lines each takes, the less a tree larger than the processor's caches waits for memory.
    struct Extras {
        std::vector<StateSlot> stateSlots;
        std::vector<AnimationTrack> tracks;
        std::unique_ptr<TransitionState> transition;
        std::vector<std::unique_ptr<Element>> removing;
        std::vector<CacheEntry> cacheSpill;
        Rect presentedFrame;
    };
    std::unique_ptr<Extras> extras_;
    Extras& extras() {
        if (!extras_) extras_ = std::make_unique<Extras>();
        return *extras_;
    }
    // The extras, or empty ones to read from (read in every pass over the tree: kept inline).
    static const Extras noExtras_;
    const Extras& extrasOrNone() const { return extras_ ? *extras_ : noExtras_; }

    // --- Marks, packed together next to what measuring reads first
    // Evaluation.
    bool isDirty_ : 1 = false;
    bool hasDirtyDescendant_ : 1 = false;
    bool isNew_ : 1 = true;
    // Layout.
    bool needsLayout_ : 1 = true;
    bool needsPlacement_ : 1 = true;
    bool areSubviewsCurrent_ : 1 = false;
    // Whether a container asked for the element's text baseline, which a change inside it may
    // move while its size holds.
    bool isBaselineAsked_ : 1 = false;
    // Whether the measurements and frames of the last pass still hold in the current one.
    bool isReusingLayout_ : 1 = false;
    // Whether some child (or leaving child) may not have caught up with `given`.
    bool hasChildrenBehind_ : 1 = false;
    // Whether some subview in the subtree depends on its position: moves reach it at once.
    bool hasPositionDependents_ : 1 = false;
    // Whether the frame last drawn (kept in the extras) differs from the laid-out one.
    bool isPresentedApart_ : 1 = false;
    std::uint8_t cacheCount_ = 0;
    // The answer the last measurement gave (an index into the inline answers, then the spilled
    // ones; noAnswer when none).
    static constexpr std::uint8_t noAnswer = 0xFF;
    std::uint8_t lastAnswer_ = noAnswer;
    std::optional<Axis> stackAxis_;

    // --- Layout
    std::uint64_t placedPass_ = 0;
    std::uint64_t cachePass_ = 0;
    // The layout pass before which this element (and so every ancestor) was last marked.
    std::uint64_t markedBeforePass_ = 0;
    Rect frame_;
    // The size proposed, when the element answered exactly it in this pass (NaN never matches).
    std::optional<Size> answeredSize(double width, double height) const;
    static constexpr std::size_t inlineCacheEntries = 4;
    std::array<CacheEntry, inlineCacheEntries> cache_{};
    std::vector<Element*> subviews_;
    // Moves reach the children lazily. `given` sums the moves this element has passed on to
    // its children since they were last all caught up; `taken` is what its parent had given
    // when this element last caught up, so each child still owes itself the difference. A
    // container of thousands of children (a long stack of rows) lets each catch up only when
    // something reaches it: a scroll step then costs what is drawn, not what the container
    // holds.
    double givenX_ = 0;
    double givenY_ = 0;
    double takenX_ = 0;
    double takenY_ = 0;

    // --- Drawing
    // A render copies what an element drew in the render before when nothing it draws from
    // changed: it was not updated, placed, moved nor marked for layout, and asked for no later
    // frame (an animation). `drawingChangesIn_` is the number of the render from which the
    // element, or something below it, draws anew; `recordedIn_` and `recordIndex_` say where the
    // last render kept its drawing (see RenderContext::copyPrevious).
    std::uint64_t drawingChangesIn_ = 0;
    std::uint64_t recordedIn_ = 0;
    std::uint32_t recordIndex_ = 0;
    std::uint32_t focusables_ = 0;

    // Passes `child` the moves it has not taken yet (its own children still owe theirs).
    void catchUp(Element& child);
    // Catches every child (and leaving child) up, and starts counting moves afresh.
    void catchUpAllChildren();
    // Catches the children up as drawing needs them, through transparent children, except
    // those that draw their own children in order (drawnInOrder) and catch them up as they go.
    void settleForDrawing(const RenderContext& context);
    // The union of the subviews' frames as they are once `dx`, `dy` (moves this element has
    // not taken) and the moves it owes its children reach them; nothing for a transparent
    // element without subviews.
    std::optional<Rect> extentMovedBy(double dx, double dy) const;
    bool mayDrawIn(const Rect& area, double dx, double dy) const;
    // The axis along which the children's extents follow each other in order (the children
    // of a stack, or of the components, groups and ForEach standing for a stack's subviews).
    std::optional<Axis> orderedAxis() const;
    // The axis along which drawing finds the children in view by their order rather than by
    // looking at each: for many children in order, in a scrolled area, with nothing moving by
    // itself (whose drawing may lie outside its frame) and nothing focusable to note.
    std::optional<Axis> drawnInOrder(const RenderContext& context) const;
    // Draws only the children that meet the visible area, found by their order along `axis`.
    void renderVisibleChildren(RenderContext& context, Axis axis);
    // Called when a pass first reaches the element: keeps or drops the last pass's layout.
    void enterPass(LayoutPass& pass);
    // Draws the element and its subtree (render() when there is nothing to copy).
    void renderAnew(RenderContext& context);
};

// Convenience base of elements with one content view (most modifiers): the content is
// reconciled as the single child; layout passes through to it.
class WrapperElement : public Element {
public:
    void updateContent(Evaluation& evaluation, const View& content);
    Element* content() const { return children().empty() ? nullptr : children().front().get(); }
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) override;
};

// The elements that stand for `view` at a position: reuses `existing` when the identity
// matches (same type and explicit id), else creates a new element (the old one is removed).
// Returns the element, or null for an empty view.
std::unique_ptr<Element> reconcileChild(std::unique_ptr<Element> existing, const View& view, Element& parent,
                                        const EnvironmentValues& environment, Evaluation& evaluation);
// Removes an element and its subtree (disappear actions queued, state dropped).
void removeElement(std::unique_ptr<Element> element, Evaluation& evaluation);

}  // namespace ui::detail
