#include "Platform/UI/Extension/Element.h"

#include <algorithm>
#include <limits>

#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/ContainerElements.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/internal/Animator.h"
#include "Platform/UI/internal/Invalidation.h"
#include "Platform/UI/internal/StackElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

Element::~Element() {
    if (extras_)
        for (auto& slot : extras_->stateSlots) slot.box->setOwner(nullptr);
    if (window()) {
        if (isInMotion()) --window()->elementsInMotion;
        window()->forget(*this);
    }
}

void Element::noteMotion(bool wasInMotion) {
    if (!window() || wasInMotion == isInMotion()) return;
    if (wasInMotion)
        --window()->elementsInMotion;
    else
        ++window()->elementsInMotion;
    // Containers draw a moving view wherever its frame lies: once it rests, they leave it out
    // again where it cannot be seen.
    noteDrawingChanged();
}

void Element::setTransition(std::unique_ptr<TransitionState> state) {
    const bool wasInMotion = isInMotion();
    if (!state && !extras_) return;
    extras().transition = std::move(state);
    noteMotion(wasInMotion);
}

void Element::markDirty() {
    isDirty_ = true;
    for (Element* ancestor = parent(); ancestor && !ancestor->hasDirtyDescendant_; ancestor = ancestor->parent())
        ancestor->hasDirtyDescendant_ = true;
    if (window()) window()->setNeedsEvaluation(false);
}

void Element::addStateSlot(std::string name, std::shared_ptr<StateBox> box) {
    box->setOwner(this);
    extras().stateSlots.push_back({std::move(name), std::move(box)});
}

const Element::Extras Element::noExtras_;

void Element::refreshDirtyDescendants(Evaluation& evaluation) {
    for (auto& child : children()) {
        if (!child) continue;
        if (child->isDirty_) {
            child->isDirty_ = false;
            child->hasDirtyDescendant_ = false;
            // What changes below a view whose state changed (a timeline's frame, a control's
            // state) first lays out the nearest laid-out view around it, in place: its
            // ancestors lay out again only when its size changes.
            WindowState* const childWindow = child->window();
            Element* const outerBoundary = childWindow ? childWindow->layoutBoundary : nullptr;
            if (childWindow) childWindow->layoutBoundary = child->isTransparent() ? child->layoutParent() : child.get();
            child->setNeedsLayout();
            {
                const ObservationScope reads(child.get());
                child->update(evaluation);
            }
            if (childWindow) childWindow->layoutBoundary = outerBoundary;
        } else if (child->hasDirtyDescendant_) {
            child->hasDirtyDescendant_ = false;
            child->refreshDirtyDescendants(evaluation);
        }
    }
}

void Element::willRemove(Evaluation& evaluation) {
    for (auto& child : children())
        if (child) child->willRemove(evaluation);
}

// --- Reconciliation ---------------------------------------------------------------------------

void removeElement(std::unique_ptr<Element> element, Evaluation& evaluation) {
    if (!element) return;
    WindowState& window = evaluation.window;
    for (Element* e = window.focused; e; e = e->parent())
        if (e == element.get()) {
            window.setFocus(nullptr, false);
            break;
        }
    element->willRemove(evaluation);
    for (Element* ancestor = element->parent(); ancestor; ancestor = ancestor->parent())
        ancestor->focusables_ -= element->focusables_;
    if (element->parent()) element->parent()->setNeedsLayout();
    evaluation.statistics().elementsRemoved++;
    if (element->parent()) element->parent()->noteChildrenChanged();
    keepWhileLeaving(std::move(element), evaluation);
}

namespace {
// Explicit ids are compared by the element types that carry them (see IdElement).
bool identityMatches(const View& view, const Element& existing);
}  // namespace

std::unique_ptr<Element> reconcileChild(std::unique_ptr<Element> existing, const View& view, Element& parent,
                                        const EnvironmentValues& environment, Evaluation& evaluation) {
    if (view.isEmpty()) {
        removeElement(std::move(existing), evaluation);
        return nullptr;
    }
    const auto& node = view.node();
    if (existing && identityMatches(view, *existing)) {
        const bool isSameInput = existing->node().get() == node.get() ||
                                 (&existing->type() == &node->type() && existing->node()->isEquivalent(*node));
        const bool isSameEnvironment = existing->environment().isIdentical(environment);
        if (isSameInput && isSameEnvironment && !existing->isDirty_ && !evaluation.isFullUpdate) {
            // Nothing this element reads changed: keep it, but update dirty descendants.
            if (existing->hasDirtyDescendant_) {
                existing->hasDirtyDescendant_ = false;
                existing->refreshDirtyDescendants(evaluation);
            }
            return existing;
        }
        existing->node_ = node;
        existing->environment_ = environment;
        existing->isDirty_ = false;
        existing->hasDirtyDescendant_ = false;
        existing->isNew_ = false;
        existing->setNeedsLayout();
        const ObservationScope reads(existing.get());
        existing->update(evaluation);
        return existing;
    }
    removeElement(std::move(existing), evaluation);
    std::unique_ptr<Element> element = node->makeElement();
    element->node_ = node;
    element->attach(parent);
    element->environment_ = environment;
    element->isNew_ = true;
    element->setNeedsLayout();
    evaluation.statistics().elementsCreated++;
    parent.noteChildrenChanged();
    {
        const ObservationScope reads(element.get());
        element->update(evaluation);
    }
    element->isNew_ = false;
    beginInsertion(*element, evaluation);
    return element;
}

void Element::reconcileChildren(const std::vector<View>& views, const EnvironmentValues& environment,
                                Evaluation& evaluation) {
    if (children_.size() > views.size()) {
        // Removed from the end: inner views disappear before outer, later before earlier.
        for (std::size_t i = children_.size(); i-- > views.size();) removeElement(std::move(children_[i]), evaluation);
    }
    children_.resize(views.size());
    for (std::size_t i = 0; i < views.size(); ++i)
        children_[i] = reconcileChild(std::move(children_[i]), views[i], *this, environment, evaluation);
}

void Element::reconcileOnlyChild(const View& view, const EnvironmentValues& environment, Evaluation& evaluation) {
    for (std::size_t i = children_.size(); i-- > 1;) removeElement(std::move(children_[i]), evaluation);
    children_.resize(1);
    children_[0] = reconcileChild(std::move(children_[0]), view, *this, environment, evaluation);
}

void Element::reconcileChildAt(std::size_t index, const View& view, const EnvironmentValues& environment,
                               Evaluation& evaluation) {
    if (children_.size() <= index) children_.resize(index + 1);
    children_[index] = reconcileChild(std::move(children_[index]), view, *this, environment, evaluation);
}

Element* Element::insertChild(std::size_t index, const View& view, const EnvironmentValues& environment,
                              Evaluation& evaluation) {
    auto child = reconcileChild(nullptr, view, *this, environment, evaluation);
    Element* const inserted = child.get();
    children_.insert(children_.begin() + std::ptrdiff_t(index), std::move(child));
    return inserted;
}

void Element::removeChild(std::size_t index, Evaluation& evaluation) {
    removeElement(std::move(children_[index]), evaluation);
    children_.erase(children_.begin() + std::ptrdiff_t(index));
}

std::vector<std::unique_ptr<Element>> Element::takeChildren() {
    std::vector<std::unique_ptr<Element>> taken = std::move(children_);
    children_.clear();
    return taken;
}

void Element::replaceChildren(std::vector<std::unique_ptr<Element>> children) {
    children_ = std::move(children);
    // The same children in another order change the subviews and where they stand, not their sizes.
    noteChildrenChanged();
    setNeedsLayout();
}

namespace {
bool identityMatches(const View& view, const Element& existing) {
    const ViewNode& node = *view.node();
    if (&node.type() != &existing.type()) return false;
    const AnyHashable* oldId = existing.explicitId();
    if (!oldId) return true;
    // Elements with an explicit id compare it with the id of the new node, which is of their
    // own type.
    const AnyHashable* newId = existing.explicitIdOf(node);
    return newId && *newId == *oldId;
}
}  // namespace

// --- Layout -----------------------------------------------------------------------------------

void Element::appendSubviews(std::vector<Element*>& out) {
    if (!isTransparent()) {
        out.push_back(this);
        return;
    }
    for (auto& child : children())
        if (child) child->appendSubviews(out);
}

const std::vector<Element*>& Element::childSubviews() {
    if (!areSubviewsCurrent_ || !window()) {
        subviews_.clear();
        subviews_.reserve(children().size());
        for (auto& child : children())
            if (child) child->appendSubviews(subviews_);
        areSubviewsCurrent_ = true;
    }
    return subviews_;
}

void Element::noteChildrenChanged() {
    for (Element* e = this; e; e = e->parent()) {
        e->areSubviewsCurrent_ = false;
        if (!e->isTransparent()) return;
    }
}

void Element::setNeedsLayout() {
    noteDrawingChanged();
    // Every ancestor, not only up to the first marked one: an element a pass did not reach (a
    // candidate a ViewThatFits did not choose) stays marked below ancestors that were laid out.
    // An element marked since the last pass began, and not cleared by it since, was marked with
    // all its ancestors: the walk ends there (an update marks thousands of elements, each of
    // which would otherwise walk to the root). Not while a pass runs: it clears the marks of the
    // elements it reaches but not of those standing in for their children (components, groups),
    // which stay marked above ancestors it laid out.
    const std::uint64_t nextPass = window() && !window()->isLayingOut ? window()->layoutPassCount + 1 : 0;
    for (Element* e = this; e; e = e->parent()) {
        if (nextPass != 0 && e->markedBeforePass_ == nextPass && e->needsLayout_ && e->needsPlacement_) return;
        e->needsLayout_ = true;
        e->needsPlacement_ = true;
        e->markedBeforePass_ = nextPass;
        if (window() && e == window()->layoutBoundary) {
            window()->layoutsInPlace.push_back(e);
            return;
        }
    }
}

bool Element::relayoutInPlace(LayoutPass& pass) {
    // Already laid out in this pass, inside another view laid out in place.
    if (cachePass_ == pass.id) return true;
    const StackRole role = stackRole();
    if (!parent() || placedPass_ == 0 || isTransparent() || isBaselineAsked_ || pass.window.hasAlignmentGuides ||
        role.isSpacer || role.isDivider)
        return false;
    std::vector<CacheEntry> answered(cache_.begin(), cache_.begin() + cacheCount_);
    const std::vector<CacheEntry>& spilled = extrasOrNone().cacheSpill;
    answered.insert(answered.end(), spilled.begin(), spilled.end());
    if (answered.empty()) return false;
    settleAncestors();
    const Rect placed = frame_;
    for (const CacheEntry& entry : answered) {
        auto axis = [](double length) { return length == length ? std::optional(length) : std::nullopt; };
        if (measure(ProposedSize{axis(entry.width), axis(entry.height)}, pass) != entry.size) return false;
    }
    place(placed, pass);
    return true;
}

void Element::setNeedsPlacement() {
    noteDrawingChanged();
    for (Element* e = this; e; e = e->parent()) e->needsPlacement_ = true;
}

void Element::enterPass(LayoutPass& pass) {
    if (cachePass_ == pass.id) return;
    cachePass_ = pass.id;
    // The answers of an element nothing changed in hold, placed or not yet: its ancestors kept
    // theirs, worked out from them, and it must give them again (a view measured where it was
    // laid out in place, and placed in the next pass, answers a proposal the size it answered
    // as it did then).
    isReusingLayout_ = !needsLayout_;
    needsLayout_ = false;
    if (!isReusingLayout_) {
        cacheCount_ = 0;
        lastAnswer_ = noAnswer;
        if (extras_) extras_->cacheSpill.clear();
    }
}

Size Element::measure(const ProposedSize& proposal, LayoutPass& pass) {
    enterPass(pass);
    constexpr double unspecified = std::numeric_limits<double>::quiet_NaN();
    const double width = proposal.width.value_or(unspecified);
    const double height = proposal.height.value_or(unspecified);
    auto matches = [&](const CacheEntry& entry) {
        auto same = [](double a, double b) { return a == b || (a != a && b != b); };
        return same(entry.width, width) && same(entry.height, height);
    };
    // Answers past the inline ones are told apart by their place after them, up to noAnswer.
    const auto noteLast = [this](std::size_t index) {
        lastAnswer_ = std::uint8_t(std::min<std::size_t>(index, noAnswer - 1));
    };
    for (std::uint8_t i = 0; i < cacheCount_; ++i)
        if (matches(cache_[i])) {
            noteLast(i);
            return cache_[i].size;
        }
    if (extras_)
        for (std::size_t i = 0; i < extras_->cacheSpill.size(); ++i)
            if (matches(extras_->cacheSpill[i])) {
                noteLast(inlineCacheEntries + i);
                return extras_->cacheSpill[i].size;
            }
    // Placing a view in a size it answered proposes exactly that size: it keeps it, without
    // measuring its subtree again under new proposals.
    const std::optional<Size> answered = answeredSize(width, height);
    if (!answered) pass.evaluation.statistics().sizesComputed++;
    Size size;
    if (answered) {
        size = *answered;
    } else {
        const LayoutReadScope reads(this);
        size = computeSize(proposal, pass);
    }
    if (cacheCount_ < inlineCacheEntries) {
        noteLast(cacheCount_);
        cache_[cacheCount_++] = {width, height, size};
    } else {
        noteLast(inlineCacheEntries + extras().cacheSpill.size());
        extras().cacheSpill.push_back({width, height, size});
        // A window resized step by step proposes a new size each time: the answers of a clean
        // element pile up. Past a few it measures afresh in a later pass, with what depends on
        // it (dropping them alone would leave its ancestors with answers it no longer gives).
        constexpr std::size_t keptAnswers = 16;
        if (extras_->cacheSpill.size() == keptAnswers && window()) window()->answersPiledUp.push_back(this);
    }
    return size;
}

ProposedSize Element::placedProposal() const {
    const std::size_t spilled = extrasOrNone().cacheSpill.size();
    const auto entryAt = [&](std::size_t index) -> const CacheEntry& {
        return index < inlineCacheEntries ? cache_[index] : extras_->cacheSpill[index - inlineCacheEntries];
    };
    const auto isAt = [&](std::size_t index) {
        return index < cacheCount_ || (index >= inlineCacheEntries && index - inlineCacheEntries < spilled);
    };
    // An answer derived from another (a size proposed back to the view that answered it)
    // stands for the proposal that gave it.
    const auto isOwnAnswer = [&](const CacheEntry& entry) {
        return entry.size == frame_.size && !(entry.width == entry.size.width && entry.height == entry.size.height);
    };
    const auto proposalOf = [](const CacheEntry& entry) {
        auto axis = [](double length) { return length == length ? std::optional(length) : std::nullopt; };
        return ProposedSize{axis(entry.width), axis(entry.height)};
    };
    if (lastAnswer_ != noAnswer && isAt(lastAnswer_) && isOwnAnswer(entryAt(lastAnswer_)))
        return proposalOf(entryAt(lastAnswer_));
    for (std::size_t i = spilled; i-- > 0;)
        if (isOwnAnswer(extras_->cacheSpill[i])) return proposalOf(extras_->cacheSpill[i]);
    for (std::size_t i = cacheCount_; i-- > 0;)
        if (isOwnAnswer(cache_[i])) return proposalOf(cache_[i]);
    return ProposedSize::fixed(frame_.size);
}

std::optional<Size> Element::answeredSize(double width, double height) const {
    const Size proposed{width, height};
    for (std::uint8_t i = 0; i < cacheCount_; ++i)
        if (cache_[i].size == proposed) return proposed;
    if (extras_)
        for (const CacheEntry& entry : extras_->cacheSpill)
            if (entry.size == proposed) return proposed;
    return std::nullopt;
}

void Element::place(const Rect& newFrame, LayoutPass& pass) {
    enterPass(pass);
    const LayoutReadScope reads(this);
    const Rect previous = frame_;
    const bool isMoved = placedPass_ != 0 && newFrame != previous;
    if (isMoved) animateFrameChange(*this, previous, newFrame, pass.evaluation);
    placedPass_ = pass.id;
    const bool isPlacedAgain = !isReusingLayout_ || needsPlacement_ || newFrame.size != previous.size;
    if (isMoved || isPlacedAgain) noteDrawingChanged();
    if (isReusingLayout_ && !needsPlacement_ && newFrame.size == previous.size) {
        if (!isMoved) return;
        // A subtree that animates its frames moves through every element's own placement.
        if (!mayAnimateFrame(*this, pass.evaluation)) {
            moveBy(newFrame.x() - previous.x(), newFrame.y() - previous.y(), pass);
            return;
        }
    }
    frame_ = newFrame;
    needsPlacement_ = false;
    settleChildren();
    placeChildren(pass);
    notePositionDependents();
}

void Element::placeAgainWhatFollowsPosition() {
    if (!hasPositionDependents_) return;
    for (Element* subview : childSubviews()) {
        if (subview->dependsOnPosition()) subview->setNeedsPlacement();
        subview->placeAgainWhatFollowsPosition();
    }
}

void Element::notePositionDependents() {
    hasPositionDependents_ = std::any_of(childSubviews().begin(), childSubviews().end(), [](const Element* subview) {
        return subview->dependsOnPosition() || subview->hasPositionDependents_;
    });
}

void Element::moveBy(double dx, double dy, LayoutPass& pass) {
    noteDrawingChanged();
    frame_ = frame_.offsetBy(dx, dy);
    placedPass_ = pass.id;
    if (hasPositionDependents_) {
        settleChildren();
        for (Element* subview : childSubviews()) subview->moveBy(dx, dy, pass);
        return;
    }
    givenX_ += dx;
    givenY_ += dy;
    hasChildrenBehind_ = true;
    if (window()) window()->hasOwedMoves = true;
}

void Element::catchUp(Element& child) {
    const double dx = givenX_ - child.takenX_, dy = givenY_ - child.takenY_;
    child.takenX_ = givenX_;
    child.takenY_ = givenY_;
    if (dx == 0 && dy == 0) return;
    child.noteDrawingChanged();
    child.frame_ = child.frame_.offsetBy(dx, dy);
    child.givenX_ += dx;
    child.givenY_ += dy;
    child.hasChildrenBehind_ = true;
}

void Element::catchUpAllChildren() {
    if (!hasChildrenBehind_) return;
    hasChildrenBehind_ = false;
    // Every child is current: the count starts again from zero, so sums do not grow for ever.
    auto catchUpFully = [this](const std::vector<std::unique_ptr<Element>>& list) {
        for (auto& child : list)
            if (child) {
                catchUp(*child);
                child->takenX_ = child->takenY_ = 0;
            }
    };
    catchUpFully(children_);
    if (extras_) catchUpFully(extras_->removing);
    givenX_ = givenY_ = 0;
}

void Element::attach(Element& newParent) {
    parent_ = &newParent;
    window_ = newParent.window_;
    takenX_ = newParent.givenX_;
    takenY_ = newParent.givenY_;
    for (Element* ancestor = parent(); ancestor; ancestor = ancestor->parent()) ancestor->focusables_ += focusables_;
}

void Element::settleChildren() {
    // No element of the window owes its subviews a move: nothing to walk.
    if (window() && !window()->hasOwedMoves) return;
    catchUpAllChildren();
    // Transparent elements have no frame of their own: what stands for them is current at once.
    for (auto& child : children())
        if (child && child->isTransparent()) child->settleChildren();
}

void Element::settleForDrawing(const RenderContext& context) {
    catchUpAllChildren();
    for (auto& child : children())
        if (child && child->isTransparent() && !child->drawnInOrder(context)) child->settleForDrawing(context);
}

void Element::settleAncestors() {
    std::vector<Element*> path;
    for (Element* e = this; e->parent(); e = e->parent()) path.push_back(e);
    for (auto it = path.rbegin(); it != path.rend(); ++it) (*it)->parent()->catchUp(**it);
}

Size Element::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    return measureSubviews(childSubviews(), proposal, pass);
}

void Element::placeChildren(LayoutPass& pass) { placeSubviews(*this, childSubviews(), pass); }

std::optional<double> Element::explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    return std::nullopt;
}

double Element::guide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    const bool isBaseline =
        &key == &VerticalAlignment::firstTextBaseline.key() || &key == &VerticalAlignment::lastTextBaseline.key();
    if (isBaseline) isBaselineAsked_ = true;
    if (isBaseline || pass.window.hasAlignmentGuides) {
        const LayoutReadScope reads(this);
        if (auto value = explicitGuide(key, size, pass)) return *value;
    }
    ViewDimensions dimensions{size.width, size.height, this};
    return key.defaultValue(dimensions);
}

// --- Rendering and accessibility ----------------------------------------------------------------

void Element::noteDrawingChanged() {
    if (!window()) return;
    const std::uint64_t next = window()->renderCount + 1;
    // An ancestor already marked was marked with all of its own.
    for (Element* e = this; e && e->drawingChangesIn_ < next; e = e->parent()) e->drawingChangesIn_ = next;
}

void Element::render(RenderContext& context) {
    if (context.copyPrevious(*this)) return;
    const std::size_t record = context.beginRecord(*this);
    context.window.statistics.elementsDrawn++;
    const std::uint64_t requests = window() ? window()->frameRequests : 0;
    renderAnew(context);
    context.endRecord(record);
    // What asked for a later frame (an animation, a transition) draws anew then.
    if (window() && window()->frameRequests != requests) noteDrawingChanged();
}

void Element::renderAnew(RenderContext& context) {
    const LayoutReadScope reads(this);
    if (!drawnInOrder(context)) settleForDrawing(context);
    isPresentedApart_ = false;
    if (!tracks().empty()) {
        extras_->presentedFrame =
            Rect(presentedValue(frameX, frame_.x(), context.now), presentedValue(frameY, frame_.y(), context.now),
                 presentedValue(frameWidth, frame_.width(), context.now),
                 presentedValue(frameHeight, frame_.height(), context.now));
        isPresentedApart_ = true;
        if (pruneTracks(context.now)) context.window.requestFrameAt(context.now + std::chrono::milliseconds(16));
    }
    if (transition()) {
        renderWithTransition(*this, context);
        return;
    }
    draw(context);
}

void Element::draw(RenderContext& context) { renderChildren(context); }

void Element::renderChildren(RenderContext& context) {
    if (const std::optional<Axis> axis = drawnInOrder(context)) {
        renderVisibleChildren(context, *axis);
        return;
    }
    for (auto& child : children()) {
        if (!child) continue;
        catchUp(*child);
        if (context.visibleArea && !child->mayDrawIn(*context.visibleArea)) {
            if (child->focusables_ > 0) child->noteFocusables(context);
            continue;
        }
        child->render(context);
    }
    for (auto& leaving : removing())
        if (leaving) catchUp(*leaving);
    renderRemoving(*this, context);
}

namespace {

// Below this many children, looking at each costs no more than finding those in view.
constexpr std::size_t fewChildren = 32;

// A frame reached through moves and the same frame laid out afresh may differ by rounding: a
// view meets the visible area only by more than that, so that both draw the same views.
constexpr double drawingTolerance = 1e-6;

bool meets(const Rect& frame, const Rect& area) {
    return frame.minX() < area.maxX() - drawingTolerance && area.minX() + drawingTolerance < frame.maxX() &&
           frame.minY() < area.maxY() - drawingTolerance && area.minY() + drawingTolerance < frame.maxY();
}

// Elements that only group others and draw nothing of their own.
bool isGrouping(const Element& element) {
    return dynamic_cast<const ComponentElement*>(&element) || dynamic_cast<const ModifierBodyElement*>(&element) ||
           dynamic_cast<const GroupElement*>(&element) || dynamic_cast<const ForEachElement*>(&element);
}

}  // namespace

std::optional<Axis> Element::orderedAxis() const {
    const Element* container = this;
    while (isGrouping(*container)) {
        container = container->parent();
        if (!container) return std::nullopt;
    }
    const auto* stack = dynamic_cast<const StackElement*>(container);
    return stack ? stack->orderedAxis() : std::nullopt;
}

std::optional<Axis> Element::drawnInOrder(const RenderContext& context) const {
    if (children().size() < fewChildren || !context.visibleArea || focusables_ > 0 || !removing().empty())
        return std::nullopt;
    if (!window() || window()->elementsInMotion > 0) return std::nullopt;
    return orderedAxis();
}

void Element::renderVisibleChildren(RenderContext& context, Axis axis) {
    const Rect& area = *context.visibleArea;
    const bool isVertical = axis == Axis::vertical;
    struct Span {
        double start, end;
    };
    const auto spanOf = [&](std::size_t index) -> std::optional<Span> {
        const Element* child = children()[index].get();
        if (!child) return std::nullopt;
        const std::optional<Rect> extent = child->extentMovedBy(givenX_ - child->takenX_, givenY_ - child->takenY_);
        if (!extent) return std::nullopt;
        return isVertical ? Span{extent->minY(), extent->maxY()} : Span{extent->minX(), extent->maxX()};
    };
    const std::size_t count = children().size();
    // The first child with an extent at or after `index` (before `end`), if any.
    const auto spanFrom = [&](std::size_t index, std::size_t end) -> std::optional<std::pair<std::size_t, Span>> {
        for (; index < end; ++index)
            if (const auto span = spanOf(index)) return std::pair{index, *span};
        return std::nullopt;
    };
    std::optional<Span> first, last;
    if (const auto found = spanFrom(0, count)) first = found->second;
    for (std::size_t index = count; index-- > 0 && !last;) last = spanOf(index);
    if (!first || !last) return;
    // Stacks laid out right to left place their subviews backwards: the order is read from
    // the ends, and positions counted from the far end.
    const double sign = last->start >= first->start ? 1 : -1;
    const auto along = [&](Span span) { return sign > 0 ? span : Span{-span.end, -span.start}; };
    const Span view = along(isVertical ? Span{area.minY(), area.maxY()} : Span{area.minX(), area.maxX()});
    // The first child that does not end before the visible area starts.
    std::size_t low = 0, high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const auto found = spanFrom(middle, high);
        if (!found) {
            high = middle;
        } else if (along(found->second).end <= view.start + drawingTolerance) {
            low = found->first + 1;
        } else {
            high = middle;
        }
    }
    for (std::size_t index = low; index < count; ++index) {
        const auto span = spanOf(index);
        if (!span) continue;
        if (along(*span).start >= view.end - drawingTolerance) break;
        Element& child = *children()[index];
        catchUp(child);
        if (child.mayDrawIn(area)) child.render(context);
    }
}

bool Element::mayDrawIn(const Rect& area) const { return mayDrawIn(area, 0, 0); }

bool Element::mayDrawIn(const Rect& area, double dx, double dy) const {
    if (isInMotion()) return true;
    if (!isTransparent()) return meets(frame_.offsetBy(dx, dy), area);
    for (const auto& child : children())
        if (child && child->mayDrawIn(area, dx + givenX_ - child->takenX_, dy + givenY_ - child->takenY_)) return true;
    return false;
}

void Element::noteFocusables(RenderContext& context) {
    for (auto& child : children())
        if (child && child->focusables_ > 0) child->noteFocusables(context);
}

void Element::animate(std::uint8_t slot, double from, double to, const Animation& animation, fnd::Instant now) {
    for (auto& track : extras().tracks) {
        if (track.slot != slot) continue;
        track = {slot, from, to, now, animation};
        return;
    }
    const bool wasInMotion = isInMotion();
    extras_->tracks.push_back({slot, from, to, now, animation});
    noteMotion(wasInMotion);
}

double Element::presentedValue(std::uint8_t slot, double target, fnd::Instant now) const {
    for (const auto& track : tracks()) {
        if (track.slot != slot) continue;
        const double elapsed = std::chrono::duration<double>(now - track.start).count();
        if (track.animation.isFinished(elapsed)) return target;
        // The track runs toward its own end; a target changed without animation jumps.
        if (track.to != target) return target;
        return track.from + (track.to - track.from) * track.animation.progress(elapsed);
    }
    return target;
}

bool Element::pruneTracks(fnd::Instant now) {
    if (!extras_) return false;
    const bool wasInMotion = isInMotion();
    std::erase_if(extras_->tracks, [&](const AnimationTrack& track) {
        return track.animation.isFinished(std::chrono::duration<double>(now - track.start).count());
    });
    noteMotion(wasInMotion);
    return !extras_->tracks.empty();
}

void Element::buildAccessibility(AccessibilityBuilder& builder) { buildChildrenAccessibility(builder); }

void Element::buildChildrenAccessibility(AccessibilityBuilder& builder) {
    for (auto& child : children())
        if (child) child->buildAccessibility(builder);
}

// --- Inspection ---------------------------------------------------------------------------------

std::string Element::dumpName() const { return node() ? node()->type().name() : "element"; }

Rect Element::effectiveFrame() const {
    if (!isTransparent()) return frame_;
    return extentMovedBy(0, 0).value_or(Rect());
}

std::optional<Rect> Element::extentMovedBy(double dx, double dy) const {
    if (!isTransparent()) return frame_.offsetBy(dx, dy);
    std::optional<Rect> united;
    for (const auto& child : children()) {
        if (!child) continue;
        const std::optional<Rect> extent =
            child->extentMovedBy(dx + givenX_ - child->takenX_, dy + givenY_ - child->takenY_);
        if (extent) united = united ? united->united(*extent) : *extent;
    }
    return united;
}

Element* Element::layoutParent() const {
    Element* ancestor = parent();
    while (ancestor && ancestor->isTransparent()) ancestor = ancestor->parent();
    return ancestor;
}

// --- Wrapper ------------------------------------------------------------------------------------

void WrapperElement::updateContent(Evaluation& evaluation, const View& contentView) {
    reconcileOnlyChild(contentView, environment(), evaluation);
}

Size WrapperElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    return measureSubviews(childSubviews(), proposal, pass);
}

void WrapperElement::placeChildren(LayoutPass& pass) { placeSubviews(*this, childSubviews(), pass); }

std::optional<double> WrapperElement::explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    const auto& subviews = childSubviews();
    if (subviews.size() != 1) return std::nullopt;
    return subviews.front()->explicitGuide(key, size, pass);
}

}  // namespace ui::detail
