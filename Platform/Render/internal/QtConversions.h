#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include "Platform/Render/internal/TextStyle.h"
#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Paint.h"
#include "Platform/UI/Path.h"
#include "Platform/UI/ResolvedColor.h"
#include "Platform/UI/StrokeStyle.h"

namespace render {

// The layer's drawing values as Qt ones. Points stay points: the painter's transform maps
// them to device pixels.
QColor toQt(const ui::ResolvedColor& color);
QRectF toQt(const ui::Rect& rect);
QPointF toQt(const ui::Point& point);
QTransform toQt(const ui::AffineTransform& transform);
QPainterPath toQt(const ui::Path& path, bool isEvenOdd = false);
// A brush for solid colours and gradients; a material gives its tint (the blur is drawn apart).
QBrush toQt(const ui::Paint& paint);
QPen toQt(const ui::StrokeStyle& stroke, const QBrush& brush);

// The text engine's font for a resolved font of the layer.
FontSpec fontSpecOf(const ui::ResolvedFont& font);

}  // namespace render
