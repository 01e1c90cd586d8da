#include "Platform/UI/internal/WindowState.h"

#include <algorithm>
#include <utility>

#include "Platform/Foundation/MainActor.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/KeyboardInput.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/FocusRingColors.h"
#include "Platform/UI/TextEngine.h"
#include "Platform/UI/WindowServices.h"
#include "Platform/UI/internal/Invalidation.h"
#include "Platform/UI/internal/PointerInput.h"
#include "Platform/UI/internal/RootElement.h"
#include "Platform/UI/internal/ScrollViewElement.h"

namespace ui::detail {

std::vector<WindowState*>& liveWindows() {
    static std::vector<WindowState*> windows;
    return windows;
}

// --- Root ---------------------------------------------------------------------------------

const TypeTag& RootNode::type() const { return typeTag<RootElement>; }

std::unique_ptr<Element> RootNode::makeElement() const { return std::make_unique<RootElement>(); }

void RootElement::update(Evaluation& evaluation) { reconcileOnlyChild(window()->rootView, environment(), evaluation); }

Size RootElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    return proposal.replacingUnspecified();
}

// --- Window -------------------------------------------------------------------------------

WindowState::WindowState(View root, std::shared_ptr<TextEngine> engine, WindowServices& services)
    : rootView(std::move(root)), textEngine(std::move(engine)), services(services) {
    if (!textEngine) textEngine = std::make_shared<FixedMetricsTextEngine>();
    auto& platform = rootEnvironment.mutablePlatform();
    WindowServices* windowServices = &services;
    platform.dismiss = DismissAction{[windowServices] { windowServices->closeWindow(); }};
    platform.openURL = OpenURLAction{[windowServices](const std::string& url) { return windowServices->openURL(url); }};
    pointer = std::make_unique<PointerInput>(*this);
    keyboard = std::make_unique<KeyboardInput>(*this);
    fnd::Observable::setChangeHandler(&invalidateAllWindows);
    installPropertyObservation();
    liveWindows().push_back(this);
}

WindowState::~WindowState() {
    auto& windows = liveWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    // Elements call forget() as they go; nothing must be tracked by then.
    presentations.clear();
    focused = nullptr;
    root.reset();
}

void WindowState::forget(Element& element) {
    if (focused == &element) focused = nullptr;
    for (std::vector<RenderRecord>* records : {&renderRecords, renderingRecords_})
        if (records && element.recordIndex_ < records->size() && (*records)[element.recordIndex_].element == &element)
            (*records)[element.recordIndex_].element = nullptr;
    elementNodes_.erase(&element);
    std::erase(layoutsInPlace, &element);
    std::erase(answersPiledUp, &element);
    forgetReads(element);
    if (layoutBoundary == &element) layoutBoundary = nullptr;
    std::erase_if(presentations, [&](PresentationElement* p) { return static_cast<Element*>(p) == &element; });
    if (pointer) pointer->forget(element);
    focusOrder.erase(std::remove(focusOrder.begin(), focusOrder.end(), &element), focusOrder.end());
}

fnd::Instant WindowState::now() const { return fnd::MainActor::shared().now(); }

void WindowState::requestFrame() {
    if (frameRequestHandler && !isUpdating_) frameRequestHandler();
}

void WindowState::setNeedsEvaluation(bool full) {
    const bool wasNeeded = needsFrame();
    if (full) mayCopyDrawing_ = false;
    needsEvaluation_ = true;
    needsFullEvaluation_ = needsFullEvaluation_ || full;
    if (!wasNeeded) requestFrame();
}

void WindowState::setNeedsLayout() {
    const bool wasNeeded = needsFrame();
    mayCopyDrawing_ = false;
    needsLayout_ = true;
    if (!wasNeeded) requestFrame();
}

void WindowState::setNeedsRender() {
    mayCopyDrawing_ = false;
    setNeedsAnimationFrame();
}

void WindowState::setNeedsAnimationFrame() {
    const bool wasNeeded = needsFrame();
    needsRender_ = true;
    if (!wasNeeded) requestFrame();
}

void WindowState::noteTransaction(const Transaction& transaction) {
    if (!transaction.animation && !transaction.disablesAnimations) return;
    if (!pendingTransaction_) pendingTransaction_ = Transaction();
    if (transaction.animation) pendingTransaction_->animation = transaction.animation;
    pendingTransaction_->disablesAnimations = pendingTransaction_->disablesAnimations || transaction.disablesAnimations;
}

fnd::Instant WindowState::frameTickBy(fnd::Instant now, fnd::Instant deadline) {
    constexpr std::int64_t beat = 1'000'000'000 / 60;  // nanoseconds
    // Timers count whole milliseconds and may fire a little early: a tick a millisecond past
    // the deadline is taken, and one that close after now is the tick that just fired.
    constexpr fnd::Duration leeway = std::chrono::milliseconds(1);
    constexpr fnd::Duration justFired = std::chrono::milliseconds(2);
    const std::int64_t last = std::chrono::duration_cast<fnd::Duration>((deadline + leeway).time_since_epoch()).count();
    const fnd::Instant tick{fnd::Duration(last - ((last % beat) + beat) % beat)};
    return tick > now + justFired ? tick : deadline;
}

void WindowState::requestFrameAt(fnd::Instant instant) {
    ++frameRequests;
    instant = frameTickBy(now(), instant);
    if (nextDeadline_ && *nextDeadline_ <= instant) return;
    nextDeadline_ = instant;
    auto delay = instant - now();
    if (delay < fnd::Duration::zero()) delay = fnd::Duration::zero();
    fnd::MainActor::shared().postAfter(std::chrono::duration_cast<fnd::Duration>(delay), [this, instant] {
        // The window may have gone; only live windows are touched.
        auto& windows = liveWindows();
        if (std::find(windows.begin(), windows.end(), this) == windows.end()) return;
        if (nextDeadline_ && *nextDeadline_ <= instant) nextDeadline_.reset();
        // What asked for this frame was marked as it asked: the rest may be copied.
        setNeedsAnimationFrame();
    });
}

std::optional<fnd::Instant> WindowState::nextFrameDeadline() const { return nextDeadline_; }

namespace {
// The path from the root to `element` as the places of its ancestors among their siblings;
// none when it is not in the tree.
std::optional<std::vector<std::size_t>> placeInTree(const Element* element, const Element* root) {
    std::vector<std::size_t> places;
    for (; element != root; element = element->parent()) {
        const Element* parent = element->parent();
        if (!parent) return std::nullopt;
        const auto& siblings = parent->children();
        const auto found =
            std::find_if(siblings.begin(), siblings.end(),
                         [element](const std::unique_ptr<Element>& child) { return child.get() == element; });
        if (found == siblings.end()) return std::nullopt;
        places.push_back(std::size_t(found - siblings.begin()));
    }
    std::reverse(places.begin(), places.end());
    return places;
}
}  // namespace

std::vector<Element*> WindowState::inTreeOrder(const std::vector<Element*>& elements) const {
    std::vector<std::pair<std::vector<std::size_t>, Element*>> placed;
    for (Element* element : elements)
        if (auto place = placeInTree(element, root.get())) placed.emplace_back(std::move(*place), element);
    // A parent's path is a prefix of its children's: it sorts first, as a walk visits it.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Element*> ordered;
    ordered.reserve(placed.size());
    for (auto& entry : placed) ordered.push_back(entry.second);
    return ordered;
}

void WindowState::evaluate(Evaluation& evaluation) {
    if (!root) {
        ++commandInputsGeneration;
        root = std::make_unique<RootElement>();
        root->node_ = std::make_shared<RootNode>();
        root->window_ = this;
        root->environment_ = rootEnvironment;
        const ObservationScope reads(root.get());
        root->update(evaluation);
        root->isNew_ = false;
        return;
    }
    const bool isEnvironmentChanged = !root->environment().isIdentical(rootEnvironment);
    root->environment_ = rootEnvironment;
    if (evaluation.isFullUpdate || isEnvironmentChanged) ++commandInputsGeneration;
    if (evaluation.isFullUpdate || isEnvironmentChanged || root->isDirty_) {
        root->isDirty_ = false;
        root->hasDirtyDescendant_ = false;
        const ObservationScope reads(root.get());
        root->update(evaluation);
    } else if (root->hasDirtyDescendant_) {
        root->hasDirtyDescendant_ = false;
        root->refreshDirtyDescendants(evaluation);
    }
}

void WindowState::layoutInPlace(Evaluation& evaluation) {
    if (layoutsInPlace.empty()) return;
    LayoutPass pass(*this, evaluation, *textEngine, ++layoutPassCount);
    // Laying out may note more (rows a lazy stack realizes): those are laid out too.
    while (!layoutsInPlace.empty()) {
        Element* element = layoutsInPlace.back();
        layoutsInPlace.pop_back();
        if (element->relayoutInPlace(pass)) continue;
        // Its size changed: its ancestors lay out again with the window, which finds what it
        // measured in place still current.
        if (element->parent()) element->parent()->setNeedsLayout();
    }
    // As after a window's pass: marks made before the next pass are not taken for this one's.
    ++layoutPassCount;
}

void WindowState::layout(Evaluation& evaluation) {
    isLayingOut = true;
    layoutInPlace(evaluation);
    LayoutPass pass(*this, evaluation, *textEngine, ++layoutPassCount);
    statistics.layoutPasses++;
    root->measure(ProposedSize::fixed(size), pass);
    root->place(Rect({0, 0}, size), pass);
    for (PresentationElement* presentation : std::vector<PresentationElement*>(presentations))
        presentation->layoutLayer(pass);
    // Scrolling to a view needs its frame: done after layout, then laid out again.
    auto requests = std::move(scrollRequests);
    scrollRequests.clear();
    if (!requests.empty()) settleMoves();
    bool didScroll = false;
    for (auto& weak : requests)
        if (auto request = weak.lock()) didScroll = applyScrollRequests(*request) || didScroll;
    if (didScroll) {
        LayoutPass again(*this, evaluation, *textEngine, ++layoutPassCount);
        root->measure(ProposedSize::fixed(size), again);
        root->place(Rect({0, 0}, size), again);
        for (PresentationElement* presentation : std::vector<PresentationElement*>(presentations))
            presentation->layoutLayer(again);
    }
    // Elements a pass makes (rows a lazy stack realizes) are marked while it runs, with the number
    // of the pass after it, and the pass may clear their ancestors afterwards: a mark made before
    // the next pass must not take them for marks of its own update and stop short of the root.
    ++layoutPassCount;
    isLayingOut = false;
    for (Element* element : std::exchange(answersPiledUp, {})) element->setNeedsLayout();
    needsLayout_ = std::exchange(needsLayoutAgain_, false);
}

void WindowState::update() {
    if (isUpdating_) return;
    isUpdating_ = true;
    statistics = FrameStatistics{};
    for (int iteration = 0; iteration < 16 && (needsEvaluation_ || needsLayout_); ++iteration) {
        Transaction transaction = pendingTransaction_.value_or(Transaction{});
        pendingTransaction_.reset();
        Evaluation evaluation(*this, transaction, needsFullEvaluation_);
        currentEvaluation = &evaluation;
        const auto started = std::chrono::steady_clock::now();
        if (needsEvaluation_ || !root) {
            needsEvaluation_ = false;
            needsFullEvaluation_ = false;
            evaluate(evaluation);
        }
        const auto evaluated = std::chrono::steady_clock::now();
        needsLayout_ = false;
        layout(evaluation);
        statistics.evaluationSeconds += std::chrono::duration<double>(evaluated - started).count();
        statistics.layoutSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - evaluated).count();
        keyboard->applyFocusBindings(evaluation);
        currentEvaluation = nullptr;
        evaluation.runQueuedActions();
        needsRender_ = true;
    }
    if (needsRender_) {
        needsRender_ = false;
        const auto started = std::chrono::steady_clock::now();
        render();
        statistics.renderSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    isUpdating_ = false;
}

void WindowState::render() {
    // Drawn into the storage of the list two renders old, which nothing reads any more: an
    // animation's frames then allocate no new list each.
    DisplayList list = std::move(previousDisplayList);
    list.operations.clear();
    list.operations.reserve(displayList.operations.size());
    const RenderOutput previous =
        mayCopyDrawing_ ? RenderOutput{&displayList, &hitLeaves, &focusOrder, &renderRecords} : RenderOutput{};
    RenderContext context(*this, list, *textEngine, now(), ++renderCount, previous);
    mayCopyDrawing_ = true;
    renderingRecords_ = &context.records;
    context.records.reserve(renderRecords.size());
    context.hitLeaves.reserve(hitLeaves.size());
    if (root) root->render(context);
    for (PresentationElement* presentation : presentations) presentation->renderLayer(context);
    if (focused) {
        // The focused view may lie outside what was drawn (scrolled away) yet show its ring.
        focused->settleAncestors();
        focused->settleChildren();
        keyboard->renderFocusRing(context);
    }
    previousDisplayList = std::move(displayList);
    displayList = std::move(list);
    ++displayListGeneration;
    hitLeaves = std::move(context.hitLeaves);
    focusOrder = std::move(context.focusOrder);
    renderRecords = std::move(context.records);
    renderingRecords_ = nullptr;
    accessibility_.reset();
    accessibilityActions_.clear();
    elementNodes_.clear();
    pointer->refreshHover();
}

void WindowState::settleMoves() {
    if (!hasOwedMoves) return;
    hasOwedMoves = false;
    // Parents come before their children: one pass reaches every element.
    forEachElement([](Element& element) { element.settleChildrenOnly(); });
}

const AccessibilityTree& WindowState::accessibilityTree() {
    if (!accessibility_) {
        settleMoves();
        AccessibilityBuilder builder(*this);
        accessibility_ = builder.build();
        accessibilityActions_ = builder.takeActions();
        elementNodes_ = std::move(builder.elementNodes);
    }
    return *accessibility_;
}

const AccessibilityActions* WindowState::accessibilityActions(std::uint64_t elementId) const {
    auto found = accessibilityActions_.find(elementId);
    return found == accessibilityActions_.end() ? nullptr : &found->second;
}

Element* WindowState::elementOfNode(std::uint64_t elementId) const {
    // The innermost element associated with the node.
    Element* result = nullptr;
    for (const auto& entry : elementNodes_) {
        if (entry.second != elementId) continue;
        Element* candidate = const_cast<Element*>(entry.first);
        bool isInside = result == nullptr;
        for (const Element* e = candidate->parent(); e && !isInside; e = e->parent()) isInside = e == result;
        if (isInside) result = candidate;
    }
    return result;
}

std::uint64_t WindowState::nodeOfElement(const Element& element) {
    accessibilityTree();
    auto found = elementNodes_.find(&element);
    return found == elementNodes_.end() ? 0 : found->second;
}

void WindowState::setFocus(Element* element, bool fromKeyboard) {
    const bool wasRingHidden = hidesFocusRing;
    hidesFocusRing = false;
    if (focused == element) {
        isFocusFromKeyboard = fromKeyboard;
        if (wasRingHidden && fromKeyboard) setNeedsEvaluation(false);  // draw the ring the keyboard asked for
        return;
    }
    Element* previous = focused;
    focused = element;
    ++commandInputsGeneration;
    isFocusFromKeyboard = fromKeyboard;
    // Both views evaluate again: what they see as IsFocusedKey changed.
    if (previous) previous->markDirty();
    if (element) element->markDirty();
    keyboard->focusDidChange(previous, element);
    // The keyboard reaches views a scroll view hides; a person must see where it went, ring and all.
    if (element && fromKeyboard) {
        constexpr double ringReach = FocusRingColors::inset + FocusRingColors::haloWidth / 2;
        scrollIntoView(*element, ringReach);
    }
    setNeedsEvaluation(false);
}

Element* WindowState::focusableAncestor(Element* element) {
    for (Element* candidate = element; candidate; candidate = candidate->parent())
        if (KeyboardInput::isFocusable(*candidate)) return candidate;
    return nullptr;
}

Element* WindowState::focusTarget(Element* element) const {
    if (Element* ancestor = focusableAncestor(element)) return ancestor;
    for (Element* candidate : focusOrder)
        for (Element* e = candidate; e && element; e = e->parent())
            if (e == element) return candidate;
    return nullptr;
}

}  // namespace ui::detail
