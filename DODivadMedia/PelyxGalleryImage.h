#pragma once

#include <memory>

#include "DODivadMedia/PelyxGalleryItem.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/ViewTypes.h"

// One gallery item's picture, loaded through the shared cache: a spinner while it loads, the
// image when it arrives (fitted or filling the view), a small failure tile ("pelyx.media_
// unavailable") when it fails or there is nothing to load. The load starts when the view
// appears and again when the item's id changes; leaving (or another id) cancels it: the
// loader's stop token is signalled, and a cancelled load shows and caches nothing. Loading runs on the shared thread pool; the view
// itself stays on the main actor.
class PelyxGalleryImage : public ui::Component<PelyxGalleryImage> {
public:
    PelyxGalleryImage(PelyxGalleryItem item, std::shared_ptr<PelyxImageCache> cache, ui::ContentMode contentMode);

    ui::View body(ui::Context& cx) const;

    // How many loads have started (each a thumbnail or page that was shown), for tests and
    // benchmarks of what a gallery evaluates. Main actor.
    static std::uint64_t loadsStarted();

private:
    PelyxGalleryItem item_;
    std::shared_ptr<PelyxImageCache> cache_;
    ui::ContentMode contentMode_;
};
