/*
 * Draws audio samples as a row of centred bars, coloured by how far playback has come, with an
 * optional playhead line. Construction reduces raw samples to buckets or takes ready data; the
 * body resolves colours and layout direction, then hands them to a canvas closure that calls
 * drawWaveform with the actual size. The bars and the playhead share one coordinate system, so
 * mirroring it once serves both.
 */
#include "DODivadMedia/PelyxWaveform.h"

#include <algorithm>

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EnvironmentKeys.h"

namespace {

struct WaveformColors {
    ui::Color played;
    ui::Color upcoming;
    ui::Color playhead;
};

void drawWaveform(ui::GraphicsContext& context, ui::Size size, const PelyxWaveformData& data,
                  std::optional<double> progress, bool showsPlayhead, bool isRightToLeft,
                  const WaveformColors& colors) {
    const double width = size.width;
    const double height = size.height;
    if (data.buckets.empty() || width <= 0 || height <= 0) return;
    // Mirrors everything drawn after this point. The shift must come before the flip: together
    // they send x to width - x, so in a width of 200 a bar at 10 lands at 190 and the first bucket
    // starts at the right.
    if (isRightToLeft) {
        context.translateBy(width, 0);
        context.scaleBy(-1, 1);
    }
    // Each bucket gets an equal slot, 3 wide for 100 buckets in 300; the inset splits what the bar
    // leaves over evenly between its two sides.
    const double slot = width / static_cast<double>(data.buckets.size());
    const double barWidth = PelyxWaveformLayout::barWidth(slot);
    const double inset = (slot - barWidth) * 0.5;
    const double radius = barWidth * 0.5;
    const int played = data.playedBucketCount(progress);
    for (std::size_t index = 0; index < data.buckets.size(); ++index) {
        const double barHeight = PelyxWaveformLayout::barHeight(data.buckets[index], height);
        const ui::Rect bar(static_cast<double>(index) * slot + inset, (height - barHeight) * 0.5, barWidth, barHeight);
        ui::Path path;
        // Below a point of radius the rounding does not show, and a plain rectangle fills
        // several times faster: thousands of hairline bars stay within a frame.
        if (radius < 1)
            path.addRect(bar);
        else
            path.addRoundedRect(bar, radius, ui::RoundedCornerStyle::continuous);
        context.fill(path, static_cast<int>(index) < played ? colors.played : colors.upcoming);
    }
    const auto clamped = PelyxWaveformLayout::clampedProgress(progress);
    if (showsPlayhead && clamped) {
        // The line is 2 wide, so its centre is held 1 inside each edge before subtracting 1 for
        // its left side. In a width of 200, progress 0 gives 0, 0.5 gives 99 and 1 gives 198, so
        // neither end is cut off.
        const double x = std::min(width - 1, std::max(1.0, *clamped * width)) - 1;
        ui::Path line;
        line.addRoundedRect(ui::Rect(x, 0, 2, height), 1, ui::RoundedCornerStyle::continuous);
        context.fill(line, colors.playhead);
    }
}

}  // namespace

PelyxWaveform::PelyxWaveform(std::span<const float> samples, const Options& options)
    : PelyxWaveform(PelyxWaveformData(samples, options.maxBuckets, options.aggregation), options) {}

// The buckets are held through a shared pointer to constant data, so the canvas closure shares
// them instead of copying them. Minimum heights under 8 are raised to 8.
PelyxWaveform::PelyxWaveform(PelyxWaveformData data, const Options& options)
    : data_(std::make_shared<const PelyxWaveformData>(std::move(data))),
      progress_(options.progress),
      minimumHeight_(std::max(8.0, options.minimumHeight)),
      showsPlayhead_(options.showsPlayhead) {}

ui::View PelyxWaveform::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool hasProgress = progress_.has_value();
    // Without a progress there is no played part to set off, so the bars take the stronger primary
    // text colour instead of the dimmed secondary one. Increased contrast raises the dimmed
    // opacity from 0.45 to 0.85.
    const WaveformColors colors{
        theme.color(PelyxColorToken::primary),
        hasProgress ? theme.color(PelyxColorToken::textSecondary).opacity(theme.increasedContrast() ? 0.85 : 0.45)
                    : theme.color(PelyxColorToken::textPrimary).opacity(0.8),
        theme.color(PelyxColorToken::textPrimary)};
    const bool isRightToLeft = cx.environment().get<ui::LayoutDirectionKey>() == ui::LayoutDirection::rightToLeft;
    const auto clamped = PelyxWaveformLayout::clampedProgress(progress_);
    const std::string value =
        clamped ? fnd::NumberFormat::percent().fractionLength(0, 0).format(*clamped) : std::string();
    // Captures copies rather than this component, so the closure has what it needs whenever the
    // canvas draws.
    return ui::Canvas([data = data_, progress = progress_, showsPlayhead = showsPlayhead_, isRightToLeft, colors](
                          ui::GraphicsContext& context, ui::Size size) {
               drawWaveform(context, size, *data, progress, showsPlayhead, isRightToLeft, colors);
           })
        .frame({.minHeight = minimumHeight_})
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(data_->accessibilitySummary())
        .accessibilityValue(value)
        .accessibilityAddTraits(ui::AccessibilityTraits::isImage);
}
