/*
 * Draws the theme sample and a hint in a scrolling column, taking both the theme and the preview
 * conditions from the shared model. The page holds no state of its own, so a theme chosen on a
 * card reaches it through the model.
 */
#include "PelyxStudioKit/Views/Themes/ThemePreviewPage.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Preview/PreviewCanvas.h"
#include "PelyxStudioKit/Views/Themes/ThemeSampleView.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

ui::View ThemePreviewPage::body(ui::Context&) const {
    // Resolved once, so the canvas and the page title are sure to name the same theme.
    const PelyxTheme theme = model->resolvedTheme();
    ui::View column =
        ui::VStack(ui::HorizontalAlignment::leading, 16,
                   {PreviewCanvas{.configuration = model->preview(),
                                  .theme = theme,
                                  .minHeight = canvasMinimumHeight,
                                  .prefersStage = false,
                                  .content = ThemeSampleView{}},
                    ui::Text(StudioL10n::text("Select a theme to apply it to every preview. Duplicate one to edit it."))
                        .foregroundStyle(ui::ShapeStyle::secondary)});
    // The inner frame caps the padded column at 900 points, which leaves 860 for the content, and
    // the outer one fills the window and centres it: at 1200 points, 150 stay free on either side.
    return ui::ScrollView({.showsIndicators = true},
                          column.padding(20).frame({.maxWidth = maximumWidth}).frame({.maxWidth = ui::infinity}))
        .background(ui::Color::windowBackground)
        .navigationTitle(ui::Text(theme.name));
}
