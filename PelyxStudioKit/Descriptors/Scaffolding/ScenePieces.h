#pragma once

// Small themed decorations of the sample scenes. Texts are shown exactly as given: callers
// pass texts they have already looked up.

#include "DODivadTokens/PelyxColorToken.h"
#include "Platform/UI/Component.h"

#include <string>
#include <vector>

// An upper-case caption above a group: the theme's caption font at semibold weight, tracked
// 0.9 points, in the secondary text colour.
struct Eyebrow : ui::Component<Eyebrow> {
    std::string text;

    ui::View body(ui::Context& cx) const;

    bool operator==(const Eyebrow&) const = default;
};

// The hairline between list rows: 0.75 points of the separator colour at 70 %, as wide as
// offered.
struct RowDivider : ui::Component<RowDivider> {
    ui::View body(ui::Context& cx) const;

    bool operator==(const RowDivider&) const = default;
};

// A symbol (medium weight, 0.44 of the side) in the colour of `token`, centred on a
// continuous rounded tile of that colour at 14 % opacity; decoration, hidden from assistive
// technologies.
struct IconTile : ui::Component<IconTile> {
    std::string symbol;
    PelyxColorToken token = PelyxColorToken::accent;
    double side = 32;  // points

    ui::View body(ui::Context& cx) const;

    bool operator==(const IconTile&) const = default;
};

// Placeholder text bars: one 6-point continuous rounded bar per width (a fraction of the
// available width), 13 points apart, in the secondary text colour at 28 %. Exactly as high as
// the bars (13 × count − 7 points, 0 without bars), as wide as offered, hidden from assistive
// technologies.
struct TextLines : ui::Component<TextLines> {
    std::vector<double> widths;

    ui::View body(ui::Context& cx) const;

    bool operator==(const TextLines&) const = default;
};
