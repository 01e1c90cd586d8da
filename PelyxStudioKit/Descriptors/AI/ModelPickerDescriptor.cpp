/*
 * Describes the model picker for the inspector. shownModels filters and cuts the sample list, and
 * selected turns the chosen option into an optional id; preview and snippet both build on these
 * two. The preview translates the models and holds the selection in a binding, so a choice made
 * there stays within it. The snippet takes its capability and availability text ready-made from
 * the sample models and writes a constant selection.
 */
#include "DODivadAI/PelyxModelPicker.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/AI/AISampleContent.h"
#include "PelyxStudioKit/Descriptors/AI/internal/AIPreviewHosts.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace model_picker_descriptor {
namespace {

using SwiftLiteral::string;
using Selection = std::optional<std::string>;

// Stands for an empty selection among the string options, so no sample model may use it as its id.
constexpr const char* noSelection = "none";

// "None", then the sample models that can be chosen, by id, titled with their names.
std::vector<ChoiceOption<std::string>> selectionOptions() {
    std::vector<ChoiceOption<std::string>> options{{noSelection, noSelection, StudioKey("None")}};
    for (const AIDescriptors::SampleModel& model : AIDescriptors::sampleModels()) {
        // Unavailable models are not offered here even while the list shows them. With the current
        // samples the options are none, sample-nano, sample-large and sample-code.
        if (model.info.availability.isSelectable()) options.push_back({model.info.id, model.info.id, model.info.name});
    }
    return options;
}

const TextKey title{"title", StudioKey("Title"), {.default_ = "", .maxLength = 40}};
// The options are computed while this file's statics are initialised. sampleModels builds its list
// on the first call, so that list is ready whatever order the files are initialised in.
const ChoiceKey<std::string> selection{"selection", StudioKey("Selected model"), selectionOptions(),
                                       std::string("sample-nano")};
const ChoiceKey<PelyxModelPickerStyle> style{"style",
                                             StudioKey("Style"),
                                             {{PelyxModelPickerStyle::list, "list", StudioKey("List")},
                                              {PelyxModelPickerStyle::menu, "menu", StudioKey("Menu")}}};
const NumberKey count{"count", StudioKey("Models"), {.lower = 0, .upper = 5, .step = 1, .default_ = 4}};
const ToggleKey unavailable{"unavailable", StudioKey("Include unavailable models"), true};

// Filtering comes before cutting, so the count applies to the models that remain. With a count of
// 3 and unavailable models excluded, the result is Nano, Large and Code; cutting first would keep
// Vision only to drop it, leaving two.
std::vector<AIDescriptors::SampleModel> shownModels(const InspectorValues& values) {
    std::vector<AIDescriptors::SampleModel> kept;
    for (const AIDescriptors::SampleModel& model : AIDescriptors::sampleModels()) {
        if (values[unavailable] || model.info.availability.isSelectable()) kept.push_back(model);
    }
    return firstSampleItems(kept, values[count]);
}

// The count and the filter play no part here, and the id is not looked up in shownModels. The
// empty variant therefore sets the selection to none itself.
Selection selected(const InspectorValues& values) {
    const std::string chosen = values[selection];
    return chosen == noSelection ? std::nullopt : Selection(chosen);
}

ui::View modelPickerPreview(const InspectorValues& values) {
    std::vector<PelyxModelInfo> models;
    for (const AIDescriptors::SampleModel& model : shownModels(values))
        models.push_back(AIDescriptors::shownModel(model.info));
    const std::string heading = values[title];
    // An empty title means no heading, so the key is nullopt instead of a key with empty text.
    const std::optional<ui::LocalizedStringKey> key =
        heading.empty() ? std::nullopt : std::optional<ui::LocalizedStringKey>(ui::LocalizedStringKey{heading});
    // Copied out so that the content closure, which captures by value, needs no reference to the
    // inspector values when it runs.
    const PelyxModelPickerStyle form = values[style];
    return ui::View(AISampleLabelled{
                        .content = BoundPreview<Selection>{.initial = selected(values),
                                                           .content =
                                                               [=](ui::Binding<Selection> chosen) {
                                                                   return ui::View(PelyxModelPicker{.title = key,
                                                                                                    .models = models,
                                                                                                    .selection = chosen,
                                                                                                    .style = form});
                                                               }},
                    })
        .id(previewIdentity(values));
}

// Sample Nano becomes PelyxModelInfo(id: "sample-nano", name: "Sample Nano", provider: "On this
// device", availability: .local), with the capabilities left out.
std::string modelLine(const AIDescriptors::SampleModel& model) {
    std::string line = "    PelyxModelInfo(id: " + string(model.info.id) + ", name: " + string(model.info.name) +
                       ", provider: " + string(model.info.provider) + ",";
    // Text alone is the kit's default capability set.
    if (model.capabilities != "[.text]") line += " capabilities: " + model.capabilities + ",";
    return line + " availability: " + model.availability + "),";
}

std::string modelPickerSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments;
    // The title is written without a label and has to come first; an empty one is omitted, as in
    // the preview.
    if (const std::string heading = values[title]; !heading.empty()) arguments.push_back(string(heading));
    std::vector<std::string> lines;
    for (const AIDescriptors::SampleModel& model : shownModels(values)) lines.push_back(modelLine(model));
    // An empty list is written on one line, so no blank line appears between the brackets.
    arguments.push_back(lines.empty() ? "models: []" : "models: [\n" + SnippetText::joined(lines, "\n") + "\n]");
    const Selection chosen = selected(values);
    arguments.push_back("selection: .constant(" + (chosen ? string(*chosen) : std::string("nil")) + ")");
    // The style is written only when it differs from that of a default-constructed picker.
    if (auto form = SnippetText::caseArgument("style", values[style], PelyxModelPicker{}.style))
        arguments.push_back(*form);
    return "PelyxModelPicker(" + SnippetText::joined(arguments, ", ") + ")";
}

// The available variant leaves Nano, Large and Code in the list and selects Large, which passes
// the filter.
ComponentDescriptor modelPickerDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-model-picker",
        .fields = {title, selection, style, count, unavailable},
        .variants =
            {
                {.id = "menu",
                 .title = StudioKey("Menu"),
                 .values = {style(PelyxModelPickerStyle::menu), selection(std::string("sample-large"))}},
                {.id = "none",
                 .title = StudioKey("No selection"),
                 .values = {selection(std::string(noSelection)), title("Choose a sample model")}},
                {.id = "available",
                 .title = StudioKey("Available only"),
                 .values = {unavailable(false), selection(std::string("sample-large"))}},
                {.id = "empty",
                 .title = StudioKey("Empty list"),
                 .values = {count(0), selection(std::string(noSelection))}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = modelPickerPreview,
        .snippet = modelPickerSnippet,
    });
}

}  // namespace
}  // namespace model_picker_descriptor

ComponentDescriptor AIDescriptors::modelPicker() { return model_picker_descriptor::modelPickerDescriptor(); }
