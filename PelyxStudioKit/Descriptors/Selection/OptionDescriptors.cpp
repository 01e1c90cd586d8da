/*
 * Describes the picker and the segmented control for the studio: the inspector's fields, some
 * variants, a live preview and a code snippet. For either control, preview and snippet take the
 * inspector's values through the same options helper, so both show the same options and the same
 * starting choice. The preview hands that choice to a BoundPreview, which holds the live selection
 * from then on; an identity made from the choice and the option count decides when it starts
 * afresh. The snippet has no state and writes the choice as a constant binding.
 */
#include <algorithm>

#include "DODivadForms/PelyxPicker.h"
#include "DODivadForms/PelyxSegmentedControl.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/Selection/SelectionDescriptors.h"
#include "PelyxStudioKit/Descriptors/Selection/internal/SelectionSamples.h"
#include "PelyxStudioKit/Descriptors/Selection/internal/SelectionScenes.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Text.h"

namespace option_descriptors {
namespace {

using SelectionSamples::Options;
using SelectionSamples::sampleOptions;
using SelectionSamples::selectionCall;
using SelectionSamples::stringArrayLiteral;
using SwiftLiteral::string;

// Serves both as the field's default and as the value at which the snippet leaves the argument
// out. The snippet is right only while the control's own default is the same number.
constexpr int defaultMaximumSegments = 5;

namespace picker {
const TextKey title{"title", StudioKey("Title"), {.default_ = "Plan", .maxLength = 60}};
// The quoted id of an option also ends up in the snippet as the name of the Swift case, so it has
// to match that name. The C++ case is inline_ because inline is a keyword.
const ChoiceKey<PelyxPickerPresentation> presentation{
    "presentation",
    StudioKey("Presentation"),
    {{PelyxPickerPresentation::menu, "menu", StudioKey("Menu")},
     {PelyxPickerPresentation::wheel, "wheel", StudioKey("Wheel")},
     {PelyxPickerPresentation::inline_, "inline", StudioKey("Inline")}}};
const NumberKey count{"count", StudioKey("Options"), {.lower = 2, .upper = 6, .step = 1, .default_ = 4}};
// Counts from 1, and its range does not depend on the option count: the inspector can ask for
// option 6 while only 2 are shown. Both numbers therefore go to sampleOptions together.
const NumberKey selected{"selected", StudioKey("Selected option"), {.lower = 1, .upper = 6, .step = 1, .default_ = 1}};
const ToggleKey symbols{"symbols", StudioKey("Option symbols")};
const ToggleKey disabled{"disabled", StudioKey("Disabled")};
}  // namespace picker

namespace segmented {
const TextKey title{"title", StudioKey("Title"), {.default_ = "Period", .maxLength = 60}};
const NumberKey count{"count", StudioKey("Options"), {.lower = 2, .upper = 7, .step = 1, .default_ = 4}};
const NumberKey selected{"selected", StudioKey("Selected option"), {.lower = 1, .upper = 7, .step = 1, .default_ = 2}};
const NumberKey maximum{
    "maximum", StudioKey("Maximum segments"), {.lower = 2, .upper = 7, .step = 1, .default_ = defaultMaximumSegments}};
const ToggleKey disabled{"disabled", StudioKey("Disabled")};
}  // namespace segmented

Options planOptions(const InspectorValues& values) {
    return sampleOptions(SelectionSamples::plans(), values[picker::count], values[picker::selected]);
}

Options periodOptions(const InspectorValues& values) {
    return sampleOptions(SelectionSamples::periods(), values[segmented::count], values[segmented::selected]);
}

// The plan picked in the preview stays until the inspector's selected plan or the number of
// plans changes.
std::string selectionIdentity(const Options& options) {
    // A new identity makes the framework drop the preview's state and seed it again. Going from
    // four to five options changes the ending from -4 to -5, while a new title or presentation
    // leaves the identity, and with it the user's choice, alone.
    return options.selected + "-" + std::to_string(options.shown.size());
}

// --- pelyx-picker -------------------------------------------------------------------------------

ui::View pickerControl(ui::Binding<std::string> selection, const std::vector<std::string>& plans,
                       const InspectorValues& values) {
    const ui::Text title = ui::Text::localized(values[picker::title]);
    const PelyxPickerPresentation presentation = values[picker::presentation];
    // The binding is moved in either branch, but only one of them runs. Without symbols the
    // shorter constructor will do; with them the picker needs two closures, one giving the plan's
    // text and one building its label with the symbol.
    if (!values[picker::symbols]) return PelyxPicker<std::string>(title, std::move(selection), plans, presentation);
    return PelyxPicker<std::string>(
        title, std::move(selection), plans, presentation, [](const std::string& plan) { return plan; },
        [](const std::string& plan) { return ui::View(ui::Label(plan, SelectionSamples::planSymbol(plan))); });
}

ui::View pickerPreview(const InspectorValues& values) {
    const Options options = planOptions(values);
    const bool isMenu = values[picker::presentation] == PelyxPickerPresentation::menu;
    // The disabled state is applied outside the view that carries the identity and takes no part
    // in it, so switching it keeps the picked plan.
    const ui::View hero =
        ui::View(BoundPreview<std::string>{.initial = options.selected,
                                           .content =
                                               [values, plans = options.shown](ui::Binding<std::string> selection) {
                                                   // values and plans are copies held by the closure;
                                                   // only the binding comes from the BoundPreview.
                                                   return pickerControl(std::move(selection), plans, values);
                                               }}
                     .id(selectionIdentity(options)))
            .disabled(values[picker::disabled]);
    // The scene is built around the bound control and gets the inspector's title, not the
    // selection. A scene that has to follow the selection must be built inside the bound content,
    // as the segmented control's is.
    return InScene{.component = hero,
                   .scene = [isMenu, title = std::string(values[picker::title])](const ui::View& shown) {
                       return pickerScene(isMenu, title, shown);
                   }};
}

std::string pickerSnippet(const InspectorValues& values) {
    const Options options = planOptions(values);
    const PelyxPickerPresentation presentation = values[picker::presentation];
    // Stays empty for the menu presentation, which the snippet treats as the default and does not
    // spell out.
    std::optional<std::string> presentationArgument;
    if (presentation != PelyxPickerPresentation::menu)
        presentationArgument =
            "presentation: " + SwiftLiteral::enumCase(picker::presentation.optionID(presentation), "menu");
    std::string closure;
    if (values[picker::symbols]) {
        std::string entries;
        for (const std::string& plan : options.shown)
            entries += (entries.empty() ? "" : ", ") + string(plan) + ": " + string(SelectionSamples::planSymbol(plan));
        closure = " { plan in\n    Label(plan, systemImage: [" + entries + "][plan] ?? \"circle\")\n}";
    }
    // The arguments are listed in the order in which they appear in the call; Swift does not
    // accept labelled arguments in another order.
    return selectionCall("PelyxPicker",
                         {string(values[picker::title]), "selection: .constant(" + string(options.selected) + ")",
                          "options: " + stringArrayLiteral(options.shown), presentationArgument},
                         closure, values[picker::disabled]);
}

// --- pelyx-segmented-control --------------------------------------------------------------------

int maximumSegments(const InspectorValues& values) { return static_cast<int>(values[segmented::maximum]); }

// The state holds the picked period outside the scene, so the ridership summary follows it.
ui::View segmentedControlPreview(const InspectorValues& values) {
    const Options options = periodOptions(values);
    return BoundPreview<std::string>{
        .initial = options.selected,
        .content =
            [values, periods = options.shown](ui::Binding<std::string> selection) {
                // Read before the binding is moved into the control below; afterwards it could no
                // longer be asked for its value.
                const std::string current = selection.get();
                const auto found = std::find(periods.begin(), periods.end(), current);
                // The scene wants a position counted from 0, so picking the third period gives 2.
                // A selection that is not among the shown periods falls back to the first.
                const int index = found == periods.end() ? 0 : static_cast<int>(found - periods.begin());
                const ui::View control =
                    ui::View(PelyxSegmentedControl<std::string>(ui::Text::localized(values[segmented::title]),
                                                                std::move(selection), periods, maximumSegments(values)))
                        .disabled(values[segmented::disabled]);
                // InScene is created within the bound content, so a new pick builds the scene
                // again with the new index and period.
                return ui::View(InScene{.component = control, .scene = [index, current](const ui::View& hero) {
                                            return segmentedScene(index, current, hero,
                                                                  SelectionSamples::ridershipTotals(),
                                                                  SelectionSamples::ridershipChanges());
                                        }});
            }}
        .id(selectionIdentity(options));
}

std::string segmentedControlSnippet(const InspectorValues& values) {
    const Options options = periodOptions(values);
    const int maximum = maximumSegments(values);
    std::optional<std::string> maximumArgument;
    // With the maximum at 5 no argument is written; at 3 the call gets maximumSegments: 3.
    if (maximum != defaultMaximumSegments) maximumArgument = "maximumSegments: " + std::to_string(maximum);
    // The closure is passed whatever the values are: the options are strings, and { $0 } uses each
    // one as its own label.
    return selectionCall("PelyxSegmentedControl",
                         {string(values[segmented::title]), "selection: .constant(" + string(options.selected) + ")",
                          "options: " + stringArrayLiteral(options.shown), maximumArgument},
                         " { $0 }", values[segmented::disabled]);
}

ComponentDescriptor pickerDescriptor() {
    using namespace picker;
    // Calling a key with a value gives a variant its setting, and a variant names just the
    // settings that make its point. The wheel asks for six options, the top of the count's range,
    // with the third one selected.
    return ComponentDescriptor({
        .id = "pelyx-picker",
        .fields = {title, presentation, count, selected, symbols, disabled},
        .variants =
            {
                {.id = "inline",
                 .title = StudioKey("Inline"),
                 .values = {presentation(PelyxPickerPresentation::inline_), count(3)}},
                {.id = "wheel",
                 .title = StudioKey("Wheel"),
                 .values = {presentation(PelyxPickerPresentation::wheel), count(6), selected(3)}},
                {.id = "symbols", .title = StudioKey("Option symbols"), .values = {symbols(true)}},
                {.id = "disabled", .title = StudioKey("Disabled"), .values = {disabled(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = pickerPreview,
        .snippet = pickerSnippet,
    });
}

ComponentDescriptor segmentedControlDescriptor() {
    using namespace segmented;
    // The menu variant works through the numbers: its 7 options exceed the default maximum of 5,
    // which the variant leaves alone. Raising that default to 7 would take away the fallback its
    // title promises.
    return ComponentDescriptor({
        .id = "pelyx-segmented-control",
        .fields = {title, count, selected, maximum, disabled},
        .variants =
            {
                {.id = "two", .title = StudioKey("Two options"), .values = {count(2), selected(1)}},
                {.id = "menu", .title = StudioKey("Menu fallback"), .values = {count(7), selected(5)}},
                {.id = "disabled", .title = StudioKey("Disabled"), .values = {disabled(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = segmentedControlPreview,
        .snippet = segmentedControlSnippet,
    });
}

}  // namespace
}  // namespace option_descriptors

namespace SelectionDescriptors {

// The function doing the work is local to this source file; this one gives it the name declared in
// the header, whose address builders() hands out.
ComponentDescriptor picker() { return option_descriptors::pickerDescriptor(); }

ComponentDescriptor segmentedControl() { return option_descriptors::segmentedControlDescriptor(); }

}  // namespace SelectionDescriptors
