/*
 * Draws a voice-memo card around a waveform view that the caller supplies. The body resolves the
 * theme once, builds a header and a line of times from it, then stacks them above and below the
 * waveform. The row keeps no playback state of its own: the elapsed time follows from the progress
 * and duration it is given.
 */
#include "PelyxStudioKit/Descriptors/Media/internal/WaveformRow.h"

#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadMedia/PelyxPlaybackMath.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

ui::View WaveformRow::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PelyxSpacing& spacing = theme.spacing();
    const ui::Color primary = theme.color(PelyxColorToken::primary);
    // The tint behind the symbol is twice as opaque in a dark theme, 0.24 against 0.12. The tile
    // is decoration, so assistive technologies skip it and read the texts.
    const ui::View tile = ui::View(ui::Image::system("mic.fill"))
                              .font(ui::Font::system(16, ui::FontWeight::semibold))
                              .foregroundColor(primary)
                              .frame(40, 40)
                              .background(primary.opacity(theme.isDark() ? 0.24 : 0.12),
                                          ui::RoundedRectangle(11, ui::RoundedCornerStyle::continuous))
                              .accessibilityHidden(true);
    const ui::View header = ui::HStack(ui::VerticalAlignment::center, spacing.sm,
                                       {tile,
                                        ui::VStack(ui::HorizontalAlignment::leading, 2,
                                                   {ui::Text("Site visit, north stair")
                                                        .font(theme.font(PelyxTextRole::headline))
                                                        .foregroundColor(theme.color(PelyxColorToken::textPrimary)),
                                                    ui::Text("Voice memo · 14 March")
                                                        .font(theme.font(PelyxTextRole::caption))
                                                        .foregroundColor(theme.color(PelyxColorToken::textSecondary))}),
                                        ui::Spacer(0)});
    // A progress of 0.25 with a duration of 80 seconds gives 20 seconds elapsed. Digits of equal
    // width keep the elapsed time from shifting sideways as it changes.
    const ui::View times = ui::HStack(ui::VerticalAlignment::center, std::nullopt,
                                      {ui::Text(PelyxPlaybackMath::formattedTime(progress.value_or(0) * duration)),
                                       ui::Spacer(), ui::Text(PelyxPlaybackMath::formattedTime(duration))})
                               .font(theme.font(PelyxTextRole::caption))
                               .monospacedDigit()
                               .foregroundColor(theme.color(PelyxColorToken::textSecondary));
    // Padding precedes the surface so that the card's background covers it; the width limit then
    // applies to the finished card.
    return ui::VStack(ui::HorizontalAlignment::leading, spacing.sm, {header, waveform, times})
        .padding(spacing.md)
        .modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::large), PelyxSurfaceElevation::raised))
        .frame({.maxWidth = 420});
}
