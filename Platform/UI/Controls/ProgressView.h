#pragma once

// ui::ProgressView: how far a task has come (determinate) or that it is under way
// (indeterminate), as a bar or a ring.
//
//   ui::ProgressView()                                  // a spinning ring
//   ui::ProgressView("Importing", done, total)          // a bar with its label above
//   ui::ProgressView(0.4).progressViewStyle(ui::CircularProgressViewStyle{})
//   struct PelyxRingStyle : ui::ProgressViewStyle { ui::View makeBody(ui::Context&, const ui::ProgressViewStyleConfiguration&) const override; };
//
// The fraction is `value / total` kept within 0...1 (0 when the total is not positive); no
// value means indeterminate. The automatic style is a bar when determinate and a spinner
// when not. Indeterminate drawings move on the window's animation clock (a still drawing
// under Reduce Motion). It is one accessibility element: role progress indicator, its label's
// text, the percentage as value.

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/View.h"

namespace ui {

class Context;

struct ProgressViewStyleConfiguration {
    std::optional<double> fractionCompleted;  // 0...1; nullopt: indeterminate
    View label;
    View currentValueLabel;
};

class ProgressViewStyle {
public:
    virtual ~ProgressViewStyle() = default;
    virtual View makeBody(Context& cx, const ProgressViewStyleConfiguration& configuration) const = 0;
};

// A capsule track filled with the tint, the label above and the current value label below.
struct LinearProgressViewStyle : ProgressViewStyle {
    View makeBody(Context& cx, const ProgressViewStyleConfiguration& configuration) const override;
};

// A ring filled clockwise from the top with the tint, or a spinning arc when indeterminate.
struct CircularProgressViewStyle : ProgressViewStyle {
    View makeBody(Context& cx, const ProgressViewStyleConfiguration& configuration) const override;
};

class ProgressView : public View {
public:
    // Indeterminate.
    ProgressView();
    explicit ProgressView(std::string title);
    // Determinate when `value` is given.
    ProgressView(std::optional<double> value, double total = 1);
    ProgressView(std::string title, std::optional<double> value, double total = 1);
    ProgressView(View label, std::optional<double> value, double total = 1, View currentValueLabel = View());
};

View applyProgressViewStyle(const View& content, std::shared_ptr<const ProgressViewStyle> style);
template <class Style>
requires std::derived_from<Style, ProgressViewStyle> View applyProgressViewStyle(const View& content, Style style) {
    return applyProgressViewStyle(
        content, std::shared_ptr<const ProgressViewStyle>(std::make_shared<const Style>(std::move(style))));
}

}  // namespace ui
