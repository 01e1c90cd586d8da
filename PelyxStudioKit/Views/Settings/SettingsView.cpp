/*
 * Assembles the settings form from four section builders, each given just the shared objects it
 * reads or changes. Choices take effect through bindings straight into the language setting or the
 * model, so there is no draft to apply or cancel. The one exception is the playground reset, which
 * passes through a state flag shared by the button in the data section and the confirmation dialog
 * on the form.
 */
#include "PelyxStudioKit/Views/Settings/SettingsView.h"

#include "DODivadCore/PelyxKitInfo.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Bindings/StudioModelBindings.h"
#include "PelyxStudioKit/Views/Root/StudioLanguageSetting.h"
#include "Platform/Foundation/Url.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/LabeledContent.h"
#include "Platform/UI/Controls/Link.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Presentations/Alert.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

using Model = std::shared_ptr<StudioModel>;

// The binding holds the setting by shared pointer and reads it afresh, so the picker shows the
// stored choice and not the language in force. With "fr" given at launch, picking "en" stores "en"
// while the window stays French. The option values must match what the setting stores, with "" for
// the system.
ui::View languageSection(const std::shared_ptr<StudioLanguageSetting>& setting) {
    ui::Binding<std::string> language([setting] { return setting->language(); },
                                      [setting](const std::string& language) { setting->setLanguage(language); });
    // The language names are written in their own language, whatever the interface's.
    return ui::Section(ui::Text(StudioL10n::text("Language")),
                       ui::Picker(StudioL10n::text("Interface language"), language,
                                  std::vector<ui::PickerOption<std::string>>{
                                      {"", StudioL10n::text("System")}, {"en", "English"}, {"fr", "Français"}}));
}

// The three controls edit separate fields of one preview configuration: each member binding is
// derived from the same model binding, so changing one leaves the other two as they are.
ui::View previewsSection(const Model& model) {
    const auto preview = StudioModelBindings::preview(model);
    return ui::Section(
        ui::Text(StudioL10n::text("Previews")),
        ui::Group({ui::Picker(StudioL10n::text("Preview appearance"), preview.member(&PreviewConfiguration::appearance),
                              std::vector<ui::PickerOption<PelyxAppearance>>{
                                  {PelyxAppearance::system, StudioL10n::text("System")},
                                  {PelyxAppearance::light, StudioL10n::text("Light")},
                                  {PelyxAppearance::dark, StudioL10n::text("Dark")}}),
                   ui::Toggle(StudioL10n::text("Simulate Reduce Transparency"),
                              preview.member(&PreviewConfiguration::simulateReduceTransparency)),
                   ui::Toggle(StudioL10n::text("Simulate Reduce Motion"),
                              preview.member(&PreviewConfiguration::simulateReduceMotion))}),
        ui::Text(StudioL10n::text("Simulations change previews only. To test the real settings, use the Accessibility "
                                  "settings of the device.")));
}

// The counts are taken from the model while the section is built. The reset button only raises the
// flag; nothing is replaced until the dialog's own button is pressed.
ui::View dataSection(const Model& model, const ui::State<bool>& confirmsReset) {
    return ui::Section(ui::Text(StudioL10n::text("Data")),
                       ui::Group({ui::LabeledContent(StudioL10n::text("Custom themes"),
                                                     std::to_string(model->themes().customThemes().size())),
                                  ui::LabeledContent(StudioL10n::text("Favourites"),
                                                     std::to_string(model->favorites().componentIDs().size())),
                                  ui::Button(
                                      StudioL10n::text("Reset the playground"),
                                      [confirmsReset] { confirmsReset.set(true); }, ui::ButtonRole::destructive)}));
}

// The address is parsed before the link is made, so one that does not parse leaves no row instead
// of a link that leads nowhere.
ui::View linkIfValid(std::string title, std::string_view address) {
    return ui::when(fnd::Url::parse(address).ok(), [&] { return ui::Link(std::move(title), std::string(address)); });
}

// The component count is read from the window's catalogue, whereas version, licence and addresses
// are constants of the kit.
ui::View aboutSection(const Model& model) {
    return ui::Section(
        ui::Text(StudioL10n::text("About")),
        ui::Group(
            {ui::LabeledContent(StudioL10n::text("PelyxKit version"), std::string(PelyxKitInfo::version)),
             ui::LabeledContent(StudioL10n::text("Components"), std::to_string(model->catalog().descriptors().size())),
             ui::LabeledContent(StudioL10n::text("Licence"), std::string(PelyxKitInfo::license)),
             linkIfValid(StudioL10n::text("Website"), PelyxKitInfo::documentationURL),
             linkIfValid(StudioL10n::text("Source code"), PelyxKitInfo::repositoryURL)}));
}

}  // namespace

ui::View SettingsView::body(ui::Context& cx) const {
    // The root publishes the setting it was given, which need not be the shared one, so the
    // environment comes first. The fallback lets the form work without that root around it.
    auto setting = cx.environment().object<StudioLanguageSetting>();
    if (!setting) setting = StudioLanguageSetting::shared();
    // Both the data section and the dialog need this same state: the first sets it to true, the
    // second is presented through its binding.
    const auto confirmsReset = cx.state<bool>("confirmsReset", false);
    // A local copy lets the closures below capture the shared pointer itself instead of this view.
    const Model model = this->model;
    return ui::Form(ui::Group({languageSection(setting), previewsSection(model), dataSection(model, confirmsReset),
                               aboutSection(model)}))
        .formStyle(ui::FormStyle::grouped)
        .navigationTitle(ui::Text(StudioL10n::text("Settings")))
        .accessibilityIdentifier("settings")
        .confirmationDialog(
            ui::Text(StudioL10n::text("Reset the playground?")), confirmsReset.binding(), ui::Visibility::visible,
            [model] {
                // Only the destructive button touches the model; Cancel has an empty action and
                // leaves the composition as it was.
                return ui::Group(
                    {ui::Button(
                         StudioL10n::text("Reset"), [model] { model->loadTemplate(PlaygroundTemplate::form); },
                         ui::ButtonRole::destructive),
                     ui::Button(
                         StudioL10n::text("Cancel"), [] {}, ui::ButtonRole::cancel)});
            },
            [] { return ui::Text(StudioL10n::text("The current composition is replaced by the form template.")); });
}
