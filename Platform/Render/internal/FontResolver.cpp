#include "Platform/Render/internal/FontResolver.h"

#include "Platform/Render/FontLibrary.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>

namespace render {
namespace {

QString familyOf(std::string_view family) { return QString::fromLatin1(family.data(), qsizetype(family.size())); }

QStringList familiesFor(FontDesign design) {
    switch (design) {
    case FontDesign::monospaced:
        return {familyOf(FontLibrary::monospacedFamily), QStringLiteral("DejaVu Sans Mono"),
                familyOf(FontLibrary::fallbackFamily)};
    case FontDesign::serif:
        return {familyOf(FontLibrary::serifFamily), familyOf(FontLibrary::fallbackFamily)};
    case FontDesign::standard:
    case FontDesign::rounded:
        break;
    }
    return {familyOf(FontLibrary::systemFamily), familyOf(FontLibrary::fallbackFamily)};
}

// Qt sizes fonts in points at the screen's logical resolution; layout pixels are what we want,
// so measure once how many Qt points make one pixel here.
double pointsPerPixel() {
    static const double ratio = [] {
        QFont pixelFont(familyOf(FontLibrary::systemFamily));
        pixelFont.setPixelSize(100);
        QFont pointFont = pixelFont;
        pointFont.setPointSizeF(100);
        const double pixelHeight = QFontMetricsF(pixelFont).height();
        const double pointHeight = QFontMetricsF(pointFont).height();
        return pointHeight > 0 ? pixelHeight / pointHeight : 0.75;
    }();
    return ratio;
}

}  // namespace

QFont FontResolver::font(const FontSpec& spec, double scale) {
    QFont font;
    font.setFamilies(familiesFor(spec.design));
    font.setPointSizeF(std::max(0.1, spec.size * scale) * pointsPerPixel());
    font.setWeight(QFont::Weight(std::clamp(spec.weight, 100, 900)));
    font.setItalic(spec.isItalic);
    font.setUnderline(spec.isUnderlined);
    font.setStrikeOut(spec.isStruckThrough);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Code must show "=>" and "!=" as typed: no ligature shaping in the monospaced design.
    font.setStyleStrategy(spec.design == FontDesign::monospaced
                              ? QFont::StyleStrategy(QFont::PreferNoShaping | QFont::PreferAntialias)
                              : QFont::PreferAntialias);
    if (spec.tracking != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spec.tracking * scale);
    }
    return font;
}

const std::array<double, 10>& FontResolver::digitPadding(const QFont& font) {
    static QHash<QString, std::array<double, 10>> paddings;
    const QString key = font.key();
    auto found = paddings.find(key);
    if (found == paddings.end()) {
        QFont plain = font;
        plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const QFontMetricsF metrics(plain);
        std::array<double, 10> advances{};
        for (int digit = 0; digit < 10; ++digit) {
            advances[std::size_t(digit)] = metrics.horizontalAdvance(QChar(u'0' + digit));
        }
        const double widest = *std::max_element(advances.begin(), advances.end());
        for (double& advance : advances) {
            advance = widest - advance;
        }
        found = paddings.insert(key, advances);
    }
    return *found;
}

}  // namespace render
