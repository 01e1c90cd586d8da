/*
 * Builds a gallery cell by stacking a live thumbnail, a divider and a text footer, then clipping
 * and decorating the stack as one card. The configuration and theme go on to the thumbnail, while
 * the footer needs just the descriptor and the favourite flag.
 */
#include "PelyxStudioKit/Views/Cards/ComponentCard.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Cards/ComponentThumbnail.h"
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"
#include "PelyxStudioKit/Views/Styling/HoverHighlight.h"
#include "PelyxStudioKit/Views/Styling/StudioCard.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

namespace {

constexpr std::string_view kitPrefix = "Pelyx";

ui::View favoriteStar() {
    return ui::Image::system("star.fill")
        .font(ui::Font::caption)
        .foregroundStyle(ui::Color::yellow)
        .accessibilityLabel(StudioL10n::text("Favourite"));
}

}  // namespace

// The prefix test is case-sensitive and removes five characters. A name that is exactly "Pelyx"
// gives an empty string, because substr accepts a position equal to the length.
std::string ComponentCard::shortName(const std::string& name) {
    return name.starts_with(kitPrefix) ? name.substr(kitPrefix.size()) : name;
}

ui::View ComponentCard::body(ui::Context&) const {
    const PelyxComponentInfo& info = descriptor.info();
    const std::string kind = studioLabel(info.kind);
    // A long name first shrinks to as little as 80% of its size, then is cut to one line. The
    // spacer takes the width left over, which puts the star at the trailing edge.
    const ui::View footer =
        ui::HStack(
            ui::VerticalAlignment::firstTextBaseline, 6,
            {ui::VStack(
                 ui::HorizontalAlignment::leading, 2,
                 {ui::Text(shortName(info.name))
                      .font(ui::Font::subheadline.weight(ui::FontWeight::semibold))
                      .lineLimit(1)
                      .minimumScaleFactor(0.8),
                  ui::Text(kind).font(ui::Font::caption).foregroundStyle(ui::ShapeStyle::secondary).lineLimit(1)}),
             ui::Spacer(0), ui::when(isFavorite, [] { return favoriteStar(); })})
            .padding(ui::EdgeInsets{10, 12, 10, 12});
    // One shape serves both the clipping and the click area, so they cannot drift apart, and the
    // card background and hover ring take the same radius. Clipping comes before those two, so it
    // cuts the thumbnail and footer but not what they add.
    const ui::RoundedRectangle shape(cornerRadius, ui::RoundedCornerStyle::continuous);
    return ui::VStack(ui::HorizontalAlignment::leading, 0,
                      {ComponentThumbnail{.descriptor = descriptor, .configuration = configuration, .theme = theme},
                       ui::Divider(), footer})
        .clipShape(shape)
        .modifier(studioCard(cornerRadius))
        .modifier(hoverRing(cornerRadius))
        .contentShape(shape)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(info.name + ", " + kind)
        .accessibilityAddTraits(ui::AccessibilityTraits::isButton)
        .accessibilityIdentifier("component-" + info.id);
}
