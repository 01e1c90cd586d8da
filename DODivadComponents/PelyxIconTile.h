#pragma once

#include <string>

#include "DODivadComponents/PelyxBadgeTone.h"
#include "Platform/UI/Component.h"

// A symbol on a soft tinted rounded tile, as decoration beside a title (the surrounding
// component speaks; the tile is hidden from accessibility). The neutral tone draws the
// text-secondary symbol on a faint text-primary fill; the other tones use the tone role's
// tinted swatch at intensity 0.16, symbol in its accent.
//
//   PelyxIconTile("bolt.fill", PelyxBadgeTone::warning, 32)
struct PelyxIconTile : ui::Component<PelyxIconTile> {
    std::string systemImage;
    PelyxBadgeTone tone;
    // The side of the tile in points: at least 16 (a size that is not a finite number gives 16).
    double size;

    PelyxIconTile(std::string systemImage, PelyxBadgeTone tone, double size);

    ui::View body(ui::Context& cx) const;

    bool operator==(const PelyxIconTile&) const = default;
};
