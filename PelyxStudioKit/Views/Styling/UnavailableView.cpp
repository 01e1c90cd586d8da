/*
 * Builds the centred placeholder from three strings, and fills those strings for the case of a
 * search without results. The search form only chooses texts and a symbol; the body lays out
 * whatever it is given, so both ways of making the view look alike.
 */
#include "PelyxStudioKit/Views/Styling/UnavailableView.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

// An empty query gets the advice about filters, since there is no text to quote; otherwise the
// query is put in the message as typed.
UnavailableView UnavailableView::search(const std::string& query) {
    return UnavailableView{
        .title = StudioL10n::text("No Results"),
        .systemImage = "magnifyingglass",
        .description = query.empty() ? StudioL10n::text("Check the filters or try a new search.")
                                     : StudioL10n::format(
                                           "No results for “%@”. Check the spelling or try a new search.", {query})};
}

ui::View UnavailableView::body(ui::Context&) const {
    return ui::VStack(ui::HorizontalAlignment::center, 10,
                      {ui::Image::system(systemImage)
                           .font(ui::Font::system(40, ui::FontWeight::regular))
                           .foregroundStyle(ui::ShapeStyle::secondary),
                       ui::Text(title).font(ui::Font::title2.weight(ui::FontWeight::semibold)),
                       ui::when(!description.empty(),
                                [&] {
                                    // Built only for a description that is not empty, so a title
                                    // alone leaves no blank line below it.
                                    return ui::Text(description)
                                        .font(ui::Font::callout)
                                        .foregroundStyle(ui::ShapeStyle::secondary)
                                        .multilineTextAlignment(ui::TextAlignment::center);
                                })})
        .padding(24)
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}
