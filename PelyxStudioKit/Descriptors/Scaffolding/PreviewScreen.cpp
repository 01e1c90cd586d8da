/*
 * Passes the content to the shared framedScene with this screen's own corner, border and shadow
 * values, then tints the framed result so that the controls inside inherit the primary colour.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewScreen.h"

#include "PelyxStudioKit/Descriptors/Scaffolding/internal/SceneFrame.h"

ui::View PreviewScreen::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    return framedScene(content, theme,
                       {.height = height,
                        .cornerRadius = 30,
                        .borderOpacity = 1,
                        .darkShadow = 0.4,
                        .lightShadow = 0.1,
                        .shadowRadius = 18})
        .tint(theme.color(PelyxColorToken::primary));
}
