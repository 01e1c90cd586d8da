/*
 * Stacks a caption over a gallery built from galleryExampleItems() with fixed options; it keeps no
 * state of its own and leaves the context unused.
 */
#include "DODivadExamples/PelyxGalleryExample.h"

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "DODivadExamples/internal/PelyxGalleryExampleItems.h"
#include "DODivadMedia/PelyxGallery.h"
#include "Platform/UI/Stacks.h"

static_assert(PelyxExample<PelyxGalleryExample>);

PelyxGalleryExample::PelyxGalleryExample() = default;

// The cache capacity below is tied to the number of gradients in the item list, so change the two
// together.
ui::View PelyxGalleryExample::body(ui::Context&) const {
    // A cache of twelve holds every gradient, so each loads once per gallery.
    return ui::VStack(
        ui::HorizontalAlignment::leading, 8,
        {example_texts::caption(
             "Sample data \u00b7 drawings and gradients generated in code, one slow image and one failing image.")
             .padding(ui::EdgeSet::horizontal),
         PelyxGallery(galleryExampleItems(), {.cacheCapacity = 12,
                                              .minimumCellWidth = 104,
                                              .layout = PelyxGalleryLayout::featured,
                                              .selection = "drawing-1"})});
}
