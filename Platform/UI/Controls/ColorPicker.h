#pragma once

// ui::ColorPicker: a colour well beside its title; clicking it opens a picker in a popover: a
// saturation and brightness square, a hue strip, an opacity strip (when opacity is
// supported) and a hex field ("#RRGGBB", or "#RRGGBBAA" with opacity). Every change writes
// the binding with an sRGB colour; the well shows what the binding reads. A hex text that is
// not a colour is ignored. Without opacity support, picked colours are opaque.
//
//   ui::ColorPicker("Primary", primary, false)
//
// The well is a pop-up button labelled with the title, valued with the hex text; the square
// and strips are adjustable elements ("Saturation", "Brightness", "Hue", "Opacity").

#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/View.h"

namespace ui {

class ColorPicker : public View {
public:
    ColorPicker(std::string title, Binding<Color> selection, bool supportsOpacity = true);
};

namespace controls {
// "#RRGGBB" (or "#RRGGBBAA" with opacity) of sRGB components rounded to 0...255.
std::string hexText(const ResolvedColor& color, bool withOpacity);
// The colour of "#RGB", "#RRGGBB" or "#RRGGBBAA" (the "#" optional, any case), or nullopt.
std::optional<ResolvedColor> colorFromHex(const std::string& text);
}  // namespace controls

}  // namespace ui
