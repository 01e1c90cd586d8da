#pragma once

#include "Platform/Render/internal/TextStyle.h"

#include <QFont>

#include <array>

namespace render {

/// Turns font requests into Qt fonts that measure identically at every backing scale:
/// sizes are in points (one point is one layout pixel), hinting is off and design metrics are
/// used, so a layout made once is drawn at 1x and 2x alike.
class FontResolver {
public:
    /// The Qt font for `spec` shrunk by `scale` (minimum scale factor), with the fallback
    /// family for scripts the design's family lacks.
    static QFont font(const FontSpec& spec, double scale = 1);

    /// Extra spacing after each decimal digit that makes every digit as wide as the widest
    /// one (tabular figures), indexed by digit.
    static const std::array<double, 10>& digitPadding(const QFont& font);
};

}  // namespace render
