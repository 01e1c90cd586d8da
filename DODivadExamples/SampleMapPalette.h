#pragma once

#include "Platform/UI/Color.h"

// The ten colours of the drawn sample map, light or dark. Land and blocks take 14 % of the
// tint (mixed in the perceptual space), so the map sits on the theme's background; the
// others are fixed.
struct SampleMapPalette {
    ui::Color land;
    ui::Color block;
    ui::Color street;
    ui::Color casing;
    ui::Color avenue;
    ui::Color avenueCasing;
    ui::Color park;
    ui::Color parkPath;
    ui::Color water;
    ui::Color rail;

    SampleMapPalette(bool isDark, const ui::Color& tint);
};
