#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/ClosedRange.h"
#include "Platform/UI/Text.h"

// The options of PelyxSlider (designated initialisers at the call site).
struct PelyxSliderOptions {
    std::optional<double> step;
    bool showsValue = true;
    bool showsBoundLabels = false;
    bool showsTicks = false;
    std::function<void(bool)> onEditingChanged;
    // Absent: a number in the current locale with 0 to 2 fraction digits.
    std::function<std::string(double)> format;
};

// A titled slider for a number within closed bounds, optionally stepped, with the value
// read out beside the title (under it when narrow), optional tick marks under the track and
// optional bound labels under its ends.
//
//   PelyxSlider(ui::Text::localized("Volume"), volume, {0, 100}, {.step = 5, .showsTicks = true})
//
// Dragging (or the arrow keys, or the accessibility adjustment) moves the value on the step
// grid counted from the lower bound (PelyxSliderMath::snapped). `format` writes the value,
// the bounds and the spoken value; by default a number in the current locale with up to two
// decimals. Ticks mark each step for 1 to 20 steps, else the quarters, and light up to the
// current value, from the same end as the track's fill. `onEditingChanged` gets
// true when a drag starts and false when it ends. Disabled, the value and ticks are dimmed.
class PelyxSlider : public ui::Component<PelyxSlider> {
public:
    using Options = PelyxSliderOptions;

    PelyxSlider(ui::Text title, ui::Binding<double> value, ui::ClosedRange bounds, Options options = {});

    // The default format: a number in the current locale with 0 to 2 fraction digits.
    static std::string defaultFormat(double value);

    ui::View body(ui::Context& cx) const;

private:
    ui::Text title_;
    ui::Binding<double> value_;
    ui::ClosedRange bounds_;
    Options options_;
};
