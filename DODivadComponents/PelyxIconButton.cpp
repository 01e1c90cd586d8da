/*
 * Draws a symbol-only button by sizing the glyph, colouring it for the fill, and then applying
 * chrome and hit target around the platform button. The text travels inside the label although
 * only the icon is drawn.
 */
#include "DODivadComponents/PelyxIconButton.h"

#include "DODivadComponents/PelyxButtonChrome.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "DODivadTokens/PelyxControlMetrics.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace {

// Room around the glyph so its optical size does not touch the circle.
constexpr double glyphFrameAllowance = 4;

}  // namespace

ui::View PelyxIconButton::body(ui::Context& cx) const {
    // An icon size of 16 would give a frame of 20. The frame is a minimum, so a larger glyph can
    // still widen it.
    const double glyphFrame =
        PelyxControlMetrics(PelyxThemed::resolve(cx).platform()).iconSize(size) + glyphFrameAllowance;
    const ui::View glyph = ui::Label(label, ui::Image::system(systemImage))
                               .labelStyle(ui::LabelStyle::iconOnly)
                               .frame({.minWidth = glyphFrame, .minHeight = glyphFrame})
                               .modifier(pelyxButtonLabelContrast(variant, role));
    return ui::Button(glyph, action, role)
        .buttonBorderShape(ui::ButtonBorderShape::circle())
        .modifier(pelyxButtonChrome(variant, role, size))
        .modifier(pelyxHitTarget())
        .help(label.plainText());
}
