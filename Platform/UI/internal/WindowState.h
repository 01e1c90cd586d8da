#pragma once

// The state behind a WindowRoot: the element tree, what needs redoing, the last frame's
// outputs (display list, hit leaves, focus order, accessibility), interaction state (focus,
// hover, press, pointer session) and the registries collected from the tree.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Commands.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/Element.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Transaction.h"
#include "Platform/UI/WindowRoot.h"

namespace ui {
class TextEngine;
class WindowServices;
}  // namespace ui

namespace ui::detail {

class Evaluation;
class PointerInput;
class KeyboardInput;
class PresentationElement;
struct ScrollRequests;

class WindowState {
public:
    WindowState(View root, std::shared_ptr<TextEngine> textEngine, WindowServices& services);
    ~WindowState();

    // --- Configuration ---
    View rootView;
    EnvironmentValues rootEnvironment;
    Size size{800, 600};
    bool isKeyWindow = true;
    std::shared_ptr<TextEngine> textEngine;
    WindowServices& services;

    // --- Invalidation ---
    // Something a body reads changed: re-evaluate (`full`: observed models, no skipping).
    void setNeedsEvaluation(bool full);
    void setNeedsLayout();
    // While laying out: something placed learnt that a size answered earlier in the pass no
    // longer holds (a lazy stack measuring the lines it built), and marked what depends on it;
    // the window lays out again before it draws.
    void setNeedsLayoutAgain() { needsLayoutAgain_ = true; }
    void setNeedsRender();
    bool needsFrame() const { return needsEvaluation_ || needsLayout_ || needsRender_; }
    std::optional<fnd::Instant> nextFrameDeadline() const;
    std::function<void()> frameRequestHandler;
    // The transaction of changes made since the last update (animations).
    void noteTransaction(const Transaction& transaction);

    // --- Frame pipeline ---
    void update();
    fnd::Instant now() const;
    const AccessibilityTree& accessibilityTree();
    // The actions of an accessibility node, and the element it stands for (after
    // accessibilityTree()).
    const AccessibilityActions* accessibilityActions(std::uint64_t elementId) const;
    Element* elementOfNode(std::uint64_t elementId) const;
    // The accessibility node an element ended up in (0: none).
    std::uint64_t nodeOfElement(const Element& element);
    DisplayList displayList;
    DisplayList previousDisplayList;
    std::uint64_t displayListGeneration = 0;
    std::vector<HitLeaf> hitLeaves;
    std::vector<Element*> focusOrder;
    // Where each element's drawing went in the last render, the renders so far, and the
    // frames asked for so far (elements that ask draw anew in the next render).
    std::vector<RenderRecord> renderRecords;
    std::uint64_t renderCount = 0;
    std::uint64_t frameRequests = 0;
    FrameStatistics statistics;
    Evaluation* currentEvaluation = nullptr;
    std::uint64_t layoutPassCount = 0;
    // Whether the window is laying out (see Element::setNeedsLayout).
    bool isLayingOut = false;

    // --- Tree ---
    std::unique_ptr<Element> root;
    // Presentation layers in the order they were presented.
    std::vector<PresentationElement*> presentations;
    // Whether any `.animation(_, value)` or `.transaction` modifier is in the tree (changes
    // may then animate without an animated transaction).
    bool hasAnimationModifiers = false;
    // Whether any `.alignmentGuide` is in the tree; without one, only text baselines differ
    // from the default guides, and layout skips asking for the others.
    bool hasAlignmentGuides = false;
    // Focus state bindings and focused-value publishers, as they were made (leaving views
    // included): frames read these few rather than walk the whole tree.
    std::vector<Element*> focusBindings;
    std::vector<Element*> focusedValuePublishers;
    // Grows whenever what commands read may have changed: the published values or the focus
    // moved, a state or an observed model changed, the root's environment or view changed.
    // Frames of animations and timelines leave it alone, so menus are not rebuilt for them.
    std::uint64_t commandInputsGeneration = 1;
    // Those of `elements` that are in the tree (not leaving), in tree order.
    std::vector<Element*> inTreeOrder(const std::vector<Element*>& elements) const;
    // While a view whose state changed updates, the nearest laid-out view around it: layout
    // marks made below it stop there, and it is noted in `layoutsInPlace`, to be laid out in
    // place before the window is (see Element::relayoutInPlace).
    Element* layoutBoundary = nullptr;
    std::vector<Element*> layoutsInPlace;
    // Elements whose answers from earlier passes piled up (see Element::measure): after the
    // layout, they and their ancestors are marked to measure afresh in the next one.
    std::vector<Element*> answersPiledUp;
    // Scroll requests of ScrollViewReaders, carried out after the next layout.
    std::vector<std::weak_ptr<ScrollRequests>> scrollRequests;
    // Called by elements as they are destroyed.
    void forget(Element& element);
    // Whether some laid-out content was moved without its subviews being told (see
    // Element::moveBy); settleMoves() tells them all, for readers of any element's frame.
    bool hasOwedMoves = false;
    void settleMoves();
    // How many elements are in motion (Element::isInMotion): while any is, drawing looks at
    // every child of a container rather than only at those in view, as a moving child may
    // show where its frame does not.
    std::size_t elementsInMotion = 0;

    // --- Interaction ---
    Element* focused = nullptr;
    bool isFocusFromKeyboard = false;
    // Focus a click or a layer appearing gave shows no ring until the focus moves again.
    bool hidesFocusRing = false;
    void setFocus(Element* element, bool fromKeyboard);
    std::unique_ptr<PointerInput> pointer;
    std::unique_ptr<KeyboardInput> keyboard;

    // Elements with deadlines (timelines, animations): ask for a frame at the earliest.
    void requestFrameAt(fnd::Instant instant);
    // When a frame wanted by `deadline` is asked for: the last tick of a 60 Hz beat shared by
    // every window before `deadline` and clearly after `now` (the deadline itself when none
    // falls between). Animations and timelines that started apart then fall due together and
    // share frames, rather than each drawing its own.
    static fnd::Instant frameTickBy(fnd::Instant now, fnd::Instant deadline);

    // The nearest focusable element at or above `element`.
    static Element* focusableAncestor(Element* element);
    // Where focusing `element` puts the focus: its focusable ancestor, else (a container, or a
    // control that draws a focusable part) the first focusable view inside it.
    Element* focusTarget(Element* element) const;

    // All elements in tree order (including presentation layers), for registries.
    template <class Visit>
    void forEachElement(Visit&& visit) {
        if (root) visitTree(*root, visit);
    }

private:
    template <class Visit>
    static void visitTree(Element& element, Visit& visit) {
        visit(element);
        for (auto& child : element.children())
            if (child) visitTree(*child, visit);
    }
    void evaluate(Evaluation& evaluation);
    void layout(Evaluation& evaluation);
    void layoutInPlace(Evaluation& evaluation);
    void render();
    void requestFrame();
    // A frame for what asked for one at a time (animations): unlike setNeedsRender, the
    // render may copy what did not change.
    void setNeedsAnimationFrame();

    bool needsEvaluation_ = true;
    bool needsFullEvaluation_ = true;
    bool needsLayout_ = true;
    bool needsLayoutAgain_ = false;
    bool needsRender_ = true;
    bool isUpdating_ = false;
    // Whether the next render may copy what did not change from the last one: only changes
    // the elements themselves note (updates, layout, animations) happened since.
    bool mayCopyDrawing_ = false;
    // The records of the render under way.
    std::vector<RenderRecord>* renderingRecords_ = nullptr;
    std::optional<Transaction> pendingTransaction_;
    std::optional<AccessibilityTree> accessibility_;
    std::unordered_map<std::uint64_t, AccessibilityActions> accessibilityActions_;
    std::unordered_map<const Element*, std::uint64_t> elementNodes_;
    std::optional<fnd::Instant> deadline_;
    std::optional<fnd::Instant> nextDeadline_;
};

// Every live window (observable changes re-evaluate all of them).
std::vector<WindowState*>& liveWindows();

}  // namespace ui::detail
