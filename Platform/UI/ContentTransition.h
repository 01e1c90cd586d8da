#pragma once

// Content that changes in place with a transition of its own: a symbol replaced by another,
// a number counting to its new value. Each runs on every change with the animation it is
// given, whether or not the change itself was animated; given none (as under Reduce Motion),
// the new content shows at once.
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

// A system symbol. When `name` changes, the old glyph shrinks and fades out while the new one
// grows and fades in at the same place.
View replacingSymbol(const std::string& name, const std::optional<Animation>& animation);

// A number as text. When `value` changes, the text counts from the number shown at that moment
// to the new value, showing `format` of the numbers between, over the animation's course (a
// spring's overshoot is not shown: the count stops at the new value). A change during a count
// carries on from where the count was. Values that are not finite show at once.
View numericText(double value, std::function<std::string(double)> format, const std::optional<Animation>& animation);

}  // namespace ui
