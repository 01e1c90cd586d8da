/*
 * Builds the preview stage by wrapping the content in layers, then stacks the note about simulated
 * settings under it. PreviewEnvironment writes the simulated conditions into the environment of
 * what it wraps, so whatever is applied after it keeps the window's values. The order of the
 * modifiers therefore decides what is simulated.
 */
#include "PelyxStudioKit/Views/Preview/PreviewCanvas.h"

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Preview/PreviewBackdropView.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

constexpr double frameRadius = 26;

// Gives true or nothing, but not false: false would be an override too, and could switch off a
// setting the user really has on.
std::optional<bool> onWhenSimulated(bool isSimulated) { return isSimulated ? std::optional<bool>(true) : std::nullopt; }

ui::View simulatedSettingsNote() {
    return ui::Label(StudioL10n::text("Simulated settings"), "wand.and.sparkles")
        .font(ui::Font::caption)
        .foregroundStyle(ui::ShapeStyle::secondary)
        .accessibilityHint(StudioL10n::text("These settings affect this preview only, not your device."));
}

}  // namespace

// Colour scheme and text size are written only when the configuration holds one, so otherwise the
// window's values pass through. The layout direction is written every time: in a right-to-left
// window the preview still runs left to right until that is simulated.
ui::View PreviewEnvironment::body(ui::Context&, ui::View content) const {
    ui::View view = content;
    if (const auto scheme = configuration.colorScheme()) view = view.environment<ui::ColorSchemeKey>(*scheme);
    if (const auto textSize = configuration.dynamicTypeSize())
        view = view.environment<ui::DynamicTypeSizeKey>(*textSize);
    view = view.environment<ui::LayoutDirectionKey>(configuration.rightToLeft ? ui::LayoutDirection::rightToLeft
                                                                              : ui::LayoutDirection::leftToRight);
    return view.modifier(
        pelyxAccessibilityOverrides({.reduceTransparency = onWhenSimulated(configuration.simulateReduceTransparency),
                                     .reduceMotion = onWhenSimulated(configuration.simulateReduceMotion)}));
}

ui::View PreviewCanvas::body(ui::Context&) const {
    // One shape both clips the stage and carries its border, so the two edges match. The backdrop
    // comes before the theme and the environment, and so receives both; the border comes after
    // them and does not.
    const ui::RoundedRectangle frameShape(frameRadius, ui::RoundedCornerStyle::continuous);
    // As wide as offered whatever the content's width: content wider than the column is centred
    // and cut at the rounded frame instead of widening the canvas past its page.
    ui::View stage =
        content.padding(contentPadding)
            .frame(
                {.minWidth = 0, .maxWidth = ui::infinity, .minHeight = minHeight, .alignment = ui::Alignment::center})
            .background(PreviewBackdropView{.backdrop = configuration.resolvedBackdrop(prefersStage)})
            .modifier(pelyxTheme(theme))
            .modifier(PreviewEnvironment{.configuration = configuration})
            .clipShape(frameShape)
            .overlay(frameShape.strokeBorder(ui::ShapeStyle::primary.opacity(0.1), 1).allowsHitTesting(false))
            .accessibilityElement(ui::AccessibilityChildBehavior::contain)
            .accessibilityLabel(StudioL10n::text("Preview"));
    return ui::VStack(ui::HorizontalAlignment::leading, 8,
                      {stage, ui::when(configuration.overridesEnvironment(), [] { return simulatedSettingsNote(); })});
}
