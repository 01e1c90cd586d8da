/*
 * Maps a backdrop choice to a view that fills the space offered. Plain colours become a filled
 * rectangle, drawn ones a canvas hidden from accessibility that hands its context and size to a
 * BackdropDrawings function. The theme is resolved from the context only in the branches that use
 * its colours.
 */
#include "PelyxStudioKit/Views/Preview/PreviewBackdropView.h"

#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Views/Preview/internal/BackdropDrawings.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/GraphicsContext.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/View.h"

namespace {

ui::View drawing(std::function<void(ui::GraphicsContext&, ui::Size)> draw) {
    return ui::Canvas(std::move(draw)).accessibilityHidden(true);
}

ui::View plain(const ui::Color& color) { return ui::Rectangle().fill(color); }

}  // namespace

ui::View PreviewBackdropView::body(ui::Context& cx) const {
    switch (backdrop) {
        case PreviewBackdrop::stage: {
            const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
            // The colours are read here and captured by value, so the draw callback needs neither
            // the theme nor the context when it runs later for a new size.
            const BackdropDrawings::StageColors colors{
                theme.color(PelyxColorToken::background), theme.color(PelyxColorToken::textPrimary),
                theme.color(PelyxColorToken::primary),    theme.color(PelyxColorToken::accent),
                theme.color(PelyxColorToken::secondary),  theme.color(PelyxColorToken::surface)};
            return drawing(
                [colors](ui::GraphicsContext& g, ui::Size size) { BackdropDrawings::colourStage(g, size, colors); });
        }
        case PreviewBackdrop::white: return plain(ui::Color::white);
        case PreviewBackdrop::black: return plain(ui::Color::black);
        case PreviewBackdrop::scene: return drawing(&BackdropDrawings::scene);
        case PreviewBackdrop::checkerboard: return drawing(&BackdropDrawings::checkerboard);
        // Both leave the switch for the theme background below, which also catches a value no case
        // names.
        case PreviewBackdrop::automatic:
        case PreviewBackdrop::themed: break;
    }
    return plain(PelyxThemed::resolve(cx).color(PelyxColorToken::background));
}
