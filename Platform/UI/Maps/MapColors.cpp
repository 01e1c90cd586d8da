/*
 * Picks one of two fixed palettes; a scheme other than dark gets the light one.
 */
#include "Platform/UI/Maps/MapColors.h"

namespace ui {

MapColors MapColors::forScheme(ColorScheme scheme) {
    // The values fill the fields by position, so both lists must keep the order of the
    // declaration.
    if (scheme == ColorScheme::dark)
        return {Color::fromHex(0x1B2633), Color::fromHex(0x2C3036), Color::fromHex(0x3B4148),
                Color::fromHex(0x3A3733), Color::fromHex(0x2A4A66), Color::fromHex(0x6B7280, 0.9),
                Color::fromHex(0x0A84FF), Color::fromHex(0xFFFFFF)};
    return {Color::fromHex(0xAAD3DF), Color::fromHex(0xF2EFE9), Color::fromHex(0xFFFFFF),
            Color::fromHex(0xE6DDD0), Color::fromHex(0x8EC0D8), Color::fromHex(0x9C94A8, 0.9),
            Color::fromHex(0x007AFF), Color::fromHex(0xFFFFFF)};
}

}  // namespace ui
