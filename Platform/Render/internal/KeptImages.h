#pragma once

#include "Platform/Render/internal/Compositing.h"

#include <QByteArray>
#include <QHash>
#include <QImage>

#include <vector>

namespace render {

/// Finished images by key, with the runs of their pixels: drawings that cost a blur (glass,
/// materials) are mostly redrawn unchanged frame after frame, over an unchanged backdrop. All
/// are dropped at once when more than the capacity pile up (a new screen: the old ones will
/// not come back soon). Main thread only.
class KeptImages {
public:
    struct Kept {
        QImage image;
        std::vector<Compositing::Run> runs;
    };

    explicit KeptImages(qsizetype capacity) : capacity(capacity) {}

    /// The image kept for `key`, or null.
    const Kept* find(const QByteArray& key) const;
    /// Keeps `image` for `key`, with its runs when the caller found them already; the result
    /// stays valid until the next store.
    const Kept& store(const QByteArray& key, QImage image);
    const Kept& store(const QByteArray& key, QImage image, std::vector<Compositing::Run> runs);

private:
    QHash<QByteArray, Kept> images;
    qsizetype capacity;
};

}  // namespace render
