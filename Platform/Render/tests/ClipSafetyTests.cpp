// What the clips entered so far leave untouched: whole pixels inside every clip, and shapes
// that stay inside every clip even where a clip's edge runs through a pixel.

#include "Platform/Render/internal/ClipSafety.h"

#include <gtest/gtest.h>

namespace {

// A plot clipped at a fractional place, as a layout puts it (10.25, 20.5, 100 by 50), inside
// a rounded card.
render::ClipSafety plotInCard() {
    render::ClipSafety clips;
    ui::Path card;
    card.addRoundedRect({0, 0, 200, 100}, 10);
    clips.push(card, QTransform());
    ui::Path plot;
    plot.addRect({10.25, 20.5, 100, 50});
    clips.push(plot, QTransform());
    return clips;
}

}  // namespace

TEST(ClipSafety, AShapeInsideEveryClipIsHeldEvenWhereAClipEdgeCutsAPixel) {
    const render::ClipSafety clips = plotInCard();
    struct Case {
        const char* name;
        QRectF box;
        bool isHeld;
    };
    const Case cases[] = {
        {"inside, in the pixels the plot's edges cut", {10.5, 20.75, 99.5, 49.5}, true},
        {"on the plot's edges", {10.25, 20.5, 100, 50}, true},
        {"past the plot's left edge", {10, 30, 20, 10}, false},
        {"past the plot's bottom edge", {30, 60, 20, 11}, false},
        {"inside the card, outside the plot", {120, 30, 20, 10}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(clips.holds(c.box), c.isHeld) << c.name;
    // Whole pixels start past the pixels the edges cut.
    EXPECT_FALSE(clips.isUnclipped(QRect(10, 21, 10, 10)));
    EXPECT_TRUE(clips.isUnclipped(QRect(11, 21, 99, 49)));
}

TEST(ClipSafety, NearARoundedCornerOnlyWhatLiesInsideItsCurveIsUnclipped) {
    // A spinner near the corner of a card: past the square each corner's curve reaches
    // along the edges, yet inside the curve, at 1x and 2x, with circular and continuous corners.
    struct Case {
        const char* name;
        ui::RoundedCornerStyle style;
        QRectF area;  // points
        bool isUnclipped;
    };
    const Case cases[] = {
        {"inside a circular corner's curve", ui::RoundedCornerStyle::circular, {4, 4, 30, 30}, true},
        {"inside a continuous corner's curve", ui::RoundedCornerStyle::continuous, {4, 4, 30, 30}, true},
        {"across a circular corner's curve", ui::RoundedCornerStyle::circular, {2, 2, 30, 30}, false},
        {"across a continuous corner's curve", ui::RoundedCornerStyle::continuous, {1, 1, 30, 30}, false},
    };
    for (const Case& c : cases) {
        for (const double scale : {1.0, 2.0}) {
            render::ClipSafety clips;
            ui::Path card;
            card.addRoundedRect({0, 0, 200, 100}, 12, c.style);
            clips.push(card, QTransform::fromScale(scale, scale));
            const QRect pixels = QTransform::fromScale(scale, scale).mapRect(c.area).toAlignedRect();
            EXPECT_EQ(clips.isUnclipped(pixels), c.isUnclipped) << c.name << " at " << scale << "x";
        }
    }
}

TEST(ClipSafety, LeavingAClipRestoresWhatTheOuterOneHolds) {
    render::ClipSafety clips = plotInCard();
    clips.pop();
    EXPECT_TRUE(clips.holds({120, 30, 20, 10}));
    // The card's rounded corners cut its corner pixels.
    EXPECT_FALSE(clips.holds({0, 0, 4, 4}));
    clips.pop();
    EXPECT_TRUE(clips.holds({-50, -50, 500, 500}));
}
