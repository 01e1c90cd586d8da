#pragma once

// A small drawn stand-in for a street map inside container previews: land, city blocks, a
// stretch of water, a park, avenues and streets in fixed map colours (dark ones exactly when
// the environment's colour scheme is dark, whatever the theme's own appearance) and, when
// asked, a route with start and end markers in the theme's primary colour. Loads nothing,
// fills the space it is given, scales to any size (stroke widths, two corner radii and the
// markers keep their sizes in points) and is hidden from assistive technologies.

#include "Platform/UI/Component.h"

struct SampleMap : ui::Component<SampleMap> {
    bool showsRoute = false;

    ui::View body(ui::Context& cx) const;

    bool operator==(const SampleMap&) const = default;
};
