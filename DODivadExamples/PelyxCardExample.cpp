/*
 * Shows four cards in a scrolling column, built from fixed sample texts. Three come from helper
 * functions that need no state. The fourth is made in the body because its action and its caption
 * share the `openCount` slot: a tap writes the slot and the caption reads it when the body runs.
 */
#include "DODivadExamples/PelyxCardExample.h"

#include "DODivadComponents/PelyxCard.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

// A screen that loses its default constructor, its `id` or its conversion to a view fails to
// compile here, not first in the catalog's `entryOf`.
static_assert(PelyxExample<PelyxCardExample>);

namespace {

// The English text doubles as the lookup key, so rewording a literal also changes which
// translation is looked up.
ui::Text localized(const char* key) { return ui::Text(ui::LocalizedStringKey{key}); }

ui::View label(const char* key, const char* systemImage) {
    return ui::Label(localized(key), ui::Image::system(systemImage));
}

ui::View secondary(const char* key) { return localized(key).foregroundStyle(ui::ShapeStyle::secondary); }

ui::View rentCard() {
    return PelyxCard{
        .header = localized("Monthly rent"),
        .content = ui::VStack(ui::HorizontalAlignment::leading, {localized("1,450 $").font(ui::Font::title2),
                                                                 secondary("Sample listing · 4½ · Plateau")})};
}

// Dense text sits on the opaque style: it never lies over glass.
ui::View descriptionCard() {
    return PelyxCard{.header = label("About this place", "text.alignleft"),
                     .content = localized("A long description wraps on several lines and stays readable because the "
                                          "card is opaque: dense text never sits on glass."),
                     .footer = localized("Fictitious data")};
}

// The picture stands for a photo: decoration only, so assistive technologies skip it.
ui::View listingCard() {
    // Only the height is fixed; `std::nullopt` leaves the width to the layout. Hiding comes last
    // in the chain so that it covers the overlaid symbol as well as the rectangle.
    const ui::View media =
        ui::Rectangle()
            .fill(ui::ShapeStyle::tint.opacity(0.25))
            .frame(std::nullopt, 120)
            .overlay(ui::Image::system("building.2").font(ui::Font::largeTitle).foregroundStyle(ui::ShapeStyle::tint))
            .accessibilityHidden();
    return PelyxCard{.media = media,
                     .header = localized("Loft on the canal"),
                     .content = secondary("Two bedrooms · 74 m² · Balcony"),
                     .footer = label("Available 1 July", "calendar")};
}

}  // namespace

PelyxCardExample::PelyxCardExample() : openCount_(0) {}

ui::View PelyxCardExample::body(ui::Context& cx) const {
    const auto openCount = cx.state("openCount", openCount_);
    // The card is wrapped in a `ui::View` so that the hint can be attached to it. The action
    // captures the slot handle by value, so it does not depend on this call's locals; the first
    // tap reads 0 and stores 1.
    const ui::View nearby =
        ui::View(PelyxCard{.style = PelyxCardStyle::floating,
                           .action = [openCount] { openCount.set(openCount.get() + 1); },
                           .content = ui::VStack(
                               ui::HorizontalAlignment::leading,
                               {label("3 listings nearby", "mappin.and.ellipse"),
                                ui::localizedFormat("Opened %lld times", {openCount.get()}).font(ui::Font::caption)})})
            .accessibilityHint(localized("Opens the list"));

    return ui::ScrollView(
        ui::VStack(ui::HorizontalAlignment::leading, 16, {rentCard(), descriptionCard(), listingCard(), nearby})
            .padding());
}
