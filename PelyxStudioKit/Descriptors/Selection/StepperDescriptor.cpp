/*
 * Describes the stepper: its inspector fields, variants, live preview and snippet. Preview and
 * snippet both cut the value down to the upper bound, since the two fields can be set
 * independently of each other. The preview then keeps its own count, seeded from the cut value,
 * until its identity changes; the snippet writes the cut value as a constant.
 */
#include <algorithm>
#include <cstdint>

#include "DODivadForms/PelyxStepper.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/Selection/SelectionDescriptors.h"
#include "PelyxStudioKit/Descriptors/Selection/internal/SelectionSamples.h"
#include "PelyxStudioKit/Descriptors/Selection/internal/SelectionScenes.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Text.h"

namespace stepper_descriptor {
namespace {

const TextKey title{"title", StudioKey("Title"), {.default_ = "Guests", .maxLength = 60}};
const NumberKey value{"value", StudioKey("Value"), {.lower = 0, .upper = 100, .step = 1, .default_ = 2}};
// Starts at 1, so the range from 0 to the bound has at least two values.
const NumberKey upper{"upper", StudioKey("Upper bound"), {.lower = 1, .upper = 100, .step = 1, .default_ = 10}};
const NumberKey step{"step", StudioKey("Step"), {.lower = 1, .upper = 10, .step = 1, .default_ = 1}};
const ToggleKey disabled{"disabled", StudioKey("Disabled")};

// The count stepped in the preview stays until "Value" or "Upper bound" changes.
ui::View stepperPreview(const InspectorValues& values) {
    const auto bound = static_cast<std::int64_t>(values[upper]);
    // The value field goes up to 100 whatever the bound is: value 40 with bound 10 starts at 10.
    // Both sides are cast because std::min takes two arguments of one type.
    const auto start = std::min(bound, static_cast<std::int64_t>(values[value]));
    const ui::View hero = BoundPreview<std::int64_t>{
        .initial = start, .content = [values, bound](ui::Binding<std::int64_t> binding) {
            // The step is read here but is not part of the identity below, so changing it keeps
            // the current count. The identity uses the value as entered, not as cut: with bound
            // 10, going from 40 to 50 changes 40-10 to 50-10 and starts again at 10, though the
            // starting count is the same.
            return ui::View(PelyxStepper(ui::Text::localized(values[title]), std::move(binding), 0, bound,
                                         static_cast<std::int64_t>(values[step])))
                .disabled(values[disabled]);
        }}.id(SwiftLiteral::number(values[value]) + "-" + std::to_string(bound));
    return InScene{.component = hero, .scene = stepperScene};
}

std::string stepperSnippet(const InspectorValues& values) {
    const double bound = values[upper];
    std::optional<std::string> stepArgument;
    // A step of 1 is left out of the call. The exact comparison is sound because the field moves
    // in whole steps from 1, and doubles hold such numbers exactly.
    if (values[step] != 1) stepArgument = "step: " + SwiftLiteral::number(values[step]);
    // Uses the same minimum as the preview, so value 40 with bound 10 gives value: .constant(10)
    // and in: 0...10.
    return SelectionSamples::selectionCall(
        "PelyxStepper",
        {SwiftLiteral::string(values[title]),
         "value: .constant(" + SwiftLiteral::number(std::min(bound, values[value])) + ")",
         "in: 0..." + SwiftLiteral::number(bound), stepArgument},
        "", values[disabled]);
}

ComponentDescriptor stepperDescriptor() {
    // The bound variant relies on the default upper bound: its value of 10 equals it, so changing
    // that default means changing the variant. The step variant starts at 15, a multiple of its
    // step of 5 and within its bound of 60.
    return ComponentDescriptor({
        .id = "pelyx-stepper",
        .fields = {title, value, upper, step, disabled},
        .variants =
            {
                {.id = "step",
                 .title = StudioKey("Step of 5"),
                 .values = {title("Minutes"), value(15), upper(60), step(5)}},
                {.id = "bound", .title = StudioKey("At the upper bound"), .values = {value(10)}},
                {.id = "disabled", .title = StudioKey("Disabled"), .values = {disabled(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = stepperPreview,
        .snippet = stepperSnippet,
    });
}

}  // namespace
}  // namespace stepper_descriptor

ComponentDescriptor SelectionDescriptors::stepper() { return stepper_descriptor::stepperDescriptor(); }
