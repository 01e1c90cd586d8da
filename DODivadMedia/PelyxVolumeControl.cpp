/*
 * Draws a mute button, a slider and an optional percentage, all editing one volume binding
 * supplied by the caller. The last audible level is kept in view state, shared by the button and
 * the slider, so either one can set what the next unmute restores. Clamping, symbols and the
 * default level come from the static members of PelyxVolumeState; no object of that class is made
 * here. What is drawn uses the level read at the start of the body, while the closures read the
 * binding again when they run.
 */
#include "DODivadMedia/PelyxVolumeControl.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadCore/PelyxPlatform.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadMedia/PelyxVolumeState.h"
#include "DODivadThemes/PelyxContentTransition.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ContentTransition.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

namespace {

std::string percentText(double level) { return fnd::NumberFormat::percent().fractionLength(0, 0).format(level); }

}  // namespace

PelyxVolumeControl::PelyxVolumeControl(ui::Binding<double> volume) : PelyxVolumeControl(std::move(volume), Options{}) {}

// A starting level of 0 is accepted here; the replacement by the default happens later, in the
// button or the slider.
PelyxVolumeControl::PelyxVolumeControl(ui::Binding<double> volume, Options options)
    : volume_(std::move(volume)),
      unmuteLevel_(PelyxVolumeState::clampedLevel(options.unmuteLevel)),
      showsValue_(options.showsValue) {}

ui::View PelyxVolumeControl::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool isEnabled = cx.environment().get<ui::IsEnabledKey>();
    // The constructor's level only seeds this state; afterwards the mute button and the slider
    // write to it.
    const ui::State<double> remembered = cx.state<double>("rememberedLevel", unmuteLevel_);
    const ui::Binding<double> volume = volume_;
    const double level = PelyxVolumeState::clampedLevel(volume.get());
    const bool isMac = theme.platform() == PelyxPlatform::macOS;
    // The text names what a click will do, not the present state: an audible level gives the mute
    // text.
    const std::string muteText = PelyxL10n::string(level > 0 ? PelyxL10n::Key::mute : PelyxL10n::Key::unmute);

    // The symbol sits in a fixed width, 25 on macOS and 30 elsewhere, so the slider does not shift
    // when a click or drag swaps the speaker for one with more or fewer waves.
    ui::View muteButton =
        ui::Button(
            ui::replacingSymbol(PelyxVolumeState::symbolName(level),
                                PelyxContentTransition::animation(theme, PelyxAccessibility::resolve(cx).reduceMotion))
                .font(ui::Font::system(isMac ? 14 : 18, ui::FontWeight::medium))
                .foregroundStyle(theme.color(level > 0 ? PelyxColorToken::textPrimary : PelyxColorToken::textSecondary))
                .frame({.minWidth = isMac ? 25.0 : 30.0,
                        .maxWidth = isMac ? 25.0 : 30.0,
                        .alignment = ui::Alignment::leading})
                .modifier(pelyxHitTarget())
                .contentShape(ui::Rectangle()),
            [volume, remembered] {
                // Read at the click rather than taken from the drawn level, which may be out of
                // date if the caller changed the volume since.
                const double current = PelyxVolumeState::clampedLevel(volume.get());
                const double kept = PelyxVolumeState::clampedLevel(remembered.get());
                if (current <= 0) {
                    // The remembered level can be 0 when the control started with 0 and nothing
                    // audible was set; the default then keeps the unmute from doing nothing.
                    const double restored = kept > 0 ? kept : PelyxVolumeState::defaultUnmuteLevel;
                    remembered.set(restored);
                    volume.set(restored);
                } else {
                    // At 0.8, a click remembers 0.8 and writes 0; the next click finds 0 and
                    // writes 0.8 back.
                    remembered.set(current);
                    volume.set(0);
                }
            })
            .buttonStyle(ui::PlainButtonStyle{})
            .accessibilityLabel(muteText)
            .help(muteText);

    // The slider works through this wrapper instead of the caller's binding, so it sees values
    // from 0 to 1 only, and each change also updates the remembered level.
    const ui::Binding<double> sliderValue([volume] { return PelyxVolumeState::clampedLevel(volume.get()); },
                                          [volume, remembered](const double& next) {
                                              const double clamped = PelyxVolumeState::clampedLevel(next);
                                              // Reaching 0 keeps the last audible level: the
                                              // values 0.7, 0.3 and 0 in turn leave 0.3
                                              // remembered. The default is stored only if the
                                              // remembered level was itself 0.
                                              if (clamped > 0)
                                                  remembered.set(clamped);
                                              else if (PelyxVolumeState::clampedLevel(remembered.get()) <= 0)
                                                  remembered.set(PelyxVolumeState::defaultUnmuteLevel);
                                              volume.set(clamped);
                                          });
    const std::string volumeText = PelyxL10n::string(PelyxL10n::Key::volume);
    ui::View slider =
        ui::Slider(sliderValue, {0, 1})
            .accessibilityLabel(volumeText)
            .accessibilityValue(level <= 0 ? PelyxL10n::string(PelyxL10n::Key::muted) : percentText(level));

    return ui::HStack(
               ui::VerticalAlignment::center, theme.spacing().xs,
               {muteButton, slider,
                ui::when(
                    showsValue_,
                    [&] {
                        // Hidden from screen readers because the slider already speaks the same
                        // percentage. Equal-width digits and the minimum width keep the row steady
                        // as the number changes.
                        return ui::View(ui::Text(percentText(level)))
                            .font(theme.font(PelyxTextRole::caption).monospacedDigit().weight(ui::FontWeight::medium))
                            .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                            .frame({.minWidth = 44, .alignment = ui::Alignment::trailing})
                            .accessibilityHidden(true);
                    })})
        .tint(theme.color(PelyxColorToken::primary))
        .opacity(isEnabled ? 1 : 0.55);
}
