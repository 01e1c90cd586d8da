/*
 * Builds a symbol-only button from a look and a theme, adding the frame and the circle only when
 * the look asks for them.
 */
#include "DODivadComponents/internal/PelyxIconOnlyButton.h"

#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"

namespace pelyx_components {

ui::View iconOnlyButton(const IconOnlyButtonLook& look, const ResolvedPelyxTheme& theme, std::function<void()> action) {
    // The label holds the word as well as the symbol; the icon-only style keeps the word from
    // being drawn.
    ui::View label = ui::View(ui::Label(PelyxL10n::string(look.label), look.systemImage))
                         .environment<ui::LabelStyleKey>(ui::LabelStyle::iconOnly)
                         .font(ui::Font::textStyle(look.textStyle, std::nullopt, ui::FontWeight::bold))
                         .foregroundStyle(theme.color(PelyxColorToken::textSecondary));
    if (look.side) label = label.frame(*look.side, *look.side);
    // Comes after the frame so that the circle takes the framed size: with a side of 28 it is 28
    // points across.
    if (look.circleOpacity)
        label =
            label.background(ui::Circle().fill(theme.color(PelyxColorToken::textPrimary).opacity(*look.circleOpacity)));
    return ui::Button(label, std::move(action)).buttonStyle(ui::PlainButtonStyle{}).modifier(pelyxHitTarget());
}

}  // namespace pelyx_components
