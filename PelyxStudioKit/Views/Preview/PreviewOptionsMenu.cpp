/*
 * Builds the options menu from small picker functions that share one binding to the configuration.
 * Each picker or toggle narrows that binding to a single field, so the menu keeps no state of its
 * own and shows what the configuration holds. The reset is the exception: it replaces the whole
 * configuration in one write.
 */
#include "PelyxStudioKit/Views/Preview/PreviewOptionsMenu.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/View.h"

namespace {

// The option's value is the theme's id, so a choice stores the id and not the theme. The options
// keep the order of the list.
ui::View themePicker(const ui::Binding<PreviewConfiguration>& configuration, const std::vector<PelyxTheme>& themes) {
    std::vector<ui::PickerOption<PelyxThemeID>> options;
    for (const PelyxTheme& theme : themes) options.emplace_back(theme.id, theme.name);
    return ui::Picker(StudioL10n::text("Theme"), configuration.member(&PreviewConfiguration::themeID),
                      std::move(options));
}

ui::View appearancePicker(const ui::Binding<PreviewConfiguration>& configuration) {
    return ui::Picker(
        StudioL10n::text("Appearance"), configuration.member(&PreviewConfiguration::appearance),
        std::vector<ui::PickerOption<PelyxAppearance>>{{PelyxAppearance::system, StudioL10n::text("System")},
                                                       {PelyxAppearance::light, StudioL10n::text("Light")},
                                                       {PelyxAppearance::dark, StudioL10n::text("Dark")}});
}

// Automatic and the theme background are separate choices: automatic is settled later by
// resolvedBackdrop, which may turn it into the colour stage, while the theme background is asked
// for outright.
ui::View backdropPicker(const ui::Binding<PreviewConfiguration>& configuration) {
    return ui::Picker(StudioL10n::text("Backdrop"), configuration.member(&PreviewConfiguration::backdrop),
                      std::vector<ui::PickerOption<PreviewBackdrop>>{
                          {PreviewBackdrop::automatic, StudioL10n::text("Automatic")},
                          {PreviewBackdrop::stage, StudioL10n::text("Colour stage")},
                          {PreviewBackdrop::themed, StudioL10n::text("Theme background")},
                          {PreviewBackdrop::white, StudioL10n::text("White")},
                          {PreviewBackdrop::black, StudioL10n::text("Black")},
                          {PreviewBackdrop::scene, StudioL10n::text("Drawn scene")},
                          {PreviewBackdrop::checkerboard, StudioL10n::text("Checkerboard")}});
}

// The field is optional, and no value is a choice of its own: it leaves the density to the theme.
// That is why the options are typed as optional, so the first one can carry nullopt.
ui::View densityPicker(const ui::Binding<PreviewConfiguration>& configuration) {
    return ui::Picker(StudioL10n::text("Density"), configuration.member(&PreviewConfiguration::density),
                      std::vector<ui::PickerOption<std::optional<PelyxDensity>>>{
                          {std::nullopt, StudioL10n::text("Theme default")},
                          {PelyxDensity::compact, StudioL10n::text("Compact")},
                          {PelyxDensity::regular, StudioL10n::text("Regular density")},
                          {PelyxDensity::comfortable, StudioL10n::text("Comfortable")}});
}

// The stored value is a position in the list of text sizes, or nothing for the system's size.
// Index 0 reads "XS", 7 reads "AX1" and 11 reads "AX5".
ui::View textSizePicker(const ui::Binding<PreviewConfiguration>& configuration) {
    std::vector<ui::PickerOption<std::optional<int>>> options{{std::nullopt, StudioL10n::text("System")}};
    // The labels have to stay in the order of PreviewConfiguration::textSizes(), since only the
    // index is stored: a label moved here would name a different size from the one applied.
    for (std::size_t index = 0; index < PreviewOptionsMenu::textSizeLabels.size(); ++index)
        options.emplace_back(static_cast<int>(index), std::string(PreviewOptionsMenu::textSizeLabels[index]));
    return ui::Picker(StudioL10n::text("Text size"), configuration.member(&PreviewConfiguration::textSizeIndex),
                      std::move(options));
}

// Starts from a default configuration and copies back only the theme id. With a dark appearance,
// compact density and text size index 3, all three return to their defaults while the theme stays.
// A field added to the configuration later is reset as well, without a change here.
void resetKeepingTheTheme(const ui::Binding<PreviewConfiguration>& configuration) {
    PreviewConfiguration reset;
    reset.themeID = configuration.get().themeID;
    // A single write, so no half-reset configuration is seen in between.
    configuration.set(reset);
}

}  // namespace

ui::View PreviewOptionsMenu::body(ui::Context&) const {
    // A local copy of the binding, which the reset button's action captures by value: the action
    // runs after this function has returned, so it must not refer to the view.
    const auto binding = configuration;
    ui::View items = ui::Group({
        themePicker(binding, themes),
        appearancePicker(binding),
        backdropPicker(binding),
        densityPicker(binding),
        textSizePicker(binding),
        ui::Section(StudioL10n::text("Simulate in this preview"),
                    ui::Group({ui::Toggle(StudioL10n::text("Reduce Transparency"),
                                          binding.member(&PreviewConfiguration::simulateReduceTransparency)),
                               ui::Toggle(StudioL10n::text("Reduce Motion"),
                                          binding.member(&PreviewConfiguration::simulateReduceMotion)),
                               ui::Toggle(StudioL10n::text("Right-to-left layout"),
                                          binding.member(&PreviewConfiguration::rightToLeft))})),
        ui::Divider(),
        ui::Button(ui::Label(StudioL10n::text("Reset preview options"), "arrow.counterclockwise"),
                   [binding] { resetKeepingTheTheme(binding); }),
    });
    return ui::Menu(ui::Label(StudioL10n::text("Preview options"), "slider.horizontal.3"), items)
        .accessibilityIdentifier("preview-options");
}
