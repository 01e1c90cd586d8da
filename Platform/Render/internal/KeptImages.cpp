/*
 * Stores images with their runs in a hash, counting the bytes of both against one budget.
 */
#include "Platform/Render/internal/KeptImages.h"

namespace render {

const KeptImages::Kept* KeptImages::find(const QByteArray& key) const {
    const auto found = images.constFind(key);
    return found == images.constEnd() ? nullptr : &*found;
}

const KeptImages::Kept& KeptImages::store(const QByteArray& key, QImage image) {
    std::vector<Compositing::Run> runs = Compositing::runsOf(image);
    return store(key, std::move(image), std::move(runs));
}

const KeptImages::Kept& KeptImages::store(const QByteArray& key, QImage image, std::vector<Compositing::Run> runs) {
    const qsizetype size = image.sizeInBytes() + qsizetype(runs.size() * sizeof(Compositing::Run));
    // Clearing comes before the insert, so the new image is kept even if it alone exceeds the
    // budget. Earlier results of `find` and `store` dangle from here.
    if (bytes + size > byteBudget) {
        images.clear();
        bytes = 0;
    }
    bytes += size;
    return *images.insert(key, Kept{std::move(image), std::move(runs)});
}

}  // namespace render
