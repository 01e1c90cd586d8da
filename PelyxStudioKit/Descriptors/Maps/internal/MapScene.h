#pragma once

// The drawn map the map descriptors' previews stand on: the sample city backdrop, turned and
// scaled, with its "Sample data · drawn map" caption, framed at most 520 points wide and
// exactly `height` high in a continuous rounded rectangle of the theme's large radius with a
// hairline separator border. Shown in every preview mode, bare ones too.

#include <optional>
#include <string>

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Component.h"

struct MapScene : ui::Component<MapScene> {
    double heading = 0;
    double zoom = 1;
    double height = 340;

    ui::View body(ui::Context& cx) const;

    bool operator==(const MapScene&) const = default;
};

// The drawn sample map, read by assistive technologies in the studio's language.
ui::View sampleMap(double heading, double zoom, std::optional<std::string> caption);

// The frame of MapScene around any map: the map panel's preview draws its own backdrop.
ui::View framedMap(const ui::View& map, const ResolvedPelyxTheme& theme, double height);

// The user's position as the location button's preview marks it: a primary dot ringed in white
// over a faint primary halo, hidden from assistive technologies.
struct SamplePositionDot : ui::Component<SamplePositionDot> {
    ui::View body(ui::Context& cx) const;

    bool operator==(const SamplePositionDot&) const = default;
};
