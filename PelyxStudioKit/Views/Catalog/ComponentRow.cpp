/*
 * Lays out one catalogue row from a descriptor and a favourite flag: a tinted category tile, the
 * name above its kind, and an optional star. It handles no clicks itself; the list that builds the
 * row adds the selection tag or link.
 */
#include "PelyxStudioKit/Views/Catalog/ComponentRow.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"
#include "PelyxStudioKit/Views/Styling/StudioIconTile.h"
#include "PelyxStudioKit/Views/Styling/StudioTint.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

ui::View ComponentRow::body(ui::Context&) const {
    const PelyxComponentInfo& info = descriptor.info();
    // The fixed tile size of 30 makes the names of all rows start at the same offset, and the
    // spacer pushes the star to the far edge. The full name is used here, unlike the shortened one
    // on gallery cards.
    return ui::HStack(ui::VerticalAlignment::center, 12,
                      {StudioIconTile{.systemImage = std::string(studioSymbol(info.category)),
                                      .tint = studioTint(info.category),
                                      .size = 30},
                       ui::VStack(ui::HorizontalAlignment::leading, 2,
                                  {ui::Text(info.name).font(ui::Font::body.weight(ui::FontWeight::medium)),
                                   ui::Text(studioLabel(info.kind))
                                       .font(ui::Font::caption)
                                       .foregroundStyle(ui::ShapeStyle::secondary)}),
                       ui::Spacer(0),
                       ui::when(isFavorite,
                                [] {
                                    // The row combines its children into one accessibility
                                    // element, so the star needs a label in words to contribute
                                    // the favourite state.
                                    return ui::Image::system("star.fill")
                                        .font(ui::Font::caption)
                                        .foregroundStyle(ui::Color::yellow)
                                        .accessibilityLabel(StudioL10n::text("Favourite"));
                                })})
        .padding(ui::EdgeSet::vertical, 2)
        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}
