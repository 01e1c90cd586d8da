#include "Platform/Render/internal/SymbolPainter.h"

#include <QHash>
#include <QRawFont>
#include <QTransform>
#include <algorithm>

#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/internal/FontResolver.h"

namespace render {
namespace {

constexpr double unitSize = 240;  // the em the glyph outlines are taken at, in pixels
const char* const symbolFontFile = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

const QRawFont& symbolFont() {
    static const QRawFont font(QString::fromLatin1(symbolFontFile), unitSize);
    return font;
}

// The glyph's outline scaled into the unit box (the font's em square is the box).
QPainterPath unitOutline(const SymbolGlyph& glyph) {
    static QHash<char32_t, QPainterPath> outlines;
    if (auto found = outlines.constFind(glyph.codepoint); found != outlines.constEnd()) {
        return *found;
    }
    QPainterPath path;
    const QRawFont& font = symbolFont();
    if (font.isValid()) {
        const QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&glyph.codepoint, 1));
        if (!indexes.isEmpty()) {
            // Glyph outlines are relative to the baseline; the em box spans ascent above it.
            path = font.pathForGlyph(indexes.front()).translated(0, font.ascent());
            path = QTransform::fromScale(1 / unitSize, 1 / unitSize).map(path);
        }
    }
    outlines.insert(glyph.codepoint, path);
    return path;
}

}  // namespace

double SymbolPainter::boxSide(const FontSpec& font) { return std::max(0.0, font.size); }

QPainterPath SymbolPainter::outline(const SymbolGlyph& glyph, bool isMirrored) {
    const QPainterPath path = unitOutline(glyph);
    const bool isFlipped = glyph.isDrawnFlipped != isMirrored;
    return isFlipped ? QTransform(-1, 0, 0, 1, 1, 0).map(path) : path;
}

bool SymbolPainter::paint(QPainter& painter, std::string_view name, const QRectF& box, int weight, const QBrush& brush,
                          bool isMirrored) {
    const SymbolGlyph* glyph = SymbolTable::find(name);
    if (glyph == nullptr) {
        return false;
    }
    const double side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    QTransform toBox;
    toBox.translate(square.left(), square.top());
    toBox.scale(side, side);
    const QPainterPath path = toBox.map(outline(*glyph, isMirrored));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(path);
    const double boldness = std::clamp((weight - 400) / 500.0, 0.0, 1.0);
    if (boldness > 0) {
        painter.strokePath(path, QPen(brush, side * 0.06 * boldness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    if (!glyph->digits.empty()) {
        // Skip intervals the font lacks: the number set small inside the circular arrow.
        QFont digits = FontResolver::font({.size = side * 0.3, .weight = 700});
        painter.setFont(digits);
        painter.setPen(QPen(brush, 0));
        const QRectF centre(square.left(), square.top() + side * 0.12, side, side);
        painter.drawText(centre, Qt::AlignCenter,
                         QString::fromLatin1(glyph->digits.data(), qsizetype(glyph->digits.size())));
    }
    painter.restore();
    return true;
}

bool SymbolPainter::paintEnclosed(QPainter& painter, std::string_view name, const QRectF& box, int weight,
                                  const QBrush& inner, const QBrush& enclosure, bool isMirrored) {
    constexpr std::string_view enclosedSuffix = ".circle.fill";
    const bool isEnclosed =
        name.size() > enclosedSuffix.size() && name.substr(name.size() - enclosedSuffix.size()) == enclosedSuffix;
    if (!isEnclosed || SymbolTable::find(name) == nullptr) {
        return false;
    }
    // The symbol font's discs span 20 of the icon's 24 units: a disc a little smaller stays
    // hidden under the glyph everywhere but where the mark is cut out.
    const double side = std::min(box.width(), box.height());
    const double radius = side * 9.2 / 24;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(inner);
    painter.drawEllipse(box.center(), radius, radius);
    painter.restore();
    return paint(painter, name, box, weight, enclosure, isMirrored);
}

}  // namespace render
