// The top of a component's detail screen: the preview canvas with the live component or its
// navigation schematic, and the sheet that runs an isolated component full size.

#include "DODivadThemes/PelyxThemeModifier.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"
#include "PelyxStudioKit/Views/Preview/NavigationSchematic.h"
#include "PelyxStudioKit/Views/Preview/PreviewCanvas.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

ui::View runFullScreenButton(const ui::State<bool>& showsLivePreview) {
    return ui::Button(ui::Label(StudioL10n::text("Run full screen"), "play.fill").padding(ui::EdgeSet::horizontal, 6),
                      [showsLivePreview] { showsLivePreview.set(true); })
        .buttonStyle(ui::GlassProminentButtonStyle{})
        .controlSize(ui::ControlSize::large)
        .accessibilityIdentifier("run-live-preview");
}

// The button stands under the drawing, not over it: the drawn tab bar, toolbar and cards reach
// the drawing's bottom edge and stay whole.
ui::View schematic(const DetailScreen& screen) {
    return ui::VStack(ui::HorizontalAlignment::center, 14,
                      {NavigationSchematic{.componentID = screen.descriptor.id()}.frame(std::nullopt, 300),
                       runFullScreenButton(screen.showsLivePreview)});
}

}  // namespace

ui::View DetailParts::previewArea(const DetailScreen& screen) {
    const bool isIsolated = screen.isIsolated();
    return PreviewCanvas{.configuration = screen.model->preview(),
                         .theme = screen.model->resolvedTheme(),
                         .minHeight = screen.isRegularWidth ? 380.0 : 320.0,
                         .prefersStage = screen.descriptor.prefersStage() || isIsolated,
                         .content = isIsolated ? schematic(screen) : screen.preview()}
        .accessibilityIdentifier("component-preview");
}

ui::View DetailParts::livePreview(const DetailScreen& screen) {
    // Of the simulated conditions the full-size run shows only the theme (with its density)
    // and the appearance.
    ui::View content = screen.preview().modifier(pelyxTheme(screen.model->resolvedTheme()));
    switch (screen.model->preview().appearance) {
        case PelyxAppearance::light: content = content.environment<ui::ColorSchemeKey>(ui::ColorScheme::light); break;
        case PelyxAppearance::dark: content = content.environment<ui::ColorSchemeKey>(ui::ColorScheme::dark); break;
        case PelyxAppearance::system: break;
    }
    const auto showsLivePreview = screen.showsLivePreview;
    ui::View close =
        ui::Button(ui::Label(StudioL10n::text("Close preview"), "xmark").padding(ui::EdgeSet::horizontal, 6),
                   [showsLivePreview] { showsLivePreview.set(false); })
            .buttonStyle(ui::GlassButtonStyle{})
            .controlSize(ui::ControlSize::large)
            .accessibilityIdentifier("close-live-preview")
            .padding(ui::EdgeSet::bottom, 64);
    return content.safeAreaInset(ui::Edge::bottom, std::nullopt, close).frame({.minWidth = 820, .minHeight = 600});
}
