#pragma once

// Animation of changes: which animation applies to an element's change (the transaction of
// the evaluation, or an `.animation(_, value)` / `.transaction` modifier above it), frame
// changes turned into tracks, and insertion and removal transitions.

#include <memory>
#include <optional>

#include "Platform/UI/Animation.h"
#include "Platform/UI/Geometry.h"

namespace ui::detail {

class Element;
class Evaluation;
class RenderContext;

// The animation for changes of `element` in `evaluation`, if any.
std::optional<Animation> effectiveAnimation(const Element& element, const Evaluation& evaluation);

// Starts frame tracks when a placed element moves or resizes under an animation.
void animateFrameChange(Element& element, const Rect& from, const Rect& to, const Evaluation& evaluation);
// Whether a change of `element`'s frame in this evaluation would animate.
bool mayAnimateFrame(const Element& element, const Evaluation& evaluation);

// Starts the insertion transition of a new element under an animation.
void beginInsertion(Element& element, const Evaluation& evaluation);
// Keeps a removed element drawn by its parent while its removal transition runs (or
// destroys it at once).
void keepWhileLeaving(std::unique_ptr<Element> element, const Evaluation& evaluation);

// Draws an element with its transition's effects at the current progress.
void renderWithTransition(Element& element, RenderContext& context);
// Draws the removed children of `element` still leaving, dropping those that have left.
void renderRemoving(Element& element, RenderContext& context);

// Animates a custom slot of `element` when its target value changes (true when a track
// started); the presented value is then read with Element::presentedValue.
bool animateValue(Element& element, std::uint8_t slot, double from, double to, const Evaluation& evaluation);

}  // namespace ui::detail
