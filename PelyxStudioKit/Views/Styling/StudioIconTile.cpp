#include "PelyxStudioKit/Views/Styling/StudioIconTile.h"

#include "Platform/UI/UI.h"

ui::View StudioIconTile::body(ui::Context&) const {
    return ui::Image::system(systemImage)
        .font(ui::Font::system(size * 0.46, ui::FontWeight::semibold))
        .foregroundStyle(ui::Color::white)
        .frame(size, size)
        .background(tint, ui::RoundedRectangle(size * 0.28, ui::RoundedCornerStyle::continuous))
        .accessibilityHidden(true);
}
