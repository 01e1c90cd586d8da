#pragma once

// The frame shared by the sample screens and the framed preview scenes: at most 460 points
// wide, exactly `height` high, content centred on the theme's background, clipped to a
// continuous rounded rectangle with a separator border drawn inside it, and a black shadow
// 8 points down whose strength depends on the appearance.

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/View.h"

struct SceneFrameStyle {
    double height = 0;
    double cornerRadius = 0;
    double borderOpacity = 1;
    double darkShadow = 0;
    double lightShadow = 0;
    double shadowRadius = 0;
};

ui::View framedScene(const ui::View& content, const ResolvedPelyxTheme& theme, const SceneFrameStyle& style);
