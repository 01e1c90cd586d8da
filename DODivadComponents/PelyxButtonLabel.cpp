/*
 * Picks plain text or a symbol label; both branches carry the same one-line limit.
 */
#include "DODivadComponents/PelyxButtonLabel.h"

#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

ui::View PelyxButtonLabel::body(ui::Context&) const {
    if (!systemImage) return title.lineLimit(1);
    return ui::Label(title, ui::Image::system(*systemImage)).lineLimit(1);
}
