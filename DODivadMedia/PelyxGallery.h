#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DODivadMedia/PelyxGalleryItem.h"
#include "DODivadMedia/PelyxGalleryLayout.h"
#include "Platform/UI/Component.h"

// A scrolling grid of rounded thumbnails (or the first three featured above it); activating a
// thumbnail opens the full-size viewer on it in a sheet. One image cache serves the thumbnails
// and the viewer: the caller's, or one the gallery keeps for its life (of `cacheCapacity`
// entries, at least 1; a later capacity does not replace it). Only the thumbnails on screen
// are evaluated and load. A selection marks one item with a ring and a check mark (and the
// selected trait); activating a thumbnail does not change it. With no items the gallery says
// "pelyx.no_data".
//
//   PelyxGallery(items, {.layout = PelyxGalleryLayout::featured, .selection = "photo-2"})
class PelyxGallery : public ui::Component<PelyxGallery> {
public:
    struct Options {
        std::shared_ptr<PelyxImageCache> cache;
        int cacheCapacity = 64;
        // Raised to 44.
        double minimumCellWidth = 104;
        PelyxGalleryLayout layout = PelyxGalleryLayout::grid;
        std::optional<std::string> selection;
    };
    explicit PelyxGallery(std::vector<PelyxGalleryItem> items);
    PelyxGallery(std::vector<PelyxGalleryItem> items, Options options);

    double minimumCellWidth() const { return options_.minimumCellWidth; }

    ui::View body(ui::Context& cx) const;

private:
    std::shared_ptr<const std::vector<PelyxGalleryItem>> items_;
    Options options_;
};
