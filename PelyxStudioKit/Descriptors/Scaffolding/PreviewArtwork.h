#pragma once

// A drawn abstract picture for sample scenes (a sun over a ground band with two blocks),
// coloured from the theme's primary, accent and secondary roles in an order picked by the
// seed, on the theme's surface colour. The same seed always draws the same picture; it fills
// the space it is given and is hidden from assistive technologies. Seeds are non-negative.

#include <optional>
#include <string>

#include "Platform/UI/Component.h"

struct PreviewArtwork : ui::Component<PreviewArtwork> {
    int seed = 0;

    ui::View body(ui::Context& cx) const;

    bool operator==(const PreviewArtwork&) const = default;
};

// A list row with a 52-point picture of `seed`, a title of up to two lines over a one-line
// subtitle, and an optional trailing caption with monospaced digits. The whole row, gaps
// included, takes clicks.
struct ArtworkRow : ui::Component<ArtworkRow> {
    int seed = 0;
    std::string title;
    std::string subtitle;
    std::optional<std::string> trailing;

    ui::View body(ui::Context& cx) const;

    bool operator==(const ArtworkRow&) const = default;
};
