#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <vector>

#include "Platform/Render/internal/Compositing.h"

namespace render {

// Finished images by key, with the runs of their pixels: drawings that cost a blur (glass,
// materials) are mostly redrawn unchanged frame after frame, over an unchanged backdrop. All
// are dropped at once when their bytes pass the budget (a new screen: the old ones will not
// come back soon); the budget holds the glass of a busy screen several times over, so one
// frame never drops what it drew itself. Main thread only.
class KeptImages {
public:
    struct Kept {
        QImage image;
        std::vector<Compositing::Run> runs;
    };

    explicit KeptImages(qsizetype byteBudget) : byteBudget(byteBudget) {}

    // The image kept for `key`, or null.
    const Kept* find(const QByteArray& key) const;
    // Keeps `image` for `key`, with its runs when the caller found them already; the result
    // stays valid until the next store.
    const Kept& store(const QByteArray& key, QImage image);
    const Kept& store(const QByteArray& key, QImage image, std::vector<Compositing::Run> runs);

private:
    QHash<QByteArray, Kept> images;
    qsizetype byteBudget;
    qsizetype bytes = 0;
};

}  // namespace render
