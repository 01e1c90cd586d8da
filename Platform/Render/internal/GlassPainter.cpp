#include "Platform/Render/internal/GlassPainter.h"

#include <QHash>
#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>

#include "Platform/Render/internal/BackdropBlur.h"
#include "Platform/Render/internal/Compositing.h"
#include "Platform/UI/ResolvedColor.h"
#include "Platform/UI/TextContrast.h"

namespace render {
namespace {

// The look in numbers, per point of the design; tuned by eye over busy and plain backdrops.
struct GlassRecipe {
    double blurSigma;   // points
    double saturation;  // 1 keeps the backdrop's colourfulness
    double lift;        // share of white mixed in beneath the tint
    QColor tint;        // drawn over the lifted backdrop
    double glow;        // share of white mixed in over the tint (pointer over or pressing)
    double rimTop;      // rim opacity where the edge faces up
    double rimBottom;
    double shadowOpacity;
};

GlassRecipe recipeFor(const GlassLook& look) {
    GlassRecipe recipe{};
    recipe.blurSigma = look.isClear ? 3.5 : 9;
    recipe.saturation = look.isClear ? 1.15 : 1.45;
    recipe.lift = look.isDark ? 0.02 : (look.isClear ? 0.04 : 0.10);
    // A prominent button's tint must read as its colour on any backdrop (its label's colour is
    // chosen against the tint alone); surfaces only take on a hue of it.
    const bool isProminent = look.tint && look.isInteractive;
    const double tintOpacity = isProminent ? (look.isClear ? 0.70 : 0.84) : (look.isClear ? 0.17 : 0.42);
    if (look.tint) {
        recipe.tint = *look.tint;
        recipe.tint.setAlphaF(float(look.tint->alphaF() * tintOpacity));
    } else if (look.isDark) {
        recipe.tint = QColor(20, 20, 24, int(255 * (look.isClear ? 0.14 : 0.34)));
    } else {
        recipe.tint = QColor(255, 255, 255, int(255 * (look.isClear ? 0.10 : 0.30)));
    }
    // Under a nearly opaque tint a brighter backdrop would hardly show: brighten the tint itself.
    double& brightening = isProminent ? recipe.glow : recipe.lift;
    if (look.isPressed) {
        brightening += isProminent ? 0.16 : 0.14;
    } else if (look.isHovered) {
        brightening += isProminent ? 0.08 : 0.07;
    }
    recipe.rimTop = look.isDark ? 0.42 : 0.85;
    recipe.rimBottom = look.isDark ? 0.10 : 0.30;
    recipe.shadowOpacity = look.isDark ? 0.40 : (look.isClear ? 0.08 : 0.14);
    return recipe;
}

// The relative luminances (0...1) the glass may show beneath its labels: a label lighter than
// the glass needs it dark enough, a darker label needs it light enough.
struct LegibleRange {
    double floor = 0;
    double ceiling = 1;
    bool isUnbounded() const { return floor <= 0 && ceiling >= 1; }
};

// Text needs ui::minimumTextContrast with what it sits on. The glass aims a little higher: the
// edges of strokes and the blur's variation across a label fall a little short of the aim.
constexpr double aimedContrast = 5.0;

LegibleRange legibleRange(const std::vector<GlassLabel>& labels) {
    using ui::ResolvedColor;
    LegibleRange range;
    double lightLabels = 0;
    double darkLabels = 0;
    // Secondary and dimmed labels that no glass makes legible still read best on their own side.
    double faintLightLabels = 0;
    double faintDarkLabels = 0;
    for (const GlassLabel& label : labels) {
        // The label's contrast with a grey glass beneath it (through its veil; a translucent
        // label takes on some of what it covers), as the renderer blends: in gamma-encoded
        // components.
        const auto contrastOn = [&](double grey) {
            const double veil = label.veil.alphaF();
            const double beneath[3] = {veil * label.veil.redF() + (1 - veil) * grey,
                                       veil * label.veil.greenF() + (1 - veil) * grey,
                                       veil * label.veil.blueF() + (1 - veil) * grey};
            const double alpha = label.color.alphaF();
            const double ink[3] = {alpha * label.color.redF() + (1 - alpha) * beneath[0],
                                   alpha * label.color.greenF() + (1 - alpha) * beneath[1],
                                   alpha * label.color.blueF() + (1 - alpha) * beneath[2]};
            return ResolvedColor::contrastRatioOfLuminances(
                ResolvedColor::luminance(ink[0], ink[1], ink[2]),
                ResolvedColor::luminance(beneath[0], beneath[1], beneath[2]));
        };
        const bool isLight = contrastOn(0) >= contrastOn(1);
        double good = isLight ? 0 : 1;
        double bad = isLight ? 1 : 0;
        // A label that no glass could make legible (a dimmed or secondary one) is left as it is,
        // one that any glass carries needs nothing, and one just legible at best gets the best.
        const double aim = std::min(aimedContrast, contrastOn(good));
        if (aim < ui::minimumTextContrast) {
            (isLight ? faintLightLabels : faintDarkLabels) += label.weight;
            continue;
        }
        if (contrastOn(bad) >= aim) {
            continue;
        }
        for (int step = 0; step < 20; ++step) {
            const double middle = (good + bad) / 2;
            (contrastOn(middle) >= aim ? good : bad) = middle;
        }
        const double bound = ResolvedColor::luminance(good, good, good);
        if (isLight) {
            range.ceiling = std::min(range.ceiling, bound);
            lightLabels += label.weight;
        } else {
            range.floor = std::max(range.floor, bound);
            darkLabels += label.weight;
        }
    }
    // Light and dark labels on one glass that no shade serves both: the greater share wins
    // (the text rather than a coloured symbol beside it).
    if (range.floor > range.ceiling) {
        if (lightLabels >= darkLabels) {
            range.floor = 0;
        } else {
            range.ceiling = 1;
        }
    }
    // Nor is glass taken to one extreme for a few labels when more faint ones on it would vanish
    // there: an accent-coloured symbol among grey ones leaves the glass its own shade.
    if (range.ceiling < 1 && faintDarkLabels > lightLabels) {
        range.ceiling = 1;
    }
    if (range.floor > 0 && faintLightLabels > darkLabels) {
        range.floor = 0;
    }
    return range;
}

// The range for `labels`, remembered for the label sets drawn lately: most frames draw the
// same labels on the same glass, and finding the range takes a few hundred powers.
LegibleRange keptLegibleRange(const std::vector<GlassLabel>& labels) {
    struct Kept {
        std::vector<GlassLabel> labels;
        LegibleRange range;
    };
    static std::vector<Kept> kept;
    static std::size_t oldest = 0;
    constexpr std::size_t capacity = 64;
    const auto isSame = [](const GlassLabel& a, const GlassLabel& b) {
        return a.color == b.color && a.veil == b.veil && a.weight == b.weight;
    };
    for (const Kept& candidate : kept) {
        if (std::equal(candidate.labels.begin(), candidate.labels.end(), labels.begin(), labels.end(), isSame)) {
            return candidate.range;
        }
    }
    const LegibleRange range = legibleRange(labels);
    if (kept.size() < capacity) {
        kept.push_back({labels, range});
    } else {
        kept[oldest] = {labels, range};
        oldest = (oldest + 1) % capacity;
    }
    return range;
}

// Gamma-encoded sRGB components to linear light and back, by table (glass is toned a pixel at
// a time).
constexpr int transferSteps = 4096;

struct TransferTables {
    std::vector<float> toLinear;
    std::vector<float> toEncoded;
    static double encoded(double linear) {
        return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    }
    static const TransferTables& shared() {
        static const TransferTables tables = [] {
            TransferTables made;
            made.toLinear.resize(transferSteps + 1);
            made.toEncoded.resize(transferSteps + 1);
            for (int step = 0; step <= transferSteps; ++step) {
                const double value = double(step) / transferSteps;
                made.toLinear[std::size_t(step)] = float(ui::ResolvedColor::toLinear(value));
                made.toEncoded[std::size_t(step)] = float(encoded(value));
            }
            return made;
        }();
        return tables;
    }
};

inline float lookUp(const float* table, float value) {
    return table[int(std::clamp(value, 0.0f, 1.0f) * float(transferSteps) + 0.5f)];
}

// Darkens or lightens one glass pixel (premultiplied components 0...alpha, stored blue, green,
// red) into the legible range: darkening keeps its hue, lightening mixes in white.
inline void keepLegible(float (&channels)[3], float alpha, float floor, float ceiling, const TransferTables& transfer) {
    if (alpha <= 0) {
        return;
    }
    const float inverse = 1 / alpha;
    float linear[3];
    for (int channel = 0; channel < 3; ++channel) {
        linear[channel] = lookUp(transfer.toLinear.data(), channels[channel] * inverse);
    }
    // Luminance weights of blue, green and red, as stored.
    const float luminance = 0.0722f * linear[0] + 0.7152f * linear[1] + 0.2126f * linear[2];
    if (luminance > ceiling) {
        const float darkening = ceiling / luminance;
        for (float& value : linear) value *= darkening;
    } else if (luminance < floor) {
        const float whitening = (floor - luminance) / (1 - luminance);
        for (float& value : linear) value += (1 - value) * whitening;
    } else {
        return;
    }
    for (int channel = 0; channel < 3; ++channel) {
        channels[channel] = lookUp(transfer.toEncoded.data(), linear[channel]) * alpha;
    }
}

// The faint sheen over the top half of a glass area: `opacity` at the top of the pixels its
// blur reads (the area widened by the blur's reach), fading to none at the area's middle.
struct Sheen {
    double opacity = 0;
    double top = 0;  // image rows
    double middle = 0;
    double at(double y) const { return opacity * std::max(0.0, 1 - (y - top) / std::max(1.0, middle - top)); }
};

// Saturates, lifts and tints premultiplied float pixels (0...255) of a reduced blur in place,
// lays the sheen over them, and keeps the result in the range its labels need.
void tone(float* pixels, const BackdropBlur::Reduced& layout, const QRect& part, const GlassRecipe& recipe,
          const Sheen& sheen, const LegibleRange& legible) {
    const int width = layout.width;
    const float tintAlpha = float(recipe.tint.alphaF());
    // Stored blue, green, red (ARGB32 in memory).
    const float tintChannels[3] = {recipe.tint.blueF() * tintAlpha, recipe.tint.greenF() * tintAlpha,
                                   recipe.tint.redF() * tintAlpha};
    const float saturation = float(recipe.saturation);
    const float lift = float(recipe.lift);
    const bool isBounded = !legible.isUnbounded();
    const float floor = float(legible.floor);
    const float ceiling = float(legible.ceiling);
    const TransferTables& transfer = TransferTables::shared();
    // A pixel whose least component is lighter than the floor and whose greatest is darker than
    // the ceiling is in range whatever its hue (luminance lies between the two), found without
    // a table. Two steps of the tables' rounding to spare, so all it passes stays as it was.
    constexpr float spare = 2.0f / transferSteps;
    const float leastEncoded = floor <= 0 ? -1 : float(TransferTables::encoded(floor)) + spare;
    const float mostEncoded = ceiling >= 1 ? 2 : float(TransferTables::encoded(ceiling)) - spare;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const float sheenHere = float(sheen.at(layout.origin.y() + y * layout.factor));
        const float whitening = 1 - (1 - float(recipe.glow)) * (1 - sheenHere);
        // Lifting, tinting and whitening mix each saturated component with the pixel's alpha:
        // together one scale of the component and one share of alpha per channel.
        const float kept = (1 - lift) * (1 - tintAlpha) * (1 - whitening);
        float ofAlpha[3];
        for (int channel = 0; channel < 3; ++channel) {
            ofAlpha[channel] = (lift * (1 - tintAlpha) + tintChannels[channel]) * (1 - whitening) + whitening;
        }
        float* pixel = pixels + (std::size_t(y) * std::size_t(width) + std::size_t(part.left())) * 4;
        for (int x = part.left(); x <= part.right(); ++x, pixel += 4) {
            const float alpha = pixel[3];  // components stay in 0...255 throughout
            // Luminance weights of blue, green and red, as stored.
            const float luminance = 0.0722f * pixel[0] + 0.7152f * pixel[1] + 0.2126f * pixel[2];
            float channels[3];
            for (int channel = 0; channel < 3; ++channel) {
                const float saturated = std::clamp(luminance + (pixel[channel] - luminance) * saturation, 0.0f, alpha);
                channels[channel] = saturated * kept + alpha * ofAlpha[channel];
            }
            const bool isPlainlyInRange = std::min({channels[0], channels[1], channels[2]}) >= leastEncoded * alpha &&
                                          std::max({channels[0], channels[1], channels[2]}) <= mostEncoded * alpha;
            if (isBounded && !isPlainlyInRange) {
                keepLegible(channels, alpha, floor, ceiling, transfer);
            }
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = channels[channel];
        }
    }
}

// Signed distance from a point to a rounded box (negative inside), in pixels.
double roundedBoxDistance(QPointF point, const GlassShape& shape) {
    const QPointF center = shape.box.center();
    const double radius = std::min(shape.cornerRadius, std::min(shape.box.width(), shape.box.height()) / 2);
    const double qx = std::abs(point.x() - center.x()) - (shape.box.width() / 2 - radius);
    const double qy = std::abs(point.y() - center.y()) - (shape.box.height() / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// Polynomial smooth minimum: melts two distance fields where they come within `k` of each
// other, and equals the plain minimum elsewhere.
double smoothMinimum(double a, double b, double k) {
    if (k <= 0) {
        return std::min(a, b);
    }
    const double h = std::clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
    return b + (a - b) * h - k * h * (1 - h);
}

// The coverage of a group (alpha of white, premultiplied) and its rim light, over `area`.
struct Coverage {
    QImage mask;
    QImage rim;
};

Coverage pathCoverage(const GlassShape& shape, const QRect& area, const GlassRecipe& recipe, double rimWidth) {
    Coverage coverage{QImage(area.size(), QImage::Format_ARGB32_Premultiplied),
                      QImage(area.size(), QImage::Format_ARGB32_Premultiplied)};
    coverage.mask.fill(Qt::transparent);
    coverage.rim.fill(Qt::transparent);
    const QPainterPath path = shape.path.translated(-area.topLeft());
    {
        QPainter painter(&coverage.mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, Qt::white);
    }
    {
        QPainter painter(&coverage.rim);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = path.boundingRect();
        QLinearGradient light(bounds.topLeft(), bounds.bottomLeft());
        light.setColorAt(0, QColor(255, 255, 255, int(255 * recipe.rimTop)));
        light.setColorAt(0.45, QColor(255, 255, 255, int(255 * recipe.rimBottom * 0.6)));
        light.setColorAt(1, QColor(255, 255, 255, int(255 * recipe.rimBottom)));
        painter.setPen(QPen(QBrush(light), rimWidth * 2));
        painter.drawPath(path);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, coverage.mask);  // keep the inner half of the stroke
    }
    return coverage;
}

Coverage fieldCoverage(const std::vector<const GlassShape*>& shapes, const QRect& area, const GlassRecipe& recipe,
                       double rimWidth, double melt) {
    const int width = area.width();
    const int height = area.height();
    std::vector<float> field(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QPointF point(area.left() + x + 0.5, area.top() + y + 0.5);
            double distance = roundedBoxDistance(point, *shapes.front());
            for (std::size_t index = 1; index < shapes.size(); ++index) {
                distance = smoothMinimum(distance, roundedBoxDistance(point, *shapes[index]), melt);
            }
            field[std::size_t(y) * std::size_t(width) + std::size_t(x)] = float(distance);
        }
    }
    Coverage coverage{QImage(area.size(), QImage::Format_ARGB32_Premultiplied),
                      QImage(area.size(), QImage::Format_ARGB32_Premultiplied)};
    auto at = [&](int x, int y) {
        return double(field[std::size_t(std::clamp(y, 0, height - 1)) * std::size_t(width) +
                            std::size_t(std::clamp(x, 0, width - 1))]);
    };
    for (int y = 0; y < height; ++y) {
        auto* maskLine = reinterpret_cast<QRgb*>(coverage.mask.scanLine(y));
        auto* rimLine = reinterpret_cast<QRgb*>(coverage.rim.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double distance = at(x, y);
            const double inside = std::clamp(0.5 - distance, 0.0, 1.0);
            const int maskAlpha = int(inside * 255 + 0.5);
            maskLine[x] = qRgba(maskAlpha, maskAlpha, maskAlpha, maskAlpha);
            const double band = inside * std::clamp(distance + rimWidth + 0.5, 0.0, 1.0);
            if (band <= 0) {
                rimLine[x] = 0;
                continue;
            }
            const double gradientY = at(x, y + 1) - at(x, y - 1);
            const double gradientX = at(x + 1, y) - at(x - 1, y);
            const double length = std::hypot(gradientX, gradientY);
            const double facingUp = length > 0 ? std::max(0.0, -gradientY / length) : 0;
            const double facingDown = length > 0 ? std::max(0.0, gradientY / length) : 0;
            const double light = recipe.rimBottom * 0.6 + (recipe.rimTop - recipe.rimBottom * 0.6) * facingUp +
                                 (recipe.rimBottom - recipe.rimBottom * 0.6) * facingDown;
            const int rimAlpha = int(std::clamp(band * light, 0.0, 1.0) * 255 + 0.5);
            rimLine[x] = qRgba(rimAlpha, rimAlpha, rimAlpha, rimAlpha);
        }
    }
    return coverage;
}

// How far a glass's shadow falls below it, in device pixels.
int shadowLift(double scale) { return int(std::lround(2 * scale)); }

// Coverage and shadow depend only on the shapes' geometry relative to their area, so frames
// that redraw the same glass re-use them. The coverage and rim are kept as one byte each per
// pixel, with the span of each row the glass covers, for the pass that draws the glass.
struct Outline {
    int width = 0;
    std::vector<std::uint8_t> inside;        // coverage of each pixel of the area, row by row
    std::vector<std::uint8_t> light;         // the rim's opacity there
    std::vector<std::pair<int, int>> spans;  // per row, the first covered column and the one past the last
    std::vector<std::pair<int, int>> inner;  // per row, the columns between the rims, wholly covered
    QImage shadow;
    std::vector<Compositing::Run> shadowRuns;  // only a ring around the glass
    int shadowMargin = 0;
    std::uint64_t lastUse = 0;  // when it was last drawn, in outlines looked up
    std::size_t bytes() const {
        return inside.size() + light.size() + (spans.size() + inner.size()) * sizeof(spans.front()) +
               std::size_t(shadow.sizeInBytes()) + shadowRuns.size() * sizeof(Compositing::Run);
    }
};

QByteArray outlineKey(const std::vector<const GlassShape*>& shapes, const QRect& area, double spacing, double scale) {
    QByteArray key;
    auto add = [&key](double value) { key += QByteArray::number(std::lround(value * 8)) + ','; };
    add(area.width());
    add(area.height());
    add(spacing);
    add(scale);
    const GlassLook& look = shapes.front()->look;
    key += char('0' + int(look.isDark) + 2 * int(look.isClear));
    for (const GlassShape* shape : shapes) {
        if (shape->isRoundedBox) {
            add(shape->box.left() - area.left());
            add(shape->box.top() - area.top());
            add(shape->box.width());
            add(shape->box.height());
            add(shape->cornerRadius);
            key += shape->path.elementCount() > 0 ? 'p' : 'b';
        } else {
            const QPainterPath path = shape->path.translated(-area.topLeft());
            for (int index = 0; index < path.elementCount(); ++index) {
                add(path.elementAt(index).x);
                add(path.elementAt(index).y);
            }
        }
        key += ';';
    }
    return key;
}

const Outline& outlineFor(const std::vector<const GlassShape*>& shapes, const QRect& area, double spacing, double scale,
                          const GlassRecipe& recipe) {
    // Glass that slides draws its outline at a few offsets within a pixel again and again: the
    // outlines drawn lately are kept within a budget of memory, the least lately drawn making way.
    constexpr std::size_t budget = 64 << 20;
    static QHash<QByteArray, Outline> outlines;
    static std::size_t bytesKept = 0;
    static std::uint64_t lookups = 0;
    const QByteArray key = outlineKey(shapes, area, spacing, scale);
    ++lookups;
    if (auto found = outlines.find(key); found != outlines.end()) {
        found->lastUse = lookups;
        return *found;
    }
    while (bytesKept > budget && !outlines.isEmpty()) {
        auto oldest = outlines.begin();
        for (auto candidate = outlines.begin(); candidate != outlines.end(); ++candidate) {
            if (candidate->lastUse < oldest->lastUse) {
                oldest = candidate;
            }
        }
        bytesKept -= oldest->bytes();
        outlines.erase(oldest);
    }
    Outline outline;
    const double rimWidth = std::max(1.0, 1.0 * scale);
    // Melting over one and a half spacings joins close neighbours with a waist narrower than
    // the shapes, so each still reads as its own button.
    const Coverage coverage = shapes.size() > 1 ? fieldCoverage(shapes, area, recipe, rimWidth, 1.5 * spacing)
                                                : pathCoverage(*shapes.front(), area, recipe, rimWidth);
    outline.width = area.width();
    outline.inside.resize(std::size_t(area.width()) * std::size_t(area.height()));
    outline.light.resize(outline.inside.size());
    outline.spans.assign(std::size_t(area.height()), {0, 0});
    outline.inner.assign(std::size_t(area.height()), {0, 0});
    for (int y = 0; y < area.height(); ++y) {
        const auto* mask = reinterpret_cast<const QRgb*>(coverage.mask.constScanLine(y));
        const auto* rim = reinterpret_cast<const QRgb*>(coverage.rim.constScanLine(y));
        std::uint8_t* inside = outline.inside.data() + std::size_t(y) * std::size_t(area.width());
        std::uint8_t* light = outline.light.data() + std::size_t(y) * std::size_t(area.width());
        auto& span = outline.spans[std::size_t(y)];
        span = {area.width(), 0};
        for (int x = 0; x < area.width(); ++x) {
            inside[x] = std::uint8_t(qAlpha(mask[x]));
            light[x] = std::uint8_t(qAlpha(rim[x]));
            if (inside[x] != 0) {
                span = {std::min(span.first, x), x + 1};
            }
        }
        // The first run of whole cover without rim light: drawing need not cut it.
        int first = span.first;
        while (first < span.second && (inside[first] != 255 || light[first] != 0)) {
            ++first;
        }
        int end = first;
        while (end < span.second && inside[end] == 255 && light[end] == 0) {
            ++end;
        }
        outline.inner[std::size_t(y)] = {first, end};
    }
    const double shadowSigma = 5 * scale;
    outline.shadowMargin = int(std::ceil(3 * shadowSigma));
    const int margin = outline.shadowMargin;
    outline.shadow = BackdropBlur::blurred(
        coverage.mask, coverage.mask.rect().adjusted(-margin, -margin, margin, margin), shadowSigma);
    QPainter shadowPainter(&outline.shadow);
    shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    shadowPainter.fillRect(outline.shadow.rect(), QColor(0, 0, 0, int(255 * recipe.shadowOpacity)));
    // The glass covers the shadow beneath it: leave that part empty, so drawing it costs
    // only the rim of pixels around the glass.
    shadowPainter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    shadowPainter.drawImage(QPoint(margin, margin - shadowLift(scale)), coverage.mask);
    shadowPainter.end();
    outline.shadowRuns = Compositing::runsOf(outline.shadow);
    outline.lastUse = lookups;
    bytesKept += outline.bytes();
    return *outlines.insert(key, std::move(outline));
}

// The glass pixel kept inside its coverage with the rim laid over it (premultiplied: glass
// times coverage, then white rim light over that).
inline std::uint32_t cutOut(std::uint32_t glass, std::uint32_t inside, std::uint32_t light) {
    const std::uint32_t kept = inside == 255 ? glass : Compositing::scaled(glass, inside);
    return light == 0 ? kept : light * 0x01010101u + Compositing::scaled(kept, 255 - light);
}

// Draws a group's glass over `target` within `clip` in one pass: each pixel the glass covers
// reads the small toned blur bilinearly, is cut to the coverage with the rim laid over it and
// is blended over what is there. `shift` takes the backdrop's pixels to the target's (the
// target is the frame itself, or an image of the area's size when the painter must clip).
void composite(QImage& target, QPoint shift, const QRect& area, const Outline& outline,
               const BackdropBlur::Reduced& glass, const QRect& clip) {
    using Tap = BackdropBlur::Reduced::Tap;
    const QRect drawn = area.intersected(clip);
    if (drawn.isEmpty() || glass.width == 0) {
        return;
    }
    static thread_local std::vector<Tap> columns;
    static thread_local std::vector<std::uint32_t> pixels;
    // Small rows enlarged across the drawn columns, two at a time: each is enlarged once for
    // the several image rows that fall near it, which then only mix the two.
    struct Enlarged {
        int smallRow = -1;
        std::vector<std::uint32_t> pixels;
    };
    static thread_local Enlarged enlarged[2];
    columns.resize(std::size_t(drawn.width()));
    for (int x = drawn.left(); x <= drawn.right(); ++x) {
        columns[std::size_t(x - drawn.left())] = glass.columnTap(x);
    }
    pixels.resize(std::size_t(drawn.width()));
    for (Enlarged& row : enlarged) {
        row.smallRow = -1;
        row.pixels.resize(std::size_t(drawn.width()));
    }
    const auto enlargedRow = [&](int smallRow, int kept) -> const std::uint32_t* {
        for (const Enlarged& row : enlarged) {
            if (row.smallRow == smallRow) {
                return row.pixels.data();
            }
        }
        Enlarged& row = enlarged[0].smallRow == kept ? enlarged[1] : enlarged[0];
        row.smallRow = smallRow;
        BackdropBlur::enlargeRow(glass.row(smallRow), columns.data(), drawn.width(), row.pixels.data());
        return row.pixels.data();
    };
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        const std::size_t row = std::size_t(y - area.top());
        const int start = std::max(outline.spans[row].first + area.left(), drawn.left());
        const int end = std::min(outline.spans[row].second + area.left(), drawn.right() + 1);
        if (start >= end) {
            continue;
        }
        const Tap rowTap = glass.rowTap(y);
        const std::uint32_t* upper = enlargedRow(rowTap.first, rowTap.second);
        const std::uint32_t* lower = enlargedRow(rowTap.second, rowTap.first);
        // Only the edge and the rim need cutting: inside them the glass covers whole.
        const std::uint8_t* inside =
            outline.inside.data() + row * std::size_t(outline.width) - std::size_t(area.left());
        const std::uint8_t* light = outline.light.data() + row * std::size_t(outline.width) - std::size_t(area.left());
        const int innerStart = std::clamp(outline.inner[row].first + area.left(), start, end);
        const int innerEnd = std::clamp(outline.inner[row].second + area.left(), innerStart, end);
        auto* line = reinterpret_cast<std::uint32_t*>(bits + (y + shift.y()) * stride) + shift.x();
        // Glass pixels from `from` to `to`, cut to the outline and laid over the line.
        const auto laidOver = [&](int from, int to) {
            if (from >= to) {
                return;
            }
            const std::size_t offset = std::size_t(from - drawn.left());
            BackdropBlur::mixRows(upper + offset, lower + offset, rowTap.weight, to - from, pixels.data());
            std::uint32_t* pixel = pixels.data() - from;
            const auto cut = [&](int first, int last) {
                for (int x = first; x < last; ++x) {
                    pixel[x] = inside[x] == 0 ? 0 : cutOut(pixel[x], inside[x], light[x]);
                }
            };
            cut(from, std::min(to, innerStart));
            cut(std::max(from, innerEnd), to);
            // Glass over an opaque frame is opaque nearly everywhere: it replaces what is beneath.
            std::uint32_t* target = line + from;
            const int count = to - from;
            for (int x = 0; x < count;) {
                int next = x;
                while (next < count && pixels[std::size_t(next)] >= 0xff000000u) {
                    ++next;
                }
                std::memcpy(target + x, pixels.data() + x, std::size_t(next - x) * sizeof(std::uint32_t));
                x = next;
                while (next < count && pixels[std::size_t(next)] < 0xff000000u) {
                    ++next;
                }
                Compositing::runOver(target + x, pixels.data() + x, next - x);
                x = next;
            }
        };
        if (glass.isOpaque && innerStart < innerEnd) {
            // Opaque glass covering whole replaces what is beneath: mixed straight into the line.
            const std::size_t offset = std::size_t(innerStart - drawn.left());
            BackdropBlur::mixRows(upper + offset, lower + offset, rowTap.weight, innerEnd - innerStart,
                                  line + innerStart);
            laidOver(start, innerStart);
            laidOver(innerEnd, end);
        } else {
            laidOver(start, end);
        }
    }
}

// The image the painter draws into, when glass may be drawn into its pixels by hand: the
// painter clips only within `clip` when one is given (the caller knows), and draws plainly.
QImage* directTarget(QPainter& painter, const std::optional<QRect>& clip) {
    auto* image = dynamic_cast<QImage*>(painter.device());
    const bool isPlain = image != nullptr && image->format() == QImage::Format_ARGB32_Premultiplied &&
                         painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() >= 1 &&
                         (clip || !painter.hasClipping());
    return isPlain ? image : nullptr;
}

// What a toned blur was made from: the backdrop beneath (named by the caller) and the look.
struct GlassSource {
    std::uint64_t beneath = 0;
    QRect area;
    QRect drawn;
    double sigma = 0;
    QRgba64 tint;
    double lift = 0;
    double glow = 0;
    double floor = 0;
    double ceiling = 1;
    double sheen = 0;
    bool operator==(const GlassSource&) const = default;
};

// The toned blurs of the glass drawn lately, by what they were made from: glass is mostly
// drawn again over a backdrop that did not change (a caret blinks, a pointer moves), and then
// the blur it was drawn from serves again. A few dozen small images; the oldest make way.
const BackdropBlur::Reduced& keptGlass(const GlassSource& source,
                                       const std::function<const BackdropBlur::Reduced&()>& make) {
    struct Kept {
        GlassSource source;
        BackdropBlur::Reduced glass;
    };
    static std::vector<Kept> kept;
    static std::size_t oldest = 0;
    constexpr std::size_t capacity = 48;
    for (const Kept& candidate : kept) {
        if (candidate.source == source) {
            return candidate.glass;
        }
    }
    Kept* slot = nullptr;
    if (kept.size() < capacity) {
        slot = &kept.emplace_back();
    } else {
        slot = &kept[oldest];
        oldest = (oldest + 1) % capacity;
    }
    slot->source = source;
    const BackdropBlur::Reduced& made = make();
    slot->glass.pixels.assign(made.pixels.begin(), made.pixels.end());  // the memory of the slot's last image is reused
    slot->glass.width = made.width;
    slot->glass.height = made.height;
    slot->glass.factor = made.factor;
    slot->glass.origin = made.origin;
    slot->glass.isOpaque = made.isOpaque;
    return slot->glass;
}

void paintGroup(QPainter& painter, const QImage& backdrop, const std::vector<const GlassShape*>& shapes, double spacing,
                double scale, const std::optional<QRect>& clip, std::uint64_t beneath) {
    const GlassRecipe recipe = recipeFor(shapes.front()->look);
    QRectF bounds;
    for (const GlassShape* shape : shapes) {
        bounds |= shape->isRoundedBox ? shape->box : shape->path.boundingRect();
    }
    const QRect area = bounds.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(backdrop.rect());
    const QRect drawn = clip ? area.intersected(*clip) : area;
    // Glass scrolled out of the frame has no outline to draw (its shadow reaching into the frame
    // is too faint to show).
    if (area.isEmpty()) {
        return;
    }
    const Outline& outline = outlineFor(shapes, area, spacing, scale, recipe);

    // The backdrop first: the shadow drawn next must not show through the glass.
    std::vector<GlassLabel> labels;
    for (const GlassShape* shape : shapes) {
        labels.insert(labels.end(), shape->look.labels.begin(), shape->look.labels.end());
    }
    const LegibleRange legible = keptLegibleRange(labels);
    const double sigma = recipe.blurSigma * scale;
    // Measured on the whole area, so a part of it drawn alone shows the same sheen there.
    const Sheen sheen{shapes.front()->look.isDark ? 0.05 : 0.12, double(BackdropBlur::sampledRegion(area, sigma).top()),
                      area.top() + area.height() / 2.0};
    const auto blur = [&]() -> const BackdropBlur::Reduced& {
        return BackdropBlur::reduced(
            backdrop, drawn, sigma,
            [&](float* pixels, const BackdropBlur::Reduced& layout, const QRect& part) {
                tone(pixels, layout, part, recipe, sheen, legible);
            },
            BackdropBlur::gridOf(area, sigma));
    };
    const BackdropBlur::Reduced& glass =
        beneath == 0 ? blur()
                     : keptGlass({beneath, area, drawn, sigma, recipe.tint.rgba64(), recipe.lift, recipe.glow,
                                  legible.floor, legible.ceiling, sheen.opacity},
                                 blur);

    const QPoint shadowAt = area.topLeft() - QPoint(outline.shadowMargin, outline.shadowMargin - shadowLift(scale));
    QImage* target = directTarget(painter, clip);
    if (target != nullptr) {
        Compositing::drawOver(*target, shadowAt, outline.shadow, outline.shadowRuns,
                              clip ? clip->intersected(target->rect()) : target->rect());
    } else {
        Compositing::drawOver(painter, shadowAt, outline.shadow, outline.shadowRuns);
    }
    if (drawn.isEmpty()) {
        return;
    }
    if (target != nullptr) {
        composite(*target, {}, area, outline, glass, clip ? *clip : target->rect());
        return;
    }
    // The painter clips in a way only it knows: the glass goes through it as an image.
    static thread_local QImage made;
    if (made.size() != drawn.size()) {
        made = QImage(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    }
    made.fill(Qt::transparent);
    composite(made, -drawn.topLeft(), area, outline, glass, drawn);
    Compositing::drawOver(painter, drawn.topLeft(), made);
}

}  // namespace

std::vector<std::vector<std::size_t>> GlassPainter::mergedGroups(const std::vector<GlassShape>& shapes,
                                                                 double spacing) {
    std::vector<std::size_t> parent(shapes.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&parent](std::size_t index) {
        while (parent[index] != index) {
            index = parent[index] = parent[parent[index]];
        }
        return index;
    };
    auto gap = [](const QRectF& a, const QRectF& b) {
        const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
        const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
        return std::hypot(dx, dy);
    };
    for (std::size_t first = 0; first < shapes.size(); ++first) {
        for (std::size_t second = first + 1; second < shapes.size(); ++second) {
            const bool canMelt = shapes[first].isRoundedBox && shapes[second].isRoundedBox;
            if (canMelt && spacing > 0 && gap(shapes[first].box, shapes[second].box) < spacing) {
                parent[root(second)] = root(first);
            }
        }
    }
    std::vector<std::vector<std::size_t>> groups;
    std::vector<std::ptrdiff_t> groupOfRoot(shapes.size(), -1);
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const std::size_t top = root(index);
        if (groupOfRoot[top] < 0) {
            groupOfRoot[top] = std::ptrdiff_t(groups.size());
            groups.emplace_back();
        }
        groups[std::size_t(groupOfRoot[top])].push_back(index);
    }
    return groups;
}

void GlassPainter::paint(QPainter& painter, const QImage& backdrop, const std::vector<GlassShape>& shapes,
                         double spacing, double scale, const std::optional<QRect>& clip, std::uint64_t beneath) {
    for (const auto& group : mergedGroups(shapes, spacing)) {
        std::vector<const GlassShape*> members;
        for (std::size_t index : group) {
            members.push_back(&shapes[index]);
        }
        paintGroup(painter, backdrop, members, spacing, scale, clip, beneath);
    }
}

}  // namespace render
