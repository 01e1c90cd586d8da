/*
 * Builds one small glass chip and shows it twice, edge to edge, under opposite colour schemes.
 * Theme and scheme travel through the environment: each half sets both around its content, and the
 * chip resolves them from its context when it is built, so the chip code is the same for either
 * side.
 */
#include "PelyxStudioKit/Views/Themes/ThemeSpecimen.h"

#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Views/Preview/PreviewBackdropView.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace {

// "Aa" in the theme's headline font and text colour on a glass capsule of the theme.
struct SpecimenControl : ui::Component<SpecimenControl> {
    ui::View body(ui::Context& cx) const {
        // Resolved on each build from the surrounding context, so the font and colour follow the
        // theme and scheme of the half that holds the chip.
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        return ui::Text("Aa")
            .font(theme.font(PelyxTextRole::headline))
            .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
            .padding(ui::EdgeInsets{8, 14, 8, 14})
            .modifier(pelyxSurface(PelyxSurfaceStyle::standard(), ui::Capsule()));
    }
};

ui::View half(const PelyxTheme& theme, ui::ColorScheme scheme) {
    // The modifiers wrap the whole stack, so the stage behind the chip gets the same theme and
    // scheme as the chip. The infinite maximum size lets the two halves share the offered width.
    return ui::ZStack(ui::Alignment::center,
                      {PreviewBackdropView{.backdrop = PreviewBackdrop::stage}, SpecimenControl{}})
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .modifier(pelyxTheme(theme))
        .environment<ui::ColorSchemeKey>(scheme);
}

}  // namespace

ui::View ThemeSpecimen::body(ui::Context&) const {
    return ui::HStack(ui::VerticalAlignment::center, 0,
                      {half(theme, ui::ColorScheme::light), half(theme, ui::ColorScheme::dark)})
        .allowsHitTesting(false)
        .accessibilityHidden(true);
}
