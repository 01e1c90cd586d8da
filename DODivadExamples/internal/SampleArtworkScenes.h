#pragma once

#include <string>

#include "Platform/UI/GraphicsContext.h"

namespace sample_artwork {

// The scene number of any index: index mod 12, made non-negative.
int sceneNumber(int index);
const std::string& sceneTitle(int scene);
// Paints scene `scene` (0...11) into a picture of `size`; nothing for an empty size.
void drawScene(int scene, ui::GraphicsContext& context, ui::Size size);

}  // namespace sample_artwork
