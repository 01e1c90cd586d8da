/*
 * Shows three volume controls in a grouped form. The music and effects levels live in state seeded
 * from the constructor, and body formats the music level with the environment's locale, so the
 * percentage below the control follows both the level and the locale.
 */
#include "DODivadExamples/PelyxVolumeControlExample.h"

#include "DODivadExamples/PelyxExample.h"
#include "DODivadMedia/PelyxVolumeControl.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Controls/LabeledContent.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxVolumeControlExample>);

namespace {

ui::View header(const std::string& key) { return ui::Text(ui::LocalizedStringKey{key}); }

}  // namespace

// The effects level starts at 0, which is what makes that control begin muted.
PelyxVolumeControlExample::PelyxVolumeControlExample() : musicVolume_(0.65), effectsVolume_(0) {}

ui::View PelyxVolumeControlExample::body(ui::Context& cx) const {
    const auto musicVolume = cx.state("musicVolume", musicVolume_);
    const auto effectsVolume = cx.state("effectsVolume", effectsVolume_);
    const fnd::Locale locale = cx.environment().get<ui::LocaleKey>();

    // Levels are fractions, so the starting 0.65 is formatted as 65 percent, without decimals.
    const std::string applied = fnd::NumberFormat::percent().fractionLength(0).locale(locale).format(musicVolume.get());
    // The disabled control reads a constant binding of 0.3, so it needs no state of its own.
    return ui::View(
               ui::Form(ui::Group({
                   ui::Section(
                       header("Music"),
                       ui::Group({PelyxVolumeControl(musicVolume.binding(), {.unmuteLevel = 0.5, .showsValue = true}),
                                  ui::LabeledContent(header("Level applied to the player"), ui::Text(applied))})),
                   ui::Section(header("Effects (starts muted)"),
                               PelyxVolumeControl(effectsVolume.binding(), {.unmuteLevel = 0.4, .showsValue = false})),
                   ui::Section(header("Disabled"),
                               ui::View(PelyxVolumeControl(ui::Binding<double>::constant(0.3), {.unmuteLevel = 0.5}))
                                   .disabled()),
               })))
        .formStyle(ui::FormStyle::grouped);
}
