#pragma once

// A small sample screen drawn with the theme of its environment: a heading, body text, a row of
// kit buttons (a prominent and a regular button and a destructive trash icon button, none of
// which does anything), an opaque card with a toggle and the success, warning and error
// labels, and a floating glass label. Colours and fonts come from the resolved theme, the gaps
// from its density-scaled spacing, the card's corners from its medium radius. The toggle
// starts on each time the sample is created and changes nothing but itself.
//
//   PreviewCanvas{..., .content = ThemeSampleView{}}

#include "Platform/UI/Component.h"

struct ThemeSampleView : ui::Component<ThemeSampleView> {
    ui::View body(ui::Context& cx) const;

    bool operator==(const ThemeSampleView&) const = default;
};
