#include "Platform/Render/internal/ShadowCache.h"

#include <QHash>
#include <cmath>
#include <cstdint>

#include "Platform/Render/internal/BackdropBlur.h"

namespace render {
namespace {

// Shadows are dropped all at once beyond this many (a new screen).
constexpr qsizetype shadowCapacity = 64;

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

std::uint64_t ShadowCache::coverageOf(const QImage& layer) { return coverageHash(layer); }

const ShadowCache::Shadow& ShadowCache::shadow(const QImage& layer, double sigma, const QColor& color) {
    return shadow(layer, sigma, color, coverageHash(layer));
}

const ShadowCache::Shadow& ShadowCache::shadow(const QImage& layer, double sigma, const QColor& color,
                                               std::uint64_t coverage) {
    static QHash<ShadowKey, Shadow> shadows;
    const ShadowKey key{coverage, layer.width(), layer.height(), std::llround(sigma * 256), color.rgba()};
    if (const auto found = shadows.constFind(key); found != shadows.constEnd()) {
        return *found;
    }
    if (shadows.size() >= shadowCapacity) {
        shadows.clear();
    }
    QImage image = BackdropBlur::shadow(layer, sigma, color);
    std::vector<Compositing::Run> runs = Compositing::runsOf(image);
    return *shadows.insert(key, Shadow{std::move(image), std::move(runs)});
}

}  // namespace render
