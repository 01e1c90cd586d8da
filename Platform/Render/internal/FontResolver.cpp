#include "Platform/Render/internal/FontResolver.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>

#include <unicode/uchar.h>

#include "Platform/Render/FontLibrary.h"

namespace render {
namespace {

QString familyOf(std::string_view family) { return QString::fromLatin1(family.data(), qsizetype(family.size())); }

// After the design's own families come the faces for what they lack, named rather than left to
// the system's guess so every machine with the packages draws the same faces: DejaVu for
// alphabets and symbols (text-style emoji such as U+2764 among them), colour emoji, then the
// ideograph face. Picture-style emoji get the emoji face first (see emojiFirst).
QStringList familiesFor(FontDesign design) {
    QStringList families;
    switch (design) {
        case FontDesign::monospaced:
            families = {familyOf(FontLibrary::monospacedFamily), QStringLiteral("DejaVu Sans Mono")};
            break;
        case FontDesign::serif: families = {familyOf(FontLibrary::serifFamily)}; break;
        case FontDesign::standard:
        case FontDesign::rounded: families = {familyOf(FontLibrary::systemFamily)}; break;
    }
    families << familyOf(FontLibrary::fallbackFamily) << familyOf(FontLibrary::emojiFamily)
             << familyOf(FontLibrary::ideographFamily);
    return families;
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

std::vector<bool> FontResolver::emojiPresentation(const QString& text) {
    constexpr char32_t joiner = 0x200D;
    constexpr char32_t asText = 0xFE0E;
    constexpr char32_t asPicture = 0xFE0F;
    constexpr char32_t keycap = 0x20E3;
    auto codePointAt = [&text](qsizetype index) -> char32_t {
        if (index >= text.size()) {
            return 0;
        }
        const QChar unit = text[index];
        if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            return QChar::surrogateToUcs4(unit, text[index + 1]);
        }
        return unit.unicode();
    };
    std::vector<bool> marks(std::size_t(text.size()), false);
    bool isInEmoji = false;
    char32_t previous = 0;
    for (qsizetype index = 0; index < text.size();) {
        const char32_t point = codePointAt(index);
        const qsizetype units = point > 0xFFFF ? 2 : 1;
        const char32_t next = codePointAt(index + units);
        const bool continues =
            isInEmoji && (point == joiner || point == asPicture || point == keycap ||
                          (point >= 0x1F3FB && point <= 0x1F3FF) || (point >= 0xE0020 && point <= 0xE007F) ||
                          (previous == joiner && u_hasBinaryProperty(UChar32(point), UCHAR_EXTENDED_PICTOGRAPHIC)));
        const bool starts = (next != asText && u_hasBinaryProperty(UChar32(point), UCHAR_EMOJI_PRESENTATION)) ||
                            (next == asPicture && u_hasBinaryProperty(UChar32(point), UCHAR_EMOJI));
        isInEmoji = continues || starts;
        for (qsizetype unit = 0; unit < units; ++unit) {
            marks[std::size_t(index + unit)] = isInEmoji;
        }
        previous = point;
        index += units;
    }
    return marks;
}

QFont FontResolver::emojiFirst(const QFont& font) {
    QFont first = font;
    QStringList families = font.families();
    families.prepend(familyOf(FontLibrary::emojiFamily));
    first.setFamilies(families);
    return first;
}

bool FontResolver::hasColourGlyphs(const QRawFont& face) {
    // A platform that offers no font at all (Qt's "minimal") draws boxes from a face that has no
    // tables to look in and no family to ask for (Qt fails on the question).
    static const bool hasFonts = !QFontDatabase::families().isEmpty();
    if (!hasFonts || !face.isValid()) {
        return false;
    }
    static QHash<QString, bool> answers;
    const QString key = face.familyName() + u'/' + face.styleName();
    auto found = answers.find(key);
    if (found == answers.end()) {
        // Colour bitmaps (CBLC locates them) or colour layers (COLR).
        found = answers.insert(key, !face.fontTable("CBLC").isEmpty() || !face.fontTable("COLR").isEmpty());
    }
    return *found;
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
