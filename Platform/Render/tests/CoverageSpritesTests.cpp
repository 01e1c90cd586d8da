/*
 * Draws the same operations from cached masks and through the painter and measures how far the
 * frames lie apart, then calls CoverageSprites and ClipSafety directly to pin down their rules.
 * drawings() supplies the operations, paint() makes a frame of them either way, and
 * spriteDifferenceOf() compares two frames. Order matters, because a mask is handed out only once
 * its drawing has been asked for before: frames, fills and requests therefore come in pairs. Tests
 * that make their own CoverageSprites start with nothing kept.
 */
#include "Platform/Render/internal/CoverageSprites.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include <gtest/gtest.h>

#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/Render/internal/ClipSafety.h"
#include "Platform/Render/tests/RenderTestSupport.h"
#include "Platform/UI/DisplayList.h"

// One-colour drawings are blended from cached coverage masks instead of being rasterised
// again; these tests hold the masks to what the painter itself draws, in place and colour,
// and to the clips around them.

namespace {

using namespace ui::display;

ui::ResolvedColor rgb(float red, float green, float blue, float opacity = 1) { return {red, green, blue, opacity}; }

ui::Path roundedBox(ui::Rect rect, double radius) {
    ui::Path path;
    path.addRoundedRect(rect, radius, ui::RoundedCornerStyle::continuous);
    return path;
}

// A path with no primitive: the painter draws it, and its clip is no plain box.
ui::Path polygon(std::vector<ui::Point> points) {
    ui::Path path;
    path.addLines(points);
    path.closeSubpath();
    return path;
}

// The frame's box as an outline of four points instead of a rectangle, so that as a clip it does
// not count as a plain box.
ui::Path whole(ui::Size size) {
    return polygon({{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}});
}

std::shared_ptr<const ui::TextLayout> textLayout(const std::string& text, ui::ResolvedColor color) {
    ui::TextLayoutRequest request;
    request.runs.push_back({.text = text, .font = {.pointSize = 13}, .color = color});
    return render::sharedTextEngine()->layout(request);
}

// Shapes, strokes, a symbol and text at fractional positions, some in the same shape and
// colour, some repeated in other colours.
std::vector<Operation> drawings() {
    std::vector<Operation> operations;
    for (int index = 0; index < 4; ++index) {
        // Puts the left edges at 6.3, 33.65, 61 and 88.35, so one shape comes at four different
        // fractions of a pixel.
        const double x = 6.3 + index * 27.35;
        operations.push_back(
            FillPath{roundedBox({x, 6.6, 22, 15}, 4), ui::Paint::solid(rgb(0.2f * index, 0.4f, 0.9f))});
        // Inset by half the line's width on each side, so the stroke's outer edge falls on the
        // edge of the fill beneath it.
        operations.push_back(
            StrokePath{roundedBox({x + 0.5, 7.1, 21, 14}, 4), ui::Paint::solid(rgb(1, 1, 1, 0.7f)), {.lineWidth = 1}});
    }
    ui::Path ellipse;
    ellipse.addEllipse({120.4, 28.2, 30, 18});
    operations.push_back(FillPath{ellipse, ui::Paint::solid(rgb(0.9f, 0.3f, 0.1f, 0.8f))});
    operations.push_back(
        FillPath{polygon({{10.2, 50.7}, {40.9, 30.1}, {55.5, 58.3}}), ui::Paint::solid(rgb(0.1f, 0.6f, 0.3f))});
    operations.push_back(DrawSymbol{.name = "star.fill",
                                    .frame = {64.7, 30.3, 17, 17},
                                    .font = {.pointSize = 17},
                                    .primary = ui::Paint::solid(rgb(0.95f, 0.7f, 0))});
    operations.push_back(DrawText{textLayout("Glass sprites 42", rgb(0.1f, 0.1f, 0.2f)), {8.45, 62.3}});
    operations.push_back(DrawText{textLayout("Glass sprites 42", rgb(0.8f, 0.1f, 0.2f)), {90.7, 62.55}});
    return operations;
}

// With isThroughPainter set, the operations go inside a clip as large as the frame. It cuts
// nothing away, but as an outline it leaves no pixel certain to be unclipped, so the painter draws
// them instead of the masks being blended.
QImage paint(const std::vector<Operation>& operations, ui::Size size, double scale, bool isThroughPainter) {
    ui::DisplayList list;
    // Comes before the clip, so both kinds of frame get the same opaque ground to blend on.
    list.append(FillPath{ui::Path({0, 0, size.width, size.height}), ui::Paint::solid(rgb(0.96f, 0.95f, 0.9f))});
    if (isThroughPainter) {
        list.append(PushClip{whole(size)});
    }
    for (const Operation& operation : operations) {
        list.append(operation);
    }
    if (isThroughPainter) {
        list.append(Pop{});
    }
    return render::paintFrame(list, size, scale);
}

// Both in steps of a colour channel, from 0 to 255.
struct SpriteDifference {
    int largest = 0;
    double mean = 0;
};

// Reads b at a's coordinates, so both images must have the same size. Alpha is left out, since the
// ground that paint() lays makes it opaque in both.
SpriteDifference spriteDifferenceOf(const QImage& a, const QImage& b) {
    SpriteDifference difference;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb first = a.pixel(x, y);
            const QRgb second = b.pixel(x, y);
            for (const int channel : {std::abs(qRed(first) - qRed(second)), std::abs(qGreen(first) - qGreen(second)),
                                      std::abs(qBlue(first) - qBlue(second))}) {
                difference.largest = std::max(difference.largest, channel);
                sum += channel;
            }
        }
    }
    // Averages over the three channels of every pixel, so a few edge pixels that differ weigh
    // little: a frame of 200 by 84 has 50400 values.
    difference.mean = sum / (3.0 * a.width() * a.height());
    return difference;
}

TEST(CoverageSprites, BlendWhatThePainterDrawsInPlaceAndColourAtEveryScale) {
    const ui::Size size{200, 84};
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        // Twice: masks are made for drawings asked for a second time.
        paint(drawings(), size, scale, false);
        const QImage blended = paint(drawings(), size, scale, false);
        const QImage painted = paint(drawings(), size, scale, true);
        const SpriteDifference difference = spriteDifferenceOf(blended, painted);
        // Shape edges may land up to an eighth of a pixel apart; nothing more.
        EXPECT_LT(difference.mean, 0.75);
        // Moving a straight edge by an eighth of a pixel changes its coverage by up to 1/8, about
        // 32 of 255 at full contrast. The small mean above keeps such differences to a few pixels.
        EXPECT_LT(difference.largest, 80);
        render::testing::saveScreenshot(blended, scale == 1 ? "sprites-blended" : "sprites-blended-2x");
        render::testing::saveScreenshot(painted, scale == 1 ? "sprites-painted" : "sprites-painted-2x");
    }
}

TEST(CoverageSprites, MakesMasksOnlyForDrawingsThatComeAgain) {
    render::CoverageSprites sprites;
    // Counts how often the drawing is really run, as opposed to asked for; inside this test the
    // name hides the function drawings().
    int drawings = 0;
    const render::CoverageSprites::Drawing square = [&drawings](QPainter& painter) {
        ++drawings;
        painter.fillRect(QRectF(0, 0, 6, 6), Qt::white);
    };
    const render::CoverageSprites::Key key{7};
    auto ask = [&](QPointF anchor) { return sprites.sprite(key, anchor, 4, {0, 0, 6, 6}, square); };
    EXPECT_EQ(ask({3, 4}), nullptr) << "the first time, the caller draws";
    const render::CoverageSprites::Sprite* kept = ask({3, 4});
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->mask.size(), QSize(6, 6));
    EXPECT_EQ(ask({40, 9}), kept) << "whole pixels away: the same mask";
    // Moving by a quarter of a pixel every frame, as an animation does: no mask is made.
    for (int frame = 1; frame < 4; ++frame) {
        // The fractions 0.25, 0.5 and 0.75 are each asked for the first time here, so none has a
        // mask yet.
        EXPECT_EQ(ask({3 + frame * 0.25, 4}), nullptr);
    }
    // Six requests ran the drawing once, for the second of them.
    EXPECT_EQ(drawings, 1);
    // The first request returns null for any drawing; only the second, below, shows that an empty
    // one gets no mask.
    EXPECT_EQ(sprites.sprite({8}, {0, 0}, 4, {0, 0, 6, 6}, [](QPainter&) {}), nullptr);
    EXPECT_EQ(sprites.sprite({8}, {0, 0}, 4, {0, 0, 6, 6}, [](QPainter&) {}), nullptr) << "covers nothing";
}

TEST(CoverageSprites, MasksDrawnOnAReusedCanvasKeepNothingOfEarlierOnes) {
    // An ellipse at a fraction of a pixel: partly covered edges, and rows it does not fill.
    const render::CoverageSprites::Drawing ellipse = [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(0.5, 1.25, 9, 5));
    };
    const render::CoverageSprites::Drawing block = [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 40, 30), Qt::white);
    };
    // Asks twice with the same arguments, since the first request only returns null, and hands
    // back what the second gives.
    auto twice = [](render::CoverageSprites& sprites, render::CoverageSprites::Key key, const std::array<int, 4>& reach,
                    const render::CoverageSprites::Drawing& drawing) {
        sprites.sprite(key, {2, 3}, 4, reach, drawing);
        return sprites.sprite(key, {2, 3}, 4, reach, drawing);
    };
    render::CoverageSprites fresh;
    const render::CoverageSprites::Sprite* alone = twice(fresh, {1}, {0, 0, 10, 7}, ellipse);
    render::CoverageSprites reused;
    // The block is larger than the ellipse and fully covered, so anything left of it would show at
    // the ellipse's soft edges and in the empty row above it.
    ASSERT_NE(twice(reused, {2}, {0, 0, 40, 30}, block), nullptr);
    const render::CoverageSprites::Sprite* after = twice(reused, {1}, {0, 0, 10, 7}, ellipse);
    ASSERT_NE(alone, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->mask, alone->mask);
    EXPECT_EQ(after->offset, alone->offset);
    EXPECT_EQ(after->runs.size(), alone->runs.size());
}

TEST(CoverageSprites, ClipsStillCutDrawingsThatCrossThem) {
    struct Case {
        const char* name;
        ui::Path clip;
        ui::Rect shape;
        QPoint outside;  // a pixel of the shape beyond the clip
        QPoint inside;   // a pixel of the shape within it
    };
    // In all cases but the first the shape stays within the bounding box of the clip, so only the
    // clip's own outline can cut it. For the ellipse, centred on (50, 50) with a radius of 30, the
    // middle of pixel (23, 23) is about 37 away and that of (33, 33) about 23.
    const Case cases[] = {
        {"rect", ui::Path({20, 20, 60, 60}), {10, 30, 30, 20}, {14, 40}, {30, 40}},
        {"rounded corner", roundedBox({20, 20, 60, 60}, 20), {20, 20, 14, 14}, {21, 21}, {32, 32}},
        {"ellipse",
         [] {
             ui::Path path;
             path.addEllipse({20, 20, 60, 60});
             return path;
         }(),
         {22, 22, 12, 12},
         {23, 23},
         {33, 33}},
        {"polygon", polygon({{20, 20}, {80, 20}, {20, 80}}), {50, 40, 20, 20}, {68, 58}, {52, 42}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ui::DisplayList list;
        list.append(PushClip{testCase.clip});
        // The first fill asks for the shape, and the second may be blended from its mask; the
        // pixel outside stays empty only if the clip cuts both.
        for (int frame = 0; frame < 2; ++frame) {
            list.append(FillPath{ui::Path(testCase.shape), ui::Paint::solid(rgb(0, 0, 0))});
        }
        list.append(Pop{});
        // Lies beyond all of the clips, which end at 80, so it shows only if the pop has taken
        // effect.
        list.append(FillPath{ui::Path({85, 85, 10, 10}), ui::Paint::solid(rgb(0, 0, 0))});  // after the clip
        const QImage image = render::paintFrame(list, {100, 100}, 1);
        EXPECT_EQ(qAlpha(image.pixel(testCase.outside)), 0) << "cut by the clip";
        EXPECT_EQ(qAlpha(image.pixel(testCase.inside)), 255);
        EXPECT_EQ(qAlpha(image.pixel(90, 90)), 255) << "the clip ends at its pop";
    }
}

TEST(CoverageSprites, ClipSafetyKnowsWhereNestedClipsCannotCut) {
    render::ClipSafety clips;
    EXPECT_TRUE(clips.isUnclipped({0, 0, 5000, 5000})) << "no clip";
    clips.push(roundedBox({10, 10, 100, 60}, 10), QTransform::fromScale(2, 2));  // frame pixels 20...220, 20...140
    EXPECT_TRUE(clips.isUnclipped({60, 60, 100, 40}));
    EXPECT_TRUE(clips.isUnclipped({20, 60, 200, 40})) << "between the corners, edge to edge";
    EXPECT_FALSE(clips.isUnclipped({20, 20, 20, 20})) << "a corner";
    EXPECT_FALSE(clips.isUnclipped({10, 60, 40, 20})) << "beyond the edge";
    // Not scaled, so it ends at frame pixel 50. Together with the outer clip it leaves x from 20
    // to 50: a box from 25 to 45 fits, one from 40 to 60 does not.
    clips.push(ui::Path({0, 0, 50, 200}), {});
    EXPECT_TRUE(clips.isUnclipped({25, 60, 20, 20}));
    EXPECT_FALSE(clips.isUnclipped({40, 60, 20, 20})) << "beyond the inner clip";
    clips.push(polygon({{0, 0}, {10, 0}, {0, 10}}), {});
    EXPECT_FALSE(clips.isUnclipped({25, 60, 1, 1})) << "an outline clip leaves nothing certain";
    // Pops go from the innermost clip outwards: first the outline, then the 50-pixel-wide box,
    // which leaves the rounded box to answer as it did before.
    clips.pop();
    clips.pop();
    EXPECT_TRUE(clips.isUnclipped({60, 60, 100, 40}));
    clips.pop();
    EXPECT_TRUE(clips.isUnclipped({0, 0, 5000, 5000}));
}

}  // namespace
