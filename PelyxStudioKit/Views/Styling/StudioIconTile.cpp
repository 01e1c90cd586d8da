/*
 * Scales a white symbol and its tinted tile from one size, and hides both from accessibility.
 */
#include "PelyxStudioKit/Views/Styling/StudioIconTile.h"

#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

ui::View StudioIconTile::body(ui::Context&) const {
    // At a size of 50 points the symbol's font is 23 points and the corner radius 14.
    return ui::Image::system(systemImage)
        .font(ui::Font::system(size * 0.46, ui::FontWeight::semibold))
        .foregroundStyle(ui::Color::white)
        .frame(size, size)
        .background(tint, ui::RoundedRectangle(size * 0.28, ui::RoundedCornerStyle::continuous))
        .accessibilityHidden(true);
}
