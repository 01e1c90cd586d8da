/*
 * Builds one grouped form that shows the same picker in four settings, three of them over a fixed
 * list of sample models. The first two sections bind to the same "selection" state, so a choice
 * made in the list also changes the menu and the summary rows under it. The third section has a
 * state of its own, and the last gets a default-constructed picker with no models. Each call of
 * body looks the chosen id up again and makes the summary from what it finds.
 */
#include "DODivadExamples/PelyxModelPickerExample.h"

#include <vector>

#include "DODivadAI/PelyxModelCatalog.h"
#include "DODivadAI/PelyxModelInfo.h"
#include "DODivadAI/PelyxModelPicker.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/LabeledContent.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

// Stops the build here if the type no longer meets PelyxExample, rather than at some later use of
// it.
static_assert(PelyxExample<PelyxModelPickerExample>);

namespace {

using Caps = PelyxModelCapabilities;

const std::vector<PelyxModelInfo>& sampleModels() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers. Two of the models are unavailable, each with a reason text of its own.
    static const std::vector<PelyxModelInfo> models{
        {"sample-nano", "Sample Nano", "On this device (sample)", Caps::text, PelyxModelAvailability::local()},
        {"sample-vision", "Sample Vision", "On this device (sample)", Caps{Caps::text, Caps::vision},
         PelyxModelAvailability::unavailable("Not downloaded")},
        {"sample-large", "Sample Large", "Example Cloud (sample)",
         Caps{Caps::text, Caps::vision, Caps::tools, Caps::reasoning}, PelyxModelAvailability::remote()},
        {"sample-code", "Sample Code", "Example Cloud (sample)", Caps{Caps::text, Caps::tools, Caps::code},
         PelyxModelAvailability::remote()},
        {"sample-voice", "Sample Voice", "Example Cloud (sample)", Caps::audio,
         PelyxModelAvailability::unavailable("Sign-in required")},
    };
    return models;
}

ui::Text localized(const char* key) { return ui::Text(ui::LocalizedStringKey{key}); }

// Where the chosen model runs and, in the capability table's order, what it can do.
std::vector<ui::View> chosenModelRows(const PelyxModelInfo& model) {
    // Moved into the HStack below, so it must not be used after that.
    std::vector<ui::View> capabilities;
    for (const PelyxModelCapabilities::Descriptor& capability : model.capabilities.descriptors())
        capabilities.push_back(
            ui::View(ui::Label(ui::Text(capability.label()), ui::Image::system(std::string(capability.symbolName()))))
                .font(ui::Font::caption));
    return {
        ui::LabeledContent(localized("Runs").plainText(), PelyxModelCatalog::subtitle(model)),
        ui::HStack(ui::VerticalAlignment::center, std::nullopt, std::move(capabilities)),
    };
}

}  // namespace

// The start id has to match an id in sampleModels(), or the summary rows are missing at first. The
// other optional stays empty, which is what the "No selection yet" section starts from.
PelyxModelPickerExample::PelyxModelPickerExample() : selection_("sample-nano") {}

ui::View PelyxModelPickerExample::body(ui::Context& cx) const {
    const auto selection = cx.state("selection", selection_);
    const auto emptySelection = cx.state("emptySelection", emptySelection_);

    // The picker row goes in before the lookup, so the section has a row even when no model is
    // found.
    std::vector<ui::View> chosenRows{ui::LabeledContent(
        localized("Model"), PelyxModelPicker{.models = sampleModels(), .selection = selection.binding()})};
    // An empty lookup adds nothing. With "sample-nano" found, chosenModelRows gives two rows,
    // where it runs and what it can do, and the section ends up with three.
    if (const auto chosen = PelyxModelCatalog::model(selection.get(), sampleModels())) {
        for (ui::View& row : chosenModelRows(*chosen)) chosenRows.push_back(std::move(row));
    }

    return ui::Form(
               ui::Group({
                   ui::Section(localized("Sample data · fictitious models"), ui::Group(std::move(chosenRows))),
                   ui::Section(localized("As a list"), ui::View(PelyxModelPicker{.models = sampleModels(),
                                                                                 .selection = selection.binding(),
                                                                                 .style = PelyxModelPickerStyle::list})
                                                           // Edge to edge across the box, with room above the
                                                           // first provider's heading so the box does not cut it.
                                                           .listRowInsets(ui::EdgeInsets{.top = 8, .bottom = 8})),
                   ui::Section(localized("No selection yet"),
                               PelyxModelPicker{.title = ui::LocalizedStringKey{"Choose a sample model"},
                                                .models = sampleModels(),
                                                .selection = emptySelection.binding()}),
                   // Nothing to choose, so the selection can stay a constant.
                   ui::Section(localized("Empty list"), PelyxModelPicker{}),
               }))
        .formStyle(ui::FormStyle::grouped);
}
