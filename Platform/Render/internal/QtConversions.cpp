/*
 * Turns the layer's colours, geometry, paths, paints, strokes and fonts into the Qt values a
 * painter takes, and into the text engine's font description. The small conversions feed the
 * larger ones: paths and gradients map each point through the point overload, and brushes take
 * their stops from one shared helper. A pen is built around a brush converted beforehand, so a
 * stroke can carry a gradient. Nothing is kept between calls.
 */
#include "Platform/Render/internal/QtConversions.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {
namespace {

// `fraction` is the share of a full turn that a sweep covers. With 0.25, stops at 0, 0.5 and 1
// land at 0, 0.125 and 0.25, and the last colour is added again at 1. Linear and radial gradients
// keep the default of 1.
QGradientStops stopsOf(const ui::Paint& paint, double fraction = 1) {
    QGradientStops stops;
    for (const ui::Paint::Stop& stop : paint.stops) {
        stops.append({std::clamp(double(stop.location) * fraction, 0.0, 1.0), toQt(stop.color)});
    }
    if (fraction < 1 && !paint.stops.empty()) {
        // A sweep shorter than a turn holds its last colour for the rest of the circle.
        stops.append({1.0, toQt(paint.stops.back().color)});
    }
    return stops;
}

}  // namespace

// Clamping keeps fromRgbF from storing an extended-range colour or refusing the alpha: a red of
// 1.2 becomes 1.
QColor toQt(const ui::ResolvedColor& color) {
    return QColor::fromRgbF(std::clamp(color.red, 0.0f, 1.0f), std::clamp(color.green, 0.0f, 1.0f),
                            std::clamp(color.blue, 0.0f, 1.0f), std::clamp(color.opacity, 0.0f, 1.0f));
}

QRectF toQt(const ui::Rect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

QPointF toQt(const ui::Point& point) { return {point.x, point.y}; }

// Qt multiplies row vectors, so x becomes a*x + c*y + tx; swapping b and c would reverse
// rotations.
QTransform toQt(const ui::AffineTransform& transform) {
    return {transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
}

QPainterPath toQt(const ui::Path& path, bool isEvenOdd) {
    QPainterPath result;
    // QPainterPath starts out even-odd, so the non-zero rule has to be set too.
    result.setFillRule(isEvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    for (const ui::Path::Element& element : path.elements()) {
        switch (element.kind) {
            case ui::Path::Element::Kind::move: result.moveTo(toQt(element.points[0])); break;
            case ui::Path::Element::Kind::line: result.lineTo(toQt(element.points[0])); break;
            case ui::Path::Element::Kind::quad: result.quadTo(toQt(element.points[0]), toQt(element.points[1])); break;
            case ui::Path::Element::Kind::cubic:
                result.cubicTo(toQt(element.points[0]), toQt(element.points[1]), toQt(element.points[2]));
                break;
            case ui::Path::Element::Kind::close: result.closeSubpath(); break;
        }
    }
    return result;
}

QBrush toQt(const ui::Paint& paint) {
    switch (paint.kind) {
        case ui::Paint::Kind::linearGradient: {
            QLinearGradient gradient(toQt(paint.start), toQt(paint.end));
            gradient.setStops(stopsOf(paint));
            return gradient;
        }
        case ui::Paint::Kind::radialGradient: {
            // The floor keeps the radius positive, which also gives the clamp of the start radius
            // a valid upper bound. A start of 30 with an end of 20 is cut to 20.
            const double radius = std::max(paint.endRadius, 0.001);
            QRadialGradient gradient(toQt(paint.start), radius, toQt(paint.start),
                                     std::clamp(paint.startRadius, 0.0, radius));
            gradient.setStops(stopsOf(paint));
            return gradient;
        }
        case ui::Paint::Kind::angularGradient: {
            // Qt sweeps counter-clockwise from its angle; the layer's angles turn clockwise on
            // screen, so sweep from the negated start angle in a mirrored brush space.
            const double sweep = paint.endAngle.radians - paint.startAngle.radians;
            // A quarter turn gives 0.25, and more than a full turn counts as one. A sweep of zero
            // or less leaves the stops spread over the whole circle.
            const double fraction = sweep > 0 ? std::min(1.0, sweep / (2 * std::numbers::pi)) : 1;
            // The angle goes in unnegated because the mirroring below flips it: 90 degrees points
            // up for Qt and down once mirrored.
            QConicalGradient gradient(toQt(paint.start), paint.startAngle.inDegrees());
            gradient.setStops(stopsOf(paint, fraction));
            QBrush brush(gradient);
            const QPointF centre = toQt(paint.start);
            // The leftmost factor applies first: centre to origin, flip y, move back. With the
            // centre at y 50, a point at 60 goes to 10, -10, then 40, while the centre stays put.
            brush.setTransform(QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(1, -1) *
                               QTransform::fromTranslate(centre.x(), centre.y()));
            return brush;
        }
        case ui::Paint::Kind::solid:
        case ui::Paint::Kind::material: break;
    }
    return QBrush(toQt(paint.color));
}

QPen toQt(const ui::StrokeStyle& stroke, const QBrush& brush) {
    QPen pen(brush, std::max(0.0, stroke.lineWidth));
    pen.setCapStyle(stroke.lineCap == ui::LineCap::round    ? Qt::RoundCap
                    : stroke.lineCap == ui::LineCap::square ? Qt::SquareCap
                                                            : Qt::FlatCap);
    // Past the limit, the SVG miter falls back to a bevel.
    pen.setJoinStyle(stroke.lineJoin == ui::LineJoin::round   ? Qt::RoundJoin
                     : stroke.lineJoin == ui::LineJoin::bevel ? Qt::BevelJoin
                                                              : Qt::SvgMiterJoin);
    pen.setMiterLimit(stroke.miterLimit);
    // The width divides the lengths below, so a zero-width stroke stays solid.
    if (!stroke.dash.empty() && stroke.lineWidth > 0) {
        // Qt measures dashes in pen widths; the layer measures them in points.
        QList<qreal> pattern;
        for (double length : stroke.dash) {
            pattern.append(std::max(0.0, length) / stroke.lineWidth);
        }
        // Width 2 with a single dash of 6 and phase 3 gives 3, doubled to 3, 3, and an offset of
        // 1.5.
        if (pattern.size() % 2 == 1) {
            pattern += pattern;  // an odd pattern repeats to pair dashes with gaps
        }
        pen.setDashPattern(pattern);
        pen.setDashOffset(stroke.dashPhase / stroke.lineWidth);
    }
    return pen;
}

// Tracking, underline and strike-through are not set here and keep FontSpec's defaults, as does
// the design in the default case.
FontSpec fontSpecOf(const ui::ResolvedFont& font) {
    FontSpec spec;
    spec.size = font.pointSize;
    spec.weight = font.weight;
    spec.isItalic = font.isItalic;
    spec.hasMonospacedDigits = font.hasMonospacedDigits;
    switch (font.design) {
        case ui::FontDesign::monospaced: spec.design = FontDesign::monospaced; break;
        case ui::FontDesign::serif: spec.design = FontDesign::serif; break;
        case ui::FontDesign::rounded: spec.design = FontDesign::rounded; break;
        case ui::FontDesign::default_: break;
    }
    return spec;
}

}  // namespace render
