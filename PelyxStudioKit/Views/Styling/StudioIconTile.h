#pragma once

// A white symbol on a square tile filled with a tint, its corners rounded to 0.28 of its side
// and the symbol drawn at 0.46 of its side. Decoration: hidden from accessibility, since the
// row or card beside it carries the words.
//
//   StudioIconTile{.systemImage = "sidebar.left", .tint = studioTint(category), .size = 30}

#include <string>

#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"

struct StudioIconTile : ui::Component<StudioIconTile> {
    std::string systemImage;
    ui::Color tint;
    double size = 30;  // side of the tile in points

    ui::View body(ui::Context& cx) const;

    bool operator==(const StudioIconTile&) const = default;
};
