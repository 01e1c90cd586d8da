#pragma once

#include <optional>
#include <string>

#include "Platform/UI/Animation.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/View.h"

namespace pelyx_ai {

// The face of the AI components' round buttons: a symbol in the system font at `symbolSize`
// points, centred in a circle `side` points across. With a `replacement` animation, a change of
// symbol replaces the old glyph by the new one (ui::replacingSymbol); the circle stays.
struct RoundSymbol {
    std::string systemImage;
    double symbolSize = 13;
    ui::FontWeight weight = ui::FontWeight::semibold;
    ui::Color symbolColor;
    double side = 30;
    ui::Color circleColor;
    std::optional<ui::Animation> replacement;
};

ui::View roundSymbol(const RoundSymbol& symbol);

}  // namespace pelyx_ai
