#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadComponents/PelyxProgressStyle.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// What a PelyxProgress shows beside its drawing, given at construction.
struct PelyxProgressOptions {
    // Whether the value text (the percentage, or the step and the count) is shown.
    bool showsValue = true;
    // Shows a cancel button that runs it, when given.
    std::function<void()> onCancel;
};

// How far a task has come, as a thin bar (`linear`), a small circle beside its caption
// (`circular`), a large ring with the percentage inside (`ring`) or a row of segments
// (`steps`). Determinate (a fraction in 0...1) or indeterminate (a moving bar or arc, still
// under Reduce Motion); with an optional label, a value text (the percentage, or the step and
// the count) and a cancel button.
//
//   PelyxProgress::determinate("Uploading sample.pdf", 42, 100)
//   PelyxProgress::indeterminate(std::nullopt, PelyxProgressStyle::circular)
//   PelyxProgress::stepped("Setting up", 2, 4)
//   PelyxProgress::determinate("Uploading", 42, 100, PelyxProgressStyle::linear, {.onCancel = cancel})
//
// Label keys are looked up in the application's texts. The indicator is one accessibility
// element that updates frequently, labelled with the label (else the kit's "Loading" text)
// and valued with the percentage (a step progress too), or "Loading" when indeterminate.
class PelyxProgress : public ui::Component<PelyxProgress> {
public:
    struct Steps {
        int step = 0;
        int count = 1;
        bool operator==(const Steps&) const = default;
    };

    // `value` of `total` (PelyxProgressMath::fraction: unusable input gives an empty bar).
    static PelyxProgress determinate(std::optional<std::string> labelKey, double value, double total,
                                     PelyxProgressStyle style = PelyxProgressStyle::linear,
                                     const PelyxProgressOptions& options = {});
    // A task under way without a known end; shows no value text.
    static PelyxProgress indeterminate(std::optional<std::string> labelKey = std::nullopt,
                                       PelyxProgressStyle style = PelyxProgressStyle::linear,
                                       std::function<void()> onCancel = {});
    // Step `step` of `count` in the `steps` drawing: the count is at least 1 and the step
    // within 0...count; the value text shows both.
    static PelyxProgress stepped(std::optional<std::string> labelKey, int step, int count,
                                 const PelyxProgressOptions& options = {});

    // A ready label and an optional fraction (absent: indeterminate).
    PelyxProgress(std::optional<ui::Text> label, std::optional<double> fraction,
                  PelyxProgressStyle style = PelyxProgressStyle::linear, const PelyxProgressOptions& options = {});

    const std::optional<ui::Text>& label() const { return label_; }
    // Within 0...1; absent when indeterminate.
    std::optional<double> fraction() const { return fraction_; }
    PelyxProgressStyle style() const { return style_; }
    bool showsPercent() const { return showsPercent_; }
    const std::optional<Steps>& steps() const { return steps_; }

    ui::View body(ui::Context& cx) const;

private:
    std::optional<ui::Text> label_;
    std::optional<double> fraction_;
    PelyxProgressStyle style_;
    bool showsPercent_;
    std::optional<Steps> steps_;
    std::function<void()> onCancel_;
};
