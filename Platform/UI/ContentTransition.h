#pragma once

// Content that changes in place with a transition of its own: a symbol replaced by another,
// a number counting to its new value. Each plays for a change made with an animation
// (`withAnimation`, an `.animation(_, value)` above it, an animated binding), timed by the
// animation it is given; a change made without one, as a drag or a key press makes, shows the
// new content at once, and so does every change when given none (as under Reduce Motion).
//
//   ui::replacingSymbol(isPlaying ? "pause.fill" : "play.fill", animation).font(glyphFont)
//   ui::numericText(price, [](double p) { return currency.format(p); }, animation)
//       .font(titleFont.monospacedDigit())

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/Animation.h"
#include "Platform/UI/View.h"

namespace ui {

// A system symbol. When `name` changes with an animation, the old glyph shrinks and fades out
// while the new one grows and fades in at the same place.
View replacingSymbol(const std::string& name, const std::optional<Animation>& animation);

// A number as text. When `value` changes with an animation, the text counts from the number
// shown at that moment to the new value, showing `format` of the numbers between, over the
// animation's course (a spring's overshoot is not shown: the count stops at the new value). A
// change during a count carries on from where the count was. Values that are not finite show
// at once.
View numericText(double value, std::function<std::string(double)> format, const std::optional<Animation>& animation);

}  // namespace ui
