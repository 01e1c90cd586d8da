/*
 * Picks one colour role and line width from the field's state, then draws the border as an
 * overlay, so the content's layout size stays the same.
 */
#include "DODivadEffects/PelyxFieldOutlineModifier.h"

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/StrokeStyle.h"

ui::View PelyxFieldOutlineModifier::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    PelyxColorToken role = PelyxColorToken::separator;
    double lineWidth = 1;
    // Error is tested again inside, so a field that is both focused and wrong shows the error
    // colour.
    if (hasError || isFocused) {
        role = hasError ? PelyxColorToken::destructive : PelyxColorToken::focusRing;
        lineWidth = 2;
    }
    ui::StrokeStyle stroke;
    stroke.lineWidth = lineWidth;
    return content.overlay(shape.strokeBorder(theme.color(role), stroke));
}

PelyxFieldOutlineModifier pelyxFieldOutline(bool isFocused, bool hasError, ui::Shape shape) {
    return PelyxFieldOutlineModifier{.isFocused = isFocused, .hasError = hasError, .shape = std::move(shape)};
}
