#pragma once

#include <QColor>
#include <QPainter>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Render/internal/ShapedText.h"
#include "Platform/UI/TextEngine.h"

namespace render {

// The shaping request for a layer request (colours and links do not change shaping).
TextRequest shapingRequestOf(const ui::TextLayoutRequest& request);

// The shaped text behind a layout: its own engine data when this engine made it, else shaped
// again through the shared cache.
std::shared_ptr<const ShapedText> shapedTextOf(const ui::TextLayout& layout);

// Draws shaped text with its top-left at the painter's origin: glyphs and decorations of each
// run lifted by the run's baseline offset, in the run's colour or all in `color` when given.
void paintShapedText(QPainter& painter, const ShapedText& shaped, const std::vector<ui::StyledRun>& runs,
                     std::optional<QColor> color = std::nullopt);

}  // namespace render
