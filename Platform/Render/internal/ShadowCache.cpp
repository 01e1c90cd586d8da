#include "Platform/Render/internal/ShadowCache.h"

#include "Platform/Render/internal/BackdropBlur.h"

#include <QHash>

#include <cmath>
#include <cstdint>

namespace render {
namespace {

// Shadows are dropped all at once beyond this many (a new screen).
constexpr qsizetype capacity = 64;

struct ShadowKey {
    std::uint64_t coverage = 0;  // a hash of the layer's alpha
    int width = 0;
    int height = 0;
    std::int64_t sigma = 0;  // in 1/256 pixel
    QRgb color = 0;
    friend bool operator==(const ShadowKey&, const ShadowKey&) = default;
};

size_t qHash(const ShadowKey& key, size_t seed = 0) {
    return ::qHash(key.coverage, seed) ^ ::qHash(key.width, seed) ^ ::qHash(key.height << 16, seed) ^
           ::qHash(key.sigma, seed) ^ ::qHash(key.color, seed);
}

std::uint64_t coverageHash(const QImage& image) {
    std::uint64_t hash = 1469598103934665603ull;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint64_t word = 0;
        for (int x = 0; x < width; ++x) {
            word = word << 8 | qAlpha(line[x]);
            if ((x & 7) == 7) {
                hash = (hash ^ word) * 1099511628211ull;
            }
        }
        hash = (hash ^ word ^ std::uint64_t(y) << 40) * 1099511628211ull;
    }
    return hash;
}

}  // namespace

const ShadowCache::Shadow& ShadowCache::shadow(const QImage& layer, double sigma, const QColor& color) {
    static QHash<ShadowKey, Shadow> shadows;
    const ShadowKey key{coverageHash(layer), layer.width(), layer.height(), std::llround(sigma * 256), color.rgba()};
    if (const auto found = shadows.constFind(key); found != shadows.constEnd()) {
        return *found;
    }
    if (shadows.size() >= capacity) {
        shadows.clear();
    }
    QImage image = BackdropBlur::shadow(layer, sigma, color);
    std::vector<Compositing::Run> runs = Compositing::runsOf(image);
    return *shadows.insert(key, Shadow{std::move(image), std::move(runs)});
}

}  // namespace render
