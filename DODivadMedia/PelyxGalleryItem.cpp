/*
 * Builds gallery items and performs the blocking load that turns one into a load state. A bitmap
 * loader is wrapped into an ordinary one, so the load deals with a single loader type; it tries
 * the local image, then the cache, and only then the loader.
 */
#include "DODivadMedia/PelyxGalleryItem.h"

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/Unicode.h"

PelyxGalleryItem PelyxGalleryItem::withImage(std::string id, std::string description, ui::Image image) {
    return {std::move(id), std::move(description), std::move(image), nullptr};
}

PelyxGalleryItem PelyxGalleryItem::withLoader(std::string id, std::string description, Loader load) {
    return {std::move(id), std::move(description), std::nullopt, std::move(load)};
}

PelyxGalleryItem PelyxGalleryItem::withBitmapLoader(std::string id, std::string description, BitmapLoader load) {
    return withLoader(std::move(id), std::move(description),
                      [load = std::move(load)](std::stop_token stop) -> fnd::Result<ui::Image, PelyxGalleryLoadError> {
                          auto pixels = load(std::move(stop));
                          if (!pixels) return pixels.error();
                          return ui::Image::decorative(std::move(pixels).value(), 1);
                      });
}

std::string PelyxGalleryItem::accessibilityLabel(int index, int count, const std::string& description) {
    // Index 0 of 12 passes 1 and 12 to the format; a description of blanks alone adds no comma.
    std::string label = PelyxL10n::format(PelyxL10n::Key::imageOfCount, {index + 1, count});
    const std::string trimmed = fnd::trimmingWhitespaceAndNewlines(description);
    if (!trimmed.empty()) label += ", " + trimmed;
    return label;
}

namespace PelyxGalleryLoading {

PelyxLoadState<ui::Image> load(const PelyxGalleryItem& item, PelyxImageCache& cache, std::stop_token stop) {
    using State = PelyxLoadState<ui::Image>;
    if (item.localImage) return State::loaded(*item.localImage);
    if (!item.loader) return State::empty();
    // The cache's lock is not held while the loader runs, so two loads of one id can both miss;
    // the later insert then replaces the earlier.
    if (auto cached = cache.value(item.id)) return State::loaded(std::move(*cached));
    auto loaded = item.loader(stop);
    if (!loaded) {
        if (loaded.error().kind == PelyxGalleryLoadError::Kind::cancelled) return State::idle();
        return State::failed(PelyxL10n::string(PelyxL10n::Key::mediaUnavailable));
    }
    // A loader may ignore its token and still return a picture; dropping it here keeps a cancelled
    // load out of the cache.
    if (stop.stop_requested()) return State::idle();
    cache.insert(loaded.value(), item.id);
    return State::loaded(std::move(loaded).value());
}

}  // namespace PelyxGalleryLoading
