/*
 * Draws one component over its backdrop and keeps no state of its own: values, backdrop, theme and
 * appearance are worked out from the descriptor and the model in each evaluation.
 */
#include "PelyxStudioKit/Views/Capture/CaptureView.h"

#include "DODivadThemes/PelyxThemeModifier.h"
#include "PelyxStudioKit/Views/Detail/DetailState.h"
#include "PelyxStudioKit/Views/Preview/ComponentPreview.h"
#include "PelyxStudioKit/Views/Preview/PreviewBackdropView.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

ui::View CaptureView::body(ui::Context&) const {
    const InspectorValues values = DetailState::initial(descriptor, model->launch()).values;
    const PreviewConfiguration& preview = model->preview();
    // Isolation depends on the values, so it is asked after they are known, and the preview gets
    // the same values.
    const bool isIsolated = descriptor.isolatesNavigationWith(values);
    // The modifiers sit on the whole stack, so the backdrop and the component share one theme and
    // colour scheme.
    return ui::ZStack(
               ui::Alignment::center,
               {PreviewBackdropView{.backdrop = preview.resolvedBackdrop(descriptor.prefersStage())}.ignoresSafeArea(),
                componentPreview(descriptor, values).padding(isIsolated ? 0 : margin)})
        .modifier(pelyxTheme(model->resolvedTheme()))
        .environment<ui::ColorSchemeKey>(preview.appearance == PelyxAppearance::dark ? ui::ColorScheme::dark
                                                                                     : ui::ColorScheme::light)
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityIdentifier("capture");
}
