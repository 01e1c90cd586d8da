#pragma once

// Small themed decorations of the sample scenes. Texts are shown exactly as given: callers
// pass texts they have already looked up.

#include <string>
#include <vector>

#include "DODivadTokens/PelyxColorToken.h"
#include "Platform/UI/Component.h"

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

// Text that stands on the preview's backdrop itself (an eyebrow above a card, a footnote or a
// caption under it) sits on a plate of the theme's surface colour at 90 % (a continuous
// rounded rectangle of radius 10, a capsule around one line), padded 8 points across and 4
// down, so it reads on every backdrop: white, black, the checkerboard, the drawn scene, in
// either appearance.
struct BackdropPlate : ui::ViewModifier<BackdropPlate> {
    ui::View body(ui::Context& cx, ui::View content) const;
};

inline BackdropPlate backdropPlate() { return {}; }

// The page of a sample screen whose texts stand outside cards (a form's title and labels, a
// settings group's eyebrow and footnote): padded 16 points on a continuous rounded rectangle
// of the theme's background colour and large radius. Over the theme-background backdrop the
// page does not show; over white, black, the checkerboard, the drawn scene or the colour stage
// it keeps those texts on the background they are coloured for.
struct ScenePage : ui::ViewModifier<ScenePage> {
    ui::View body(ui::Context& cx, ui::View content) const;
};

inline ScenePage scenePage() { return {}; }
