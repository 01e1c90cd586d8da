/*
 * Describes the toggle and the slider: inspector fields, variants, live previews and snippets. The
 * previews seed a BoundPreview from the inspector and give it an identity made of the seeding
 * values alone, so edits to other fields reach the control without losing what the user has set.
 * The snippets are built from the same values and leave out arguments that would only repeat a
 * default. An empty text or a step of "0" means that the option is absent, in preview and snippet
 * alike.
 */
#include <algorithm>
#include <charconv>

#include "DODivadForms/PelyxSlider.h"
#include "DODivadForms/PelyxToggle.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/Selection/SelectionDescriptors.h"
#include "PelyxStudioKit/Descriptors/Selection/internal/SelectionSamples.h"
#include "PelyxStudioKit/Descriptors/Selection/internal/SelectionScenes.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Text.h"

namespace toggle_and_slider_descriptors {
namespace {

using SelectionSamples::selectionCall;
using SwiftLiteral::string;

// The argument is built by the caller before this test runs, even when it is then dropped. Callers
// therefore must pass an expression that is valid in both cases, as the slider's snippet does with
// value_or for its step.
std::optional<std::string> argumentIf(bool isPresent, std::string argument) {
    if (!isPresent) return std::nullopt;
    return argument;
}

namespace toggle {
const TextKey title{"title", StudioKey("Title"), {.default_ = "Notifications", .maxLength = 60}};
const TextKey description{
    "description", StudioKey("Description"), {.default_ = "Alerts for new messages", .maxLength = 120}};
const TextKey symbol{"symbol", StudioKey("Symbol"), {.default_ = "bell", .maxLength = 40}};
// The quoted ids double as Swift case names in the snippet and have to match them; switch_ carries
// its underscore because switch is a C++ keyword.
const ChoiceKey<PelyxToggleAppearance> appearance{
    "appearance",
    StudioKey("Appearance"),
    {{PelyxToggleAppearance::automatic, "automatic", StudioKey("Automatic")},
     {PelyxToggleAppearance::switch_, "switch", StudioKey("Switch")},
     {PelyxToggleAppearance::checkbox, "checkbox", StudioKey("Checkbox")}}};
const ToggleKey on{"on", StudioKey("On"), true};
const ToggleKey disabled{"disabled", StudioKey("Disabled")};
}  // namespace toggle

namespace slider {
const TextKey title{"title", StudioKey("Title"), {.default_ = "Volume", .maxLength = 60}};
const NumberKey value{"value", StudioKey("Value"), {.lower = 0, .upper = 100, .step = 1, .default_ = 40}};
const NumberKey upper{"upper", StudioKey("Upper bound"), {.lower = 10, .upper = 100, .step = 10, .default_ = 100}};
// The options are texts, not numbers, and sliderStep turns the chosen one into a number. A new
// option must therefore be plain digits with a point at most; "0" is kept for the continuous
// slider.
const ChoiceKey<std::string> step{
    "step",
    StudioKey("Step"),
    {{"0", "0", StudioKey("Continuous")}, {"1", "1", "1"}, {"5", "5", "5"}, {"10", "10", "10"}}};
const ToggleKey showsValue{"showsValue", StudioKey("Show value"), true};
const ToggleKey boundLabels{"boundLabels", StudioKey("Bound labels")};
const ToggleKey disabled{"disabled", StudioKey("Disabled")};
}  // namespace slider

// --- pelyx-toggle -------------------------------------------------------------------------------

// The switch flipped in the preview stays flipped until "On" changes in the inspector.
ui::View togglePreview(const InspectorValues& values) {
    // The switch position is the whole identity, so flipping "On" in the inspector resets the
    // preview, while editing the title, the symbol or the appearance does not.
    const bool isOn = values[toggle::on];
    const ui::View hero = BoundPreview<bool>{
        .initial = isOn, .content = [values](ui::Binding<bool> binding) {
            std::optional<ui::Text> description;
            // An emptied field gives no description at all instead of an empty one; the symbol
            // below is treated the same way. The "Title only" variant depends on this, as it
            // clears both texts.
            if (!values[toggle::description].empty()) description = ui::Text::localized(values[toggle::description]);
            std::optional<std::string> symbol;
            if (!values[toggle::symbol].empty()) symbol = values[toggle::symbol];
            return ui::View(PelyxToggle(ui::Text::localized(values[toggle::title]), std::move(binding),
                                        {.description = description,
                                         .systemImage = symbol,
                                         .appearance = values[toggle::appearance]}))
                .disabled(values[toggle::disabled]);
        }}.id(isOn);
    return InScene{.component = hero, .scene = toggleScene};
}

std::string toggleSnippet(const InspectorValues& values) {
    const PelyxToggleAppearance appearance = values[toggle::appearance];
    // The list order is the order of the arguments in the call, which Swift enforces for labelled
    // arguments; isOn belongs at the end here. With both texts empty and the automatic appearance,
    // only the title and isOn remain.
    return selectionCall(
        "PelyxToggle",
        {string(values[toggle::title]),
         argumentIf(!values[toggle::description].empty(), "description: " + string(values[toggle::description])),
         argumentIf(!values[toggle::symbol].empty(), "systemImage: " + string(values[toggle::symbol])),
         argumentIf(appearance != PelyxToggleAppearance::automatic,
                    "appearance: " + SwiftLiteral::enumCase(toggle::appearance.optionID(appearance), "automatic")),
         std::string("isOn: .constant(") + (values[toggle::on] ? "true" : "false") + ")"},
        "", values[toggle::disabled]);
}

// --- pelyx-slider -------------------------------------------------------------------------------

// The step option read as a number; none ("0", or not a positive number) for a continuous slider.
std::optional<double> sliderStep(const InspectorValues& values) {
    // The text needs a name because the parser works on pointers into it, and the end is compared
    // with them afterwards.
    const std::string& text = values[slider::step];
    double step = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
    // The whole text has to be a number: "10" gives 10, whereas "5x" stops before the x and gives
    // none. Writing !(step > 0) instead of step <= 0 also turns away "nan", which from_chars can
    // read and for which either comparison is false.
    if (error != std::errc() || end != text.data() + text.size() || !(step > 0)) return std::nullopt;
    return step;
}

// The value dragged in the preview stays until "Value" or "Upper bound" changes.
ui::View sliderPreview(const InspectorValues& values) {
    const double upper = values[slider::upper];
    const double value = values[slider::value];
    // The value can exceed the bound, as the two are separate fields: value 80 with bound 50
    // starts at 50. The identity is made from the entered numbers, here 80-50, so a change to
    // either seeds the slider again, even if the cut value stays the same.
    const ui::View hero = BoundPreview<double>{
        .initial = std::min(value, upper), .content = [values, upper](ui::Binding<double> binding) {
            // Worked out inside the content from the copied values. One optional drives both the
            // step and the ticks, so a continuous slider has no ticks.
            const std::optional<double> step = sliderStep(values);
            return ui::View(PelyxSlider(ui::Text::localized(values[slider::title]), std::move(binding), {0, upper},
                                        {.step = step,
                                         .showsValue = values[slider::showsValue],
                                         .showsBoundLabels = values[slider::boundLabels],
                                         .showsTicks = step.has_value()}))
                .disabled(values[slider::disabled]);
        }}.id(SwiftLiteral::number(value) + "-" + SwiftLiteral::number(upper));
    return InScene{.component = hero, .scene = sliderScene};
}

std::string sliderSnippet(const InspectorValues& values) {
    const double upper = values[slider::upper];
    const std::optional<double> step = sliderStep(values);
    // The two switches are written only when they differ from what the snippet takes as defaults:
    // the value shown, the bound labels hidden. The step and showsTicks: true appear together or
    // not at all, as in the preview. The default values give just the title, value: .constant(40)
    // and in: 0...100.
    return selectionCall("PelyxSlider",
                         {string(values[slider::title]),
                          "value: .constant(" + SwiftLiteral::number(std::min(upper, values[slider::value])) + ")",
                          "in: 0..." + SwiftLiteral::number(upper),
                          argumentIf(step.has_value(), "step: " + SwiftLiteral::number(step.value_or(0))),
                          argumentIf(!values[slider::showsValue], "showsValue: false"),
                          argumentIf(values[slider::boundLabels], "showsBoundLabels: true"),
                          argumentIf(step.has_value(), "showsTicks: true")},
                         "", values[slider::disabled]);
}

ComponentDescriptor toggleDescriptor() {
    using namespace toggle;
    // The checkbox variant clears the symbol as well, so that the box stands without an icon; its
    // description keeps the default text.
    return ComponentDescriptor({
        .id = "pelyx-toggle",
        .fields = {title, description, symbol, appearance, on, disabled},
        .variants =
            {
                {.id = "plain", .title = StudioKey("Title only"), .values = {description(""), symbol("")}},
                {.id = "checkbox",
                 .title = StudioKey("Checkbox"),
                 .values = {appearance(PelyxToggleAppearance::checkbox), symbol("")}},
                {.id = "off", .title = StudioKey("Off"), .values = {on(false)}},
                {.id = "disabled", .title = StudioKey("Disabled"), .values = {disabled(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = togglePreview,
        .snippet = toggleSnippet,
    });
}

ComponentDescriptor sliderDescriptor() {
    using namespace slider;
    // The stepped variant names its step by the option's text, "10", which must stay among the
    // choices of the step field. Its value of 60 is a multiple of that step and lies under the
    // default bound of 100, so it is not cut.
    return ComponentDescriptor({
        .id = "pelyx-slider",
        .fields = {title, value, upper, step, showsValue, boundLabels, disabled},
        .variants =
            {
                {.id = "stepped",
                 .title = StudioKey("Stepped"),
                 .values = {title("Brightness"), step(std::string("10")), boundLabels(true), value(60)}},
                {.id = "bare", .title = StudioKey("Without value"), .values = {showsValue(false)}},
                {.id = "disabled", .title = StudioKey("Disabled"), .values = {disabled(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = sliderPreview,
        .snippet = sliderSnippet,
    });
}

}  // namespace
}  // namespace toggle_and_slider_descriptors

namespace SelectionDescriptors {

// Like slider() below, gives a function local to this source file the name that the header
// declares and builders() refers to.
ComponentDescriptor toggle() { return toggle_and_slider_descriptors::toggleDescriptor(); }

ComponentDescriptor slider() { return toggle_and_slider_descriptors::sliderDescriptor(); }

}  // namespace SelectionDescriptors
