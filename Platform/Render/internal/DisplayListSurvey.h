#pragma once

#include "Platform/UI/DisplayList.h"

#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace render {

/// What the replay needs to know of a display list before drawing it: the device transform
/// of every glass region of a container (so a container's shapes can melt together when its
/// first one is drawn), and the frame pixels each layer's content and effects reach (so its
/// surface covers only those).
struct DisplayListSurvey {
    /// Per glass container id, its regions' operation indexes and points-to-frame transforms.
    std::map<std::uint64_t, std::vector<std::pair<std::size_t, QTransform>>> containers;
    /// Per layer push (operation index), the frame pixels it reaches.
    std::map<std::size_t, QRectF> layerBounds;

    /// Surveys `list` drawn at `scale` device pixels per point.
    static DisplayListSurvey of(const ui::DisplayList& list, double scale);

    /// The device rectangle (frame pixels) an operation may touch under `transform`.
    static QRectF deviceBounds(const ui::display::Operation& operation, const QTransform& transform);
};

}  // namespace render
