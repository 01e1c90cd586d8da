#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "DODivadCore/PelyxLoadState.h"
#include "DODivadMedia/PelyxBoundedCache.h"
#include "Platform/Foundation/Result.h"
#include "Platform/UI/Bitmap.h"
#include "Platform/UI/Image.h"

// Why a gallery image did not load: the load was cancelled (the view went away, or the loader
// gave up), or it failed (the message is for logs; the gallery shows the kit's own words).
struct PelyxGalleryLoadError {
    enum class Kind { cancelled, failed };
    Kind kind = Kind::failed;
    std::string message;

    static PelyxGalleryLoadError cancelled() { return {Kind::cancelled, {}}; }
    static PelyxGalleryLoadError failed(std::string message) { return {Kind::failed, std::move(message)}; }
};

// The images a gallery has loaded, by item identifier, shared by its thumbnails and viewer.
using PelyxImageCache = PelyxBoundedCache<std::string, ui::Image>;

// One image of a gallery: its identity (also its cache key), a description for people (shown
// in the viewer and spoken after the position), and either the image itself or a loader. A
// loader runs off the main thread (on the shared thread pool) and must not touch views or
// models; it returns the image or why it has none. Its stop token is signalled when the view
// that asked has gone (scrolled away, closed, shown another item): a loader that waits should
// then give up with PelyxGalleryLoadError::cancelled() and draw nothing, since nothing will
// show its image.
//
//   PelyxGalleryItem::withImage("photo-1", "Courtyard walls and a pool", image)
//   PelyxGalleryItem::withLoader("remote", "A photo", [url](std::stop_token stop) { return download(url, stop); })
struct PelyxGalleryItem {
    using Loader = std::function<fnd::Result<ui::Image, PelyxGalleryLoadError>(std::stop_token)>;
    using BitmapLoader =
        std::function<fnd::Result<std::shared_ptr<const ui::Bitmap>, PelyxGalleryLoadError>(std::stop_token)>;

    std::string id;
    std::string description;
    std::optional<ui::Image> localImage;
    Loader loader;

    static PelyxGalleryItem withImage(std::string id, std::string description, ui::Image image);
    static PelyxGalleryItem withLoader(std::string id, std::string description, Loader load);
    // A loader of pixels: the image is made decorative at scale 1; errors pass through.
    static PelyxGalleryItem withBitmapLoader(std::string id, std::string description, BitmapLoader load);

    // The kit's "pelyx.image_of_count" with index + 1 and count, then ", " and the trimmed
    // description when it has any text.
    static std::string accessibilityLabel(int index, int count, const std::string& description);
};

// The load of one item's image, for the gallery's thumbnails and viewer.
namespace PelyxGalleryLoading {

// Blocking: runs on a loading thread. A local image is returned at once (the cache is not
// touched); an item without a loader is empty; a cached image is a hit (now the most recently
// used); otherwise the loader runs with `stop`: a cancellation gives idle, a failure the kit's
// "pelyx.media_unavailable", and a success is cached under the item's id and returned, unless
// a stop was requested meanwhile (then idle, nothing cached).
PelyxLoadState<ui::Image> load(const PelyxGalleryItem& item, PelyxImageCache& cache, std::stop_token stop);

}  // namespace PelyxGalleryLoading
