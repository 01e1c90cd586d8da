/*
 * Lays playback buttons, a title and a time row over a video surface and lets them fade while the
 * video plays. The outer component holds two states, whether the controls are wanted and a count
 * of interactions, and the drawn layer reports back to it through a callback. The play state and
 * the count together form the identity of a task that waits and then hides the controls, so an
 * interaction starts the wait afresh. When the playback isn't available, a plate takes the layer's
 * place.
 */
#include "DODivadMedia/PelyxVideoControls.h"

#include <algorithm>
#include <string>

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxGroup.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadEffects/PelyxSurfaceStyle.h"
#include "DODivadMedia/PelyxAudioPlayerSymbols.h"
#include "DODivadMedia/PelyxMediaUnavailablePlate.h"
#include "DODivadMedia/PelyxPlaybackMath.h"
#include "DODivadMedia/PelyxScrubber.h"
#include "DODivadMedia/PelyxSkipDirection.h"
#include "DODivadMedia/PelyxVideoControlsVisibility.h"
#include "DODivadMedia/PelyxVideoLayout.h"
#include "DODivadMedia/internal/PelyxPlaybackCommands.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

namespace {

using Key = PelyxL10n::Key;

// Makes a round button that shows only a symbol, so the text for the key serves both as its
// accessibility label and as its help.
ui::View controlButton(const ResolvedPelyxTheme& theme, const std::string& symbol, double iconSize, double diameter,
                       Key key, std::function<void()> action) {
    const std::string label = PelyxL10n::string(key);
    // The play triangle is moved right by 7 % of its size, 1.82 points at 26, because a triangle
    // centred by its box looks too far left. The content shape makes the whole circle respond, not
    // just the symbol.
    return ui::Button(ui::View(ui::Image::system(symbol))
                          .font(ui::Font::system(iconSize, ui::FontWeight::semibold))
                          .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                          .offset(symbol == "play.fill" ? 0.07 * iconSize : 0, 0)
                          .frame(diameter, diameter)
                          .modifier(pelyxSurface(PelyxSurfaceStyle::interactive(), ui::Circle()))
                          .contentShape(ui::Circle()),
                      std::move(action))
        .buttonStyle(ui::PlainButtonStyle{})
        .accessibilityLabel(label)
        .help(label);
}

// The drawn controls: the buttons in the middle, the title pill and the time row. A component
// of its own so that its theme resolves inside the dark scheme the controls force on it.
struct PelyxVideoControlLayer : ui::Component<PelyxVideoControlLayer> {
    // Must not be null: the body calls it without a test.
    std::shared_ptr<PelyxAudioPlayback> playback;
    std::optional<std::string> title;
    // The outer controls pass a value of at least 1.
    double skipInterval = 10;
    // Must be set, since calling an empty std::function throws. It is called after each button's
    // action and after each write of the scrub time.
    std::function<void()> onInteraction;

    ui::View body(ui::Context& cx) const;
};

ui::View PelyxVideoControlLayer::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Lives in this layer because the scrubber and both time texts here share it.
    const auto scrubTime = cx.state<std::optional<double>>("scrubTime", std::nullopt);
    const auto& spacing = theme.spacing();
    const bool isPlaying = playback->isPlaying();
    const double duration = playback->duration();
    // While a scrub time is set it takes precedence over the playback's own, so both texts follow
    // the thumb before anything is sought. Limiting it makes a time past the end read as the end.
    const double shown = PelyxPlaybackMath::clampedTime(scrubTime.get().value_or(playback->currentTime()), duration);
    const ui::Color text = theme.color(PelyxColorToken::textPrimary);
    // Copies for the actions, which outlive this value.
    const auto player = playback;
    const double interval = skipInterval;
    const auto interact = onInteraction;

    // The skip symbols and the skip actions are given the same interval, so what a button shows
    // and what it does come from one number.
    ui::View buttons = PelyxGroup(
        spacing.lg,
        ui::HStack(
            ui::VerticalAlignment::center, spacing.lg,
            {controlButton(theme, PelyxAudioPlayerSymbols::skipSymbol(PelyxSkipDirection::back, skipInterval), 18, 44,
                           Key::skipBack,
                           [=] {
                               pelyx_media::skip(*player, interval, PelyxSkipDirection::back);
                               interact();
                           }),
             // The shortcut runs the button's action, so it counts as an interaction too.
             controlButton(theme, isPlaying ? "pause.fill" : "play.fill", 26, 64, isPlaying ? Key::pause : Key::play,
                           [=] {
                               // The playback changes first and the interaction is reported after
                               // it, so that the wait before hiding counts from this press.
                               pelyx_media::togglePlayback(*player);
                               interact();
                           })
                 .keyboardShortcut(pelyx_media::playPauseShortcut),
             controlButton(theme, PelyxAudioPlayerSymbols::skipSymbol(PelyxSkipDirection::forward, skipInterval), 18,
                           44, Key::skipForward, [=] {
                               pelyx_media::skip(*player, interval, PelyxSkipDirection::forward);
                               interact();
                           })}));

    // Wraps the state so that a write by the scrubber also counts as an interaction. A moving drag
    // thus keeps restarting the wait, and the controls don't fade under the pointer.
    const ui::Binding<std::optional<double>> scrubBinding([scrubTime] { return scrubTime.get(); },
                                                          [scrubTime, interact](const std::optional<double>& value) {
                                                              scrubTime.set(value);
                                                              interact();
                                                          });
    const std::string elapsed = PelyxPlaybackMath::formattedTime(shown);
    // The digits have equal widths, which keeps the scrubber between the two texts from shifting
    // as the seconds change. The accessible remaining time is given without the minus sign, as its
    // label already says what it is.
    ui::View timeRow =
        ui::View(ui::HStack(ui::VerticalAlignment::center, spacing.sm,
                            {ui::View(ui::Text(elapsed))
                                 .accessibilityLabel(PelyxL10n::string(Key::elapsedTime))
                                 .accessibilityValue(elapsed),
                             ui::View(PelyxScrubber(playback->currentTime(), duration, text, text.opacity(0.3), 4,
                                                    scrubBinding, [player](double time) { player->seek(time); }))
                                 .disabled(duration <= 0),
                             ui::View(ui::Text(PelyxPlaybackMath::remainingTimeText(shown, duration)))
                                 .accessibilityLabel(PelyxL10n::string(Key::remainingTime))
                                 .accessibilityValue(PelyxPlaybackMath::formattedTime(
                                     PelyxPlaybackMath::remainingTime(shown, duration)))}))
            .font(theme.font(PelyxTextRole::caption).monospacedDigit())
            .foregroundStyle(text)
            .padding(ui::EdgeSet::horizontal, spacing.md)
            .padding(ui::EdgeSet::vertical, spacing.xxs)
            .modifier(pelyxSurface(PelyxSurfaceStyle::standard(), ui::Capsule(ui::RoundedCornerStyle::continuous)));

    // An empty title counts as none; otherwise an empty pill would be drawn.
    const bool hasTitle = title && !title->empty();
    // The spacer pushes the title to the top and the time row to the bottom, where the row stays
    // without a title too. The title is hidden from accessibility because the outer component uses
    // it as the label of the whole player.
    ui::View column =
        ui::View(ui::VStack(ui::HorizontalAlignment::center, 0,
                            {ui::when(hasTitle,
                                      [&] {
                                          return ui::View(ui::Text(*title))
                                              .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold))
                                              .foregroundStyle(text)
                                              .lineLimit(1)
                                              .padding(ui::EdgeSet::horizontal, spacing.sm)
                                              .padding(ui::EdgeSet::vertical, spacing.xs)
                                              .modifier(pelyxSurface(PelyxSurfaceStyle::standard(),
                                                                     ui::Capsule(ui::RoundedCornerStyle::continuous)))
                                              .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                                              .accessibilityHidden(true);
                                      }),
                             ui::Spacer(0), timeRow}))
            .padding(spacing.sm);
    // Two separate layers, so the title and time row can't push the buttons out of the middle.
    return ui::ZStack({buttons, column});
}

}  // namespace

PelyxVideoControls::PelyxVideoControls(std::shared_ptr<PelyxAudioPlayback> playback, Options options, ui::View surface)
    : playback_(std::move(playback)), options_(std::move(options)), surface_(std::move(surface)) {
    // Both options are limited once here, so the body can use them as they are.
    options_.aspectRatio = PelyxVideoLayout::clampedAspectRatio(options_.aspectRatio);
    // The order of the arguments matters: std::max returns the first one when the comparison
    // fails, so a NaN interval becomes 1, as 0 or -5 does.
    options_.skipInterval = std::max(1.0, options_.skipInterval);
}

ui::View PelyxVideoControls::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const bool isVoiceOverRunning = cx.environment().get<ui::VoiceOverEnabledKey>();
    const auto showsControls = cx.state<bool>("showsControls", true);
    // Its value has no meaning of its own; what counts is that it changes.
    const auto interactionCount = cx.state<int>("interactionCount", 0);
    const auto playback = playback_;
    const bool isPlaying = playback->isPlaying();
    // The state says whether the controls are wanted. This is the outcome once the play state and
    // VoiceOver are taken into account, and the layer's appearance follows this one.
    const bool isVisible = PelyxVideoControlsVisibility::isVisible(
        {.showsControls = showsControls.get(), .isPlaying = isPlaying, .isVoiceOverRunning = isVoiceOverRunning});
    const ui::Animation fade = theme.animation(PelyxMotionSpeed::fast, reduceMotion);
    // Brings the controls back and moves the count on. Without the new count, a wait already
    // running could hide them just after the user had acted.
    const std::function<void()> interact = [showsControls, interactionCount] {
        showsControls.set(true);
        interactionCount.set(interactionCount.get() + 1);
    };

    // Hidden controls stay in place at zero opacity, so they can fade and the layer keeps its
    // state. Hit testing is switched off with them; otherwise the invisible buttons would catch
    // taps meant for the picture, whose tap brings the controls back.
    ui::View overlay = playback->isAvailable() ? ui::View(PelyxVideoControlLayer{.playback = playback,
                                                                                 .title = options_.title,
                                                                                 .skipInterval = options_.skipInterval,
                                                                                 .onInteraction = interact})
                                                     .opacity(isVisible ? 1 : 0)
                                                     .allowsHitTesting(isVisible)
                                                     .accessibilityHidden(!isVisible)
                                                     .animation(fade, isVisible)
                                                     .environment<ui::ColorSchemeKey>(ui::ColorScheme::dark)
                                               : ui::View(PelyxMediaUnavailablePlate{.systemImage = "video.slash"});

    const auto shape = theme.shape(&PelyxRadii::large);
    // After three interactions during playback the task's identity below is "playing-3". Pausing
    // alone makes it "paused-3", so a change in either part starts a new task.
    const PelyxVideoControlsVisibility::HideTrigger trigger{isPlaying, interactionCount.get()};
    const std::string title = options_.title.value_or("");
    // A tap on the picture switches the controls on or off, whereas a button press only shows
    // them. The count rises either way, so controls just shown get the full delay. Black lies
    // behind the surface wherever it leaves space.
    ui::View picture = ui::ZStack({ui::Color::black, ui::View(surface_).clipped()})
                           .contentShape(ui::Rectangle())
                           .onTapGesture([showsControls, interactionCount] {
                               showsControls.set(!showsControls.get());
                               interactionCount.set(interactionCount.get() + 1);
                           });
    // The controls are laid on before the aspect ratio and the clip, so they share the picture's
    // box and rounded corners. The border comes after the clip, on top of both.
    return picture.overlay(overlay)
        .aspectRatio(options_.aspectRatio, ui::ContentMode::fit)
        .clipShape(shape)
        .overlay(shape.strokeBorder(theme.color(PelyxColorToken::separator).opacity(0.6), 0.5))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(title.empty() ? PelyxL10n::string(Key::videoPlayer) : title)
        .task(ui::AnyHashable(std::string(trigger.isPlaying ? "playing-" : "paused-") +
                              std::to_string(trigger.interaction)),
              [playback, showsControls]() -> fnd::Task {
                  // The playback and the state are passed as arguments because a coroutine keeps
                  // copies of its parameters but not of its lambda's captures, which could be gone
                  // once it resumes after the sleep.
                  return [](std::shared_ptr<PelyxAudioPlayback> playback, ui::State<bool> showsControls) -> fnd::Task {
                      // Paused or already hidden controls need no wait, so the task ends at once.
                      if (!playback->isPlaying() || !showsControls.get()) co_return;
                      co_await fnd::sleep(PelyxVideoControlsVisibility::hideDelay);
                      // Asked again because the video may have been paused or have ended during
                      // the sleep, and then the controls should stay.
                      if (playback->isPlaying()) showsControls.set(false);
                  }(playback, showsControls);
              });
}
