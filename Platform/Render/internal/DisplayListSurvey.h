#pragma once

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Platform/Render/internal/GlassPainter.h"
#include "Platform/UI/DisplayList.h"

namespace render {

// What the replay needs to know of a display list before drawing it: the device transform
// of every glass region of a container (so a container's shapes can melt together when its
// first one is drawn), the frame pixels each layer's content and effects reach (so its
// surface covers only those), and the colours of the labels each glass carries.
struct DisplayListSurvey {
    // Per glass container id, its regions' operation indexes and points-to-frame transforms.
    std::map<std::uint64_t, std::vector<std::pair<std::size_t, QTransform>>> containers;
    // Per layer push (operation index), the frame pixels it reaches.
    std::map<std::size_t, QRectF> layerBounds;
    // Per layer push (operation index), its place among the list's layer pushes.
    std::map<std::size_t, std::size_t> layerOrdinals;
    // Per glass region (operation index), the texts and symbols drawn over it before the
    // level it was drawn at closes (the glass's content and overlays): a label belongs to the
    // last glass drawn beneath its centre, carries the opacity of the layers between the two,
    // and the last faint fill drawn between them as its veil; one on a solid fill is the fill's.
    std::map<std::size_t, std::vector<GlassLabel>> glassLabels;

    // Surveys `list` drawn at `scale` device pixels per point.
    static DisplayListSurvey of(const ui::DisplayList& list, double scale);

    // The device rectangle (frame pixels) an operation may touch under `transform`.
    static QRectF deviceBounds(const ui::display::Operation& operation, const QTransform& transform);
    // The same for a stroke: its path's box grown by the reach of its ink.
    static QRectF strokeBounds(const ui::display::StrokePath& stroke, const QTransform& transform);

    // How far a layer's effects (blur, shadow) spread its content, in device pixels.
    static QMarginsF effectSpread(const ui::display::PushLayer& layer, double scale);
};

}  // namespace render
