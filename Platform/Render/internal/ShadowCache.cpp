#include "Platform/Render/internal/ShadowCache.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <list>
#include <utility>

#include "Platform/Render/internal/BackdropBlur.h"

namespace render {
namespace {

// The shadows least recently drawn are dropped beyond this many bytes: a few screens' cards
// at 2x, and the shadows of a scrolled list's cards.
constexpr std::size_t shadowCapacity = std::size_t(32) << 20;

// A shadow is named by what it is cast from: the coverage's alpha, where it lies in the part
// of the layer the shadow is cast from, and that part's size (its place in the layer falls
// on the reduction's blocks, so shifting it leaves the shadow as it is).
struct ShadowKey {
    std::uint64_t coverage = 0;
    QRect covered;  // pixels of the part
    QSize source;
    std::int64_t sigma = 0;  // in 1/256 pixel
    QRgb color = 0;
    friend bool operator==(const ShadowKey&, const ShadowKey&) = default;
};

size_t qHash(const ShadowKey& key, size_t seed = 0) {
    return ::qHash(key.coverage, seed) ^ ::qHash(key.covered.left() | key.covered.top() << 16, seed) ^
           ::qHash(key.covered.width() | key.covered.height() << 16, seed) ^
           ::qHash(key.source.width() * 31 + key.source.height() * 65537, seed) ^ ::qHash(key.sigma, seed) ^
           ::qHash(key.color, seed);
}

// `area` of `image` without copying its pixels.
QImage viewOf(const QImage& image, QRect area) {
    return QImage(
        image.constBits() + std::ptrdiff_t(area.top()) * image.bytesPerLine() + std::ptrdiff_t(area.left()) * 4,
        area.width(), area.height(), image.bytesPerLine(), image.format());
}

// The pixels of `image` whose alpha is not zero, bounded.
QRect coveredPixels(const QImage& image) {
    const int width = image.width();
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < width && qAlpha(line[first]) == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int last = width - 1;
        while (qAlpha(line[last]) == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = top < 0 ? y : top;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct KeptShadows {
    struct Entry {
        ShadowKey key;
        ShadowCache::Shadow shadow;
        std::size_t bytes = 0;
    };
    std::list<Entry> entries;  // the most recently drawn first
    QHash<ShadowKey, std::list<Entry>::iterator> byKey;
    std::size_t bytes = 0;
};

std::uint64_t coverageHash(const QImage& image) {
    // The alpha of eight pixels per word, in four independent lanes so the multiplications
    // need not wait for one another.
    constexpr std::uint64_t prime = 1099511628211ull;
    std::uint64_t lanes[4] = {1469598103934665603ull, 0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full,
                              0x165667b19e3779f9ull};
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        for (; x + 31 < width; x += 32) {
            for (int lane = 0; lane < 4; ++lane) {
                std::uint64_t word = 0;
                for (int pixel = 0; pixel < 8; ++pixel) {
                    word = word << 8 | (line[x + lane * 8 + pixel] >> 24);
                }
                lanes[lane] = (lanes[lane] ^ word) * prime;
            }
        }
        std::uint64_t rest = std::uint64_t(y) << 40;
        for (; x < width; ++x) {
            rest = (rest ^ (line[x] >> 24)) * prime;
        }
        lanes[0] = (lanes[0] ^ rest) * prime;
    }
    return lanes[0] ^ (lanes[1] * 3) ^ (lanes[2] * 5) ^ (lanes[3] * 7);
}

}  // namespace

ShadowCache::Coverage ShadowCache::coverageOf(const QImage& layer) {
    const QImage pixels =
        layer.format() == QImage::Format_ARGB32_Premultiplied || layer.format() == QImage::Format_ARGB32
            ? layer
            : layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect covered = coveredPixels(pixels);
    return {covered.isEmpty() ? 0 : coverageHash(viewOf(pixels, covered)), covered};
}

ShadowCache::Placed ShadowCache::shadow(const QImage& layer, double sigma, const QColor& color) {
    return shadow(layer, sigma, color, coverageOf(layer));
}

ShadowCache::Placed ShadowCache::shadow(const QImage& layer, double sigma, const QColor& color,
                                        const Coverage& coverage) {
    static const Shadow none;
    if (coverage.covered.isEmpty()) {
        return {none, QPoint()};
    }
    static KeptShadows kept;
    const QRect source = BackdropBlur::shadowSource(coverage.covered, layer.size(), sigma);
    const ShadowKey key{coverage.hash, coverage.covered.translated(-source.topLeft()), source.size(),
                        std::llround(sigma * 256), color.rgba()};
    if (const auto found = kept.byKey.constFind(key); found != kept.byKey.constEnd()) {
        kept.entries.splice(kept.entries.begin(), kept.entries, *found);
        return {kept.entries.front().shadow, source.topLeft()};
    }
    const QImage pixels = layer.format() == QImage::Format_ARGB32_Premultiplied
                              ? layer
                              : layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage image = BackdropBlur::shadow(viewOf(pixels, source), sigma, color);
    std::vector<Compositing::Run> runs = Compositing::runsOf(image);
    const std::size_t bytes = std::size_t(image.sizeInBytes()) + runs.size() * sizeof(Compositing::Run);
    while (!kept.entries.empty() && kept.bytes + bytes > shadowCapacity) {
        kept.bytes -= kept.entries.back().bytes;
        kept.byKey.remove(kept.entries.back().key);
        kept.entries.pop_back();
    }
    kept.entries.push_front({key, Shadow{std::move(image), std::move(runs)}, bytes});
    kept.byKey.insert(key, kept.entries.begin());
    kept.bytes += bytes;
    return {kept.entries.front().shadow, source.topLeft()};
}

}  // namespace render
