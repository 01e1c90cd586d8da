/*
 * Draws a playback as a compact or an expanded player. Each evaluation of the body gathers the
 * theme, the options and the playback's current values into one Frame, and the helper functions
 * build their parts from that alone. Buttons and timelines send their commands back to the
 * playback, whose changed properties cause the next evaluation. A scrub time held in view state
 * takes the place of the playback's position while it is set, so the times follow a drag before
 * any seek happens.
 */
#include "DODivadMedia/PelyxAudioPlayer.h"

#include <algorithm>

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadEffects/PelyxSurfaceStyle.h"
#include "DODivadMedia/PelyxAudioPlayerSymbols.h"
#include "DODivadMedia/PelyxPlaybackMath.h"
#include "DODivadMedia/PelyxScrubber.h"
#include "DODivadMedia/PelyxSkipDirection.h"
#include "DODivadMedia/PelyxWaveform.h"
#include "DODivadMedia/internal/PelyxPlaybackCommands.h"
#include "DODivadMedia/internal/PelyxTimeline.h"
#include "DODivadThemes/PelyxContentTransition.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ContentTransition.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

namespace {

using Key = PelyxL10n::Key;

// Everything one evaluation of the player draws from.
struct Frame {
    // The theme and the options are references into the running body() call, so a Frame must not
    // outlive it. Closures that run later capture copies of what they need, never the Frame.
    const ResolvedPelyxTheme& theme;
    std::shared_ptr<PelyxAudioPlayback> playback;
    const PelyxAudioPlayer::Options& options;
    // Empty when nobody is scrubbing; a value here overrides the playback's position in shownTime.
    ui::State<std::optional<double>> scrubTime;
    bool isAvailable;
    bool isCompact;
    bool isRightToLeft;
    double duration;
    double shownTime;
    std::optional<ui::Animation> symbolChange;  // replaces the play/pause glyph

    ui::Color color(PelyxColorToken role) const { return theme.color(role); }
    pelyx_media::Timeline timeline() const {
        // A local copy of the pointer is captured, because the seek closure runs after this Frame
        // is gone.
        const auto held = playback;
        return {playback->currentTime(), duration, scrubTime.binding(), [held](double time) { held->seek(time); }};
    }
};

ui::View artwork(const Frame& f) {
    const double side = f.isCompact ? 44 : 60;
    // The radius grows with the side but is capped by the theme's medium radius: 0.28 * 44 = 12.32
    // for compact and 0.28 * 60 = 16.8 for expanded, unless the theme's value is smaller.
    const ui::RoundedRectangle shape(std::min(0.28 * side, f.theme.theme().radii.medium),
                                     ui::RoundedCornerStyle::continuous);
    ui::View content = f.options.artwork
                           ? ui::View(f.options.artwork->resizable().aspectRatio(std::nullopt, ui::ContentMode::fill))
                           : ui::ZStack({f.color(PelyxColorToken::primary).opacity(f.theme.isDark() ? 0.28 : 0.14),
                                         ui::Image::system(f.isAvailable ? "waveform" : "speaker.slash.fill")
                                             .font(ui::Font::system(0.36 * side, ui::FontWeight::semibold))
                                             .foregroundStyle(f.color(PelyxColorToken::primary))});
    // The frame has to come before the clip, since a supplied image fills the square and may spill
    // over it. The border is laid on after the clip. The artwork is hidden from accessibility
    // because the title block carries the words.
    return content.frame(side, side)
        .clipShape(shape)
        .overlay(shape.strokeBorder(f.color(PelyxColorToken::separator).opacity(0.6), 0.5))
        .saturation(f.isAvailable ? 1 : 0.2)
        .opacity(f.isAvailable ? 1 : 0.7)
        .accessibilityHidden(true);
}

ui::View titleBlock(const Frame& f) {
    const auto& title = f.options.title;
    const auto& subtitle = f.options.subtitle;
    // With neither text there is no stack at all, and so no empty accessibility element.
    if (!title && !subtitle) return ui::EmptyView();
    const int lines = f.isCompact ? 1 : 2;
    return ui::VStack(
               ui::HorizontalAlignment::leading, 2,
               {ui::when(title.has_value(),
                         [&] {
                             return ui::View(ui::Text(*title))
                                 .font(f.theme.font(PelyxTextRole::headline))
                                 .foregroundStyle(f.color(PelyxColorToken::textPrimary))
                                 .lineLimit(lines);
                         }),
                ui::when(subtitle.has_value(),
                         [&] {
                             return ui::View(ui::Text(*subtitle))
                                 .font(f.theme.font(f.isCompact ? PelyxTextRole::caption : PelyxTextRole::callout))
                                 .foregroundStyle(f.color(PelyxColorToken::textSecondary))
                                 .lineLimit(lines);
                         })})
        .multilineTextAlignment(ui::TextAlignment::leading)
        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View playButton(const Frame& f) {
    const double circle = f.isCompact ? 40 : 56;
    const double glyph = f.isCompact ? 16 : 22;
    const bool isPlaying = f.playback->isPlaying();
    // The label names what a press will do, not the present state: "pause" while playing.
    const std::string label = PelyxL10n::string(isPlaying ? Key::pause : Key::play);
    const auto playback = f.playback;
    return ui::Button(ui::replacingSymbol(isPlaying ? "pause.fill" : "play.fill", f.symbolChange)
                          .font(ui::Font::system(glyph, ui::FontWeight::semibold))
                          .foregroundStyle(f.theme.labelColor(PelyxColorToken::primary))
                          .offset(isPlaying ? 0 : 0.07 * glyph, 0)
                          .frame(circle, circle)
                          .background(f.color(PelyxColorToken::primary), ui::Circle())
                          .modifier(pelyxHitTarget()),
                      [playback] { pelyx_media::togglePlayback(*playback); })
        .buttonStyle(ui::PlainButtonStyle{})
        .keyboardShortcut(pelyx_media::playPauseShortcut)
        .accessibilityLabel(label)
        .help(label);
}

ui::View skipButton(const Frame& f, PelyxSkipDirection direction) {
    const std::string label =
        PelyxL10n::string(direction == PelyxSkipDirection::forward ? Key::skipForward : Key::skipBack);
    const auto playback = f.playback;
    // Copied for the action closure; the constructor has already raised it to at least 1.
    const double interval = f.options.skipInterval;
    return ui::Button(ui::View(ui::Image::system(PelyxAudioPlayerSymbols::skipSymbol(direction, interval)))
                          .font(ui::Font::system(f.isCompact ? 20 : 24, ui::FontWeight::regular))
                          .foregroundStyle(f.color(PelyxColorToken::textPrimary))
                          .modifier(pelyxHitTarget()),
                      [playback, interval, direction] { pelyx_media::skip(*playback, interval, direction); })
        .buttonStyle(ui::PlainButtonStyle{})
        .accessibilityLabel(label)
        .help(label);
}

ui::View scrubberTimeline(const Frame& f, double trackHeight) {
    const auto timeline = f.timeline();
    return ui::View(PelyxScrubber(timeline.currentTime, f.duration, f.color(PelyxColorToken::primary),
                                  f.color(PelyxColorToken::textSecondary).opacity(0.28), trackHeight,
                                  timeline.scrubTime, timeline.onSeek))
        .disabled(f.duration <= 0);
}

ui::View waveformTimeline(const Frame& f) {
    const auto timeline = f.timeline();
    const bool isDraggable = f.duration > 0;
    const bool isRightToLeft = f.isRightToLeft;
    // The caller must have checked that a waveform is present; expandedLayout() does so through
    // hasWaveform.
    const PelyxWaveformData data = *f.options.waveform;
    // Taken from the shown time, so the filled part follows the finger during a drag.
    const double progress = PelyxPlaybackMath::progress(f.shownTime, f.duration);
    // The builder captures by copy and may run after this function returns, which is why the
    // needed Frame values were put into locals first.
    ui::View drawn = ui::GeometryReader([=](const ui::GeometryProxy& proxy) {
        ui::View waveform =
            ui::View(PelyxWaveform(data, {.progress = progress, .minimumHeight = 40})).contentShape(ui::Rectangle());
        // The drag needs the laid-out width to turn a distance into a time, and the direction
        // because time runs the other way in right-to-left layouts. The rectangular content shape
        // above lets it start in the gaps between bars too.
        return isDraggable ? waveform.gesture(timeline.drag(proxy.size.width, isRightToLeft)) : waveform;
    });
    // A geometry reader takes the space it is offered, so the height is fixed here.
    return timeline.accessible(drawn.frame(std::nullopt, 44));
}

ui::View timesRow(const Frame& f) {
    const std::string elapsed = PelyxPlaybackMath::formattedTime(f.shownTime);
    // Both times come from the shown time and move together during a scrub. The accessibility
    // labels replace the visible text, so the times are given again as values, the remaining one
    // in plain formatted form. Digits of equal width keep the row from shifting as it counts.
    return ui::HStack(ui::VerticalAlignment::center,
                      {ui::View(ui::Text(elapsed))
                           .accessibilityLabel(PelyxL10n::string(Key::elapsedTime))
                           .accessibilityValue(elapsed),
                       ui::Spacer(f.theme.spacing().xs),
                       ui::View(ui::Text(PelyxPlaybackMath::remainingTimeText(f.shownTime, f.duration)))
                           .accessibilityLabel(PelyxL10n::string(Key::remainingTime))
                           .accessibilityValue(PelyxPlaybackMath::formattedTime(
                               PelyxPlaybackMath::remainingTime(f.shownTime, f.duration)))})
        .font(f.theme.font(PelyxTextRole::caption).monospacedDigit())
        .foregroundStyle(f.color(PelyxColorToken::textSecondary));
}

ui::View unavailableNotice(const Frame& f) {
    return ui::View(ui::Label(PelyxL10n::string(Key::mediaUnavailable), "exclamationmark.circle"))
        .font(f.theme.font(PelyxTextRole::callout))
        .foregroundStyle(f.color(PelyxColorToken::textSecondary));
}

ui::View expandedLayout(const Frame& f) {
    const auto& spacing = f.theme.spacing();
    // A waveform without buckets has nothing to draw or drag on, so it counts as none and the
    // scrubber is used.
    const bool hasWaveform = f.options.waveform && !f.options.waveform->buckets.empty();
    std::vector<ui::View> rows{
        ui::HStack(ui::VerticalAlignment::center, spacing.sm, {artwork(f), titleBlock(f), ui::Spacer(0)})};
    if (f.isAvailable) {
        rows.push_back(ui::VStack(ui::HorizontalAlignment::center, spacing.xxs,
                                  {hasWaveform ? waveformTimeline(f) : scrubberTimeline(f, 4), timesRow(f)}));
        // The outer stack aligns to the leading edge; stretching this row to the full width is
        // what centres the buttons.
        rows.push_back(ui::View(ui::HStack(ui::VerticalAlignment::center, spacing.xl,
                                           {skipButton(f, PelyxSkipDirection::back), playButton(f),
                                            skipButton(f, PelyxSkipDirection::forward)}))
                           .frame({.maxWidth = ui::infinity}));
    } else {
        rows.push_back(unavailableNotice(f));
    }
    return ui::View(ui::VStack(ui::HorizontalAlignment::leading, spacing.md, std::move(rows))).padding(spacing.md);
}

// The compact form leaves out the back button, the times and the waveform, even when one was
// supplied. When the item is unavailable, a symbol stands where the buttons were and carries the
// notice as its accessibility label.
ui::View compactLayout(const Frame& f) {
    const auto& spacing = f.theme.spacing();
    std::vector<ui::View> header{artwork(f), titleBlock(f), ui::Spacer(0)};
    if (f.isAvailable) {
        header.push_back(playButton(f));
        header.push_back(skipButton(f, PelyxSkipDirection::forward));
    } else {
        header.push_back(ui::View(ui::Image::system("speaker.slash"))
                             .foregroundStyle(f.color(PelyxColorToken::textSecondary))
                             .accessibilityLabel(PelyxL10n::string(Key::mediaUnavailable)));
    }
    return ui::View(ui::VStack(ui::HorizontalAlignment::center, 0,
                               {ui::HStack(ui::VerticalAlignment::center, spacing.sm, std::move(header)),
                                ui::when(f.isAvailable, [&] { return scrubberTimeline(f, 3); })}))
        .padding(ui::EdgeInsets{spacing.xs, spacing.sm, f.isAvailable ? 0.0 : spacing.xs, spacing.sm});
}

}  // namespace

PelyxAudioPlayer::PelyxAudioPlayer(std::shared_ptr<PelyxAudioPlayback> playback)
    : PelyxAudioPlayer(std::move(playback), Options{}) {}

PelyxAudioPlayer::PelyxAudioPlayer(std::shared_ptr<PelyxAudioPlayback> playback, Options options)
    : playback_(std::move(playback)), options_(std::move(options)) {
    // Zero and negative intervals become 1 and 15 stays 15. A NaN also becomes 1, because std::max
    // returns its first argument when the comparison is false. The skip buttons rely on this.
    options_.skipInterval = std::max(1.0, options_.skipInterval);
}

ui::View PelyxAudioPlayer::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Kept by the context across evaluations, so a scrub survives the redraws that time reports
    // cause while it is going on.
    const auto scrubTime = cx.state<std::optional<double>>("scrubTime", std::nullopt);
    // Read once, so the clamped time and the timelines of this evaluation agree on the same
    // duration.
    const double duration = playback_->duration();
    const Frame frame{theme,
                      playback_,
                      options_,
                      scrubTime,
                      playback_->isAvailable(),
                      options_.style == PelyxAudioPlayerStyle::compact,
                      cx.environment().get<ui::LayoutDirectionKey>() == ui::LayoutDirection::rightToLeft,
                      duration,
                      PelyxPlaybackMath::clampedTime(scrubTime.get().value_or(playback_->currentTime()), duration),
                      PelyxContentTransition::animation(theme, PelyxAccessibility::resolve(cx).reduceMotion)};
    // The Frame refers to the local theme, so the layout is built completely before body()
    // returns.
    ui::View layout = frame.isCompact ? compactLayout(frame) : expandedLayout(frame);
    return layout.modifier(pelyxSurface(PelyxSurfaceStyle::standard(), theme.shape(&PelyxRadii::large)));
}
