#include "Platform/Render/internal/GlassPainter.h"

#include "Platform/Render/internal/BackdropBlur.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace render {
namespace {

// The look in numbers, per point of the design; tuned by eye over busy and plain backdrops.
struct GlassRecipe {
    double blurSigma;       // points
    double saturation;      // 1 keeps the backdrop's colourfulness
    double lift;            // share of white mixed in
    QColor tint;            // drawn over the lifted backdrop
    double rimTop;          // rim opacity where the edge faces up
    double rimBottom;
    double shadowOpacity;
};

GlassRecipe recipeFor(const GlassLook& look) {
    GlassRecipe recipe{};
    recipe.blurSigma = look.isClear ? 3.5 : 9;
    recipe.saturation = look.isClear ? 1.15 : 1.45;
    recipe.lift = look.isDark ? 0.02 : (look.isClear ? 0.04 : 0.10);
    const double tintOpacity = look.isClear ? 0.12 : 0.30;
    if (look.tint) {
        recipe.tint = *look.tint;
        recipe.tint.setAlphaF(float(look.tint->alphaF() * tintOpacity * 1.4));
    } else if (look.isDark) {
        recipe.tint = QColor(20, 20, 24, int(255 * (look.isClear ? 0.14 : 0.34)));
    } else {
        recipe.tint = QColor(255, 255, 255, int(255 * (look.isClear ? 0.10 : 0.30)));
    }
    if (look.isPressed) {
        recipe.lift += 0.14;
    } else if (look.isHovered) {
        recipe.lift += 0.07;
    }
    recipe.rimTop = look.isDark ? 0.42 : 0.85;
    recipe.rimBottom = look.isDark ? 0.10 : 0.30;
    recipe.shadowOpacity = look.isDark ? 0.40 : (look.isClear ? 0.08 : 0.14);
    return recipe;
}

// Saturates, lifts and tints premultiplied pixels in place.
void tone(QImage& image, const GlassRecipe& recipe) {
    const double tintAlpha = recipe.tint.alphaF();
    const double tintChannels[3] = {recipe.tint.redF() * tintAlpha, recipe.tint.greenF() * tintAlpha,
                                    recipe.tint.blueF() * tintAlpha};
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const double alpha = qAlpha(pixel) / 255.0;
            double channels[3] = {qRed(pixel) / 255.0, qGreen(pixel) / 255.0, qBlue(pixel) / 255.0};
            const double luminance = 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
            for (int channel = 0; channel < 3; ++channel) {
                double value = luminance + (channels[channel] - luminance) * recipe.saturation;
                value = std::clamp(value, 0.0, alpha);
                value += (alpha - value) * recipe.lift;
                value = value * (1 - tintAlpha) + tintChannels[channel] * alpha;
                channels[channel] = value;
            }
            line[x] = qRgba(int(channels[0] * 255 + 0.5), int(channels[1] * 255 + 0.5), int(channels[2] * 255 + 0.5),
                            qAlpha(pixel));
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
        return double(field[std::size_t(std::clamp(y, 0, height - 1)) * std::size_t(width) + std::size_t(std::clamp(x, 0, width - 1))]);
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

void paintGroup(QPainter& painter, QImage& target, const std::vector<const GlassShape*>& shapes, double spacing,
                double scale) {
    const GlassRecipe recipe = recipeFor(shapes.front()->look);
    QRectF bounds;
    for (const GlassShape* shape : shapes) {
        bounds |= shape->isRoundedBox ? shape->box : shape->path.boundingRect();
    }
    const QRect area = bounds.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(target.rect());
    if (area.isEmpty()) {
        return;
    }
    const double rimWidth = std::max(1.0, 1.0 * scale);
    const bool isMelted = shapes.size() > 1;
    const Coverage coverage = isMelted ? fieldCoverage(shapes, area, recipe, rimWidth, 2 * spacing)
                                       : pathCoverage(*shapes.front(), area, recipe, rimWidth);

    // The backdrop first: the shadow drawn next must not show through the glass.
    QImage glass = BackdropBlur::blurred(target, area, recipe.blurSigma * scale);
    tone(glass, recipe);
    {
        QPainter glassPainter(&glass);
        QLinearGradient sheen(0, 0, 0, area.height());
        sheen.setColorAt(0, QColor(255, 255, 255, shapes.front()->look.isDark ? 14 : 30));
        sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
        glassPainter.fillRect(glass.rect(), sheen);
        glassPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        glassPainter.drawImage(0, 0, coverage.mask);
        glassPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        glassPainter.drawImage(0, 0, coverage.rim);
    }

    const double shadowSigma = 5 * scale;
    const int shadowMargin = int(std::ceil(3 * shadowSigma));
    QImage shadow = BackdropBlur::blurred(coverage.mask, coverage.mask.rect().adjusted(-shadowMargin, -shadowMargin,
                                                                                        shadowMargin, shadowMargin),
                                          shadowSigma);
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shadowPainter.fillRect(shadow.rect(), QColor(0, 0, 0, int(255 * recipe.shadowOpacity)));
    }

    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(area.left() - shadowMargin, area.top() - shadowMargin + 2 * scale), shadow);
    painter.drawImage(area.topLeft(), glass);
    painter.restore();
}

}  // namespace

std::vector<std::vector<std::size_t>> GlassPainter::mergedGroups(const std::vector<GlassShape>& shapes, double spacing) {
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

void GlassPainter::paint(QPainter& painter, QImage& target, const std::vector<GlassShape>& shapes, double spacing,
                         double scale) {
    for (const auto& group : mergedGroups(shapes, spacing)) {
        std::vector<const GlassShape*> members;
        for (std::size_t index : group) {
            members.push_back(&shapes[index]);
        }
        paintGroup(painter, target, members, spacing, scale);
    }
}

}  // namespace render
