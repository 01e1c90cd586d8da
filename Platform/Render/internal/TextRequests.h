#pragma once

#include "Platform/Render/internal/ShapedText.h"
#include "Platform/UI/TextEngine.h"

#include <memory>

namespace render {

/// The shaping request for a layer request (colours and links do not change shaping).
TextRequest shapingRequestOf(const ui::TextLayoutRequest& request);

/// The shaped text behind a layout: its own engine data when this engine made it, else shaped
/// again through the shared cache.
std::shared_ptr<const ShapedText> shapedTextOf(const ui::TextLayout& layout);

}  // namespace render
