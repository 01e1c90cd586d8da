/*
 * Draws twelve flat pictures of buildings from eight scene routines, each a fixed list of shapes
 * painted back to front, so the order of the calls decides what covers what. A table pairs a
 * routine with a title and seven colours, and four routines serve twice under different palettes.
 * drawScene wraps the scene number, finds its row and hands the routine a Painter, which turns
 * fractions of the picture into points and palette indices into colours.
 */
#include "DODivadExamples/internal/SampleArtworkScenes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Platform/UI/Color.h"
#include "Platform/UI/Path.h"

namespace sample_artwork {
namespace {

using Palette = std::array<std::uint32_t, 7>;

// Draws in fractions of the picture: rectangles and polygons stretch with it, circles take
// their radius from the shorter side.
class Painter {
public:
    // Keeps references to the context and the palette, so it must not outlive either.
    Painter(ui::GraphicsContext& context, ui::Size size, const Palette& palette)
        : context_(context),
          w_(size.width),
          h_(size.height),
          m_(std::min(size.width, size.height)),
          palette_(palette) {}

    // The index is not checked: it must be 0 to 6, the places of the palette.
    ui::Color color(int index, double opacity = 1) const {
        return ui::Color::fromHex(palette_[static_cast<std::size_t>(index)], opacity);
    }
    void rect(double x, double y, double w, double h, const ui::Color& color) const {
        context_.fill(ui::Path(ui::Rect(x * w_, y * h_, w * w_, h * h_)), color);
    }
    // The centre moves with both sides but k scales the shorter one, so the shape stays round: in
    // 800 × 600, a k of 0.1 gives a radius of 60.
    void circle(double x, double y, double k, const ui::Color& color) const {
        ui::Path path;
        path.addEllipse(ui::Rect(x * w_ - k * m_, y * h_ - k * m_, 2 * k * m_, 2 * k * m_));
        context_.fill(path, color);
    }
    void polygon(std::initializer_list<ui::Point> points, const ui::Color& color) const {
        ui::Path path;
        bool isFirst = true;
        for (const ui::Point& point : points) {
            const ui::Point placed{point.x * w_, point.y * h_};
            if (isFirst)
                path.moveTo(placed);
            else
                path.lineTo(placed);
            isFirst = false;
        }
        path.closeSubpath();
        context_.fill(path, color);
    }
    // Windows of a grid of `columns` by `rows` cells over the area, row by row.
    void windowGrid(double x, double y, double w, double h, int columns, int rows, const ui::Color& color) const {
        // A window takes 0.56 of its cell's width with 0.22 free on either side, and 0.52 of its
        // height with 0.2 free above and 0.28 below.
        const double cellW = w / columns;
        const double cellH = h / rows;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                rect(x + column * cellW + 0.22 * cellW, y + row * cellH + 0.2 * cellH, 0.56 * cellW, 0.52 * cellH,
                     color);
    }

    // Open to the scene routines: arcade and bridge build paths of their own in points and fill
    // them directly.
    ui::GraphicsContext& context_;
    double w_;
    double h_;
    double m_;
    const Palette& palette_;
};

void courtyard(const Painter& p) {
    p.rect(0, 0, 1, 1, p.color(0));
    p.circle(0.82, 0.16, 0.07, p.color(1));
    p.rect(0, 0.74, 1, 0.26, p.color(6));
    // Both walls end at 0.76, just below the ground's upper edge at 0.74, so no background shows
    // between them.
    p.rect(0, 0.2, 0.56, 0.56, p.color(2));
    p.rect(0.44, 0.36, 0.56, 0.4, p.color(3));
    // Shades the strip from 0.44 to 0.56 where the walls overlap; its slanting top joins the right
    // wall's top at 0.36 to the left wall's at 0.2.
    p.polygon({{0.44, 0.36}, {0.56, 0.2}, {0.56, 0.76}, {0.44, 0.76}}, p.color(5, 0.35));
    p.rect(0.14, 0.46, 0.12, 0.3, p.color(5));
    p.polygon({{0, 0.76}, {0.56, 0.76}, {0.42, 0.86}, {0, 0.86}}, p.color(5, 0.22));
    p.polygon({{0.5, 0.82}, {0.94, 0.82}, {1, 0.95}, {0.42, 0.95}}, p.color(0, 0.95));
    // Follows the pool's slanting sides: 0.025 down of 0.13, the left side has moved from 0.5 to
    // about 0.485.
    p.polygon({{0.5, 0.82}, {0.94, 0.82}, {0.95, 0.845}, {0.485, 0.845}}, p.color(5, 0.3));
    // The trunk comes before the two circles so that they cover its top.
    p.rect(0.775, 0.2, 0.014, 0.18, p.color(5));
    p.circle(0.782, 0.2, 0.105, p.color(4));
    p.circle(0.83, 0.25, 0.07, p.color(4));
}

void towers(const Painter& p) {
    p.rect(0, 0, 1, 1, p.color(0));
    p.circle(0.74, 0.3, 0.12, p.color(1));
    // At 0.7 opacity the background shows through these two towers, which sets them behind the
    // solid ones.
    p.rect(0.08, 0.34, 0.2, 0.56, p.color(2, 0.7));
    p.rect(0.62, 0.48, 0.28, 0.42, p.color(2, 0.7));
    p.rect(0.24, 0.14, 0.24, 0.76, p.color(2));
    p.rect(0.24, 0.14, 0.05, 0.76, p.color(3));
    p.rect(0.5, 0.36, 0.22, 0.54, p.color(3));
    p.rect(0.5, 0.36, 0.22, 0.03, p.color(4));
    p.windowGrid(0.3, 0.18, 0.17, 0.68, 3, 9, p.color(5, 0.75));
    p.windowGrid(0.51, 0.42, 0.2, 0.46, 4, 6, p.color(5, 0.55));
    p.windowGrid(0.09, 0.38, 0.14, 0.5, 2, 7, p.color(5, 0.35));
    // Painted after the towers, which all reach 0.9, so the ground hides their feet from 0.88
    // down.
    p.rect(0, 0.88, 1, 0.12, p.color(6));
    p.rect(0, 0.88, 1, 0.012, p.color(4));
}

void arcade(const Painter& p) {
    p.rect(0, 0, 1, 1, p.color(2));
    p.rect(0, 0, 1, 0.16, p.color(0));
    p.rect(0, 0.16, 1, 0.035, p.color(3));
    p.rect(0, 0.84, 1, 0.16, p.color(6));
    for (int k = 0; k < 3; ++k) {
        // The openings start at 0.085, 0.39 and 0.695; each is 0.22 wide, so the last ends at
        // 0.915 and both margins are 0.085.
        const double f = 0.085 + 0.305 * k;
        const ui::Rect box(f * p.w_, 0.34 * p.h_, 0.22 * p.w_, 0.5 * p.h_);
        // Half the width in points, not a fraction of the height, so the top is a true half circle
        // whatever the picture's proportions.
        const double radius = box.width() / 2;
        ui::Path arch;
        arch.moveTo({box.x(), box.y() + box.height()});
        arch.lineTo({box.x(), box.y() + radius});
        // Begins where the left side ends, at angle π, and finishes at 2π, where the right side
        // starts down.
        arch.addArc({box.x() + radius, box.y() + radius}, radius, ui::Angle::fromRadians(std::numbers::pi),
                    ui::Angle::fromRadians(2 * std::numbers::pi), /*clockwise=*/true);
        arch.lineTo({box.x() + box.width(), box.y() + box.height()});
        arch.closeSubpath();
        p.context_.fill(arch, p.color(5));
        // The clip lasts only as long as the layer; set on the outer context it would also cut off
        // the next arches and the floor shadow.
        p.context_.drawLayer([&](ui::GraphicsContext& clipped) {
            clipped.clip(arch);
            // A second Painter is needed to draw into the clipped context; with the same size, its
            // fractions still refer to the whole picture.
            const Painter inner(clipped, {p.w_, p.h_}, p.palette_);
            inner.polygon({{f + 0.07, 0.84}, {f + 0.22, 0.66}, {f + 0.22, 0.84}}, inner.color(1, 0.9));
            inner.rect(f, 0.34, 0.03, 0.5, inner.color(4, 0.55));
        });
    }
    p.polygon({{0, 0.84}, {1, 0.84}, {1, 0.87}, {0, 0.9}}, p.color(5, 0.2));
}

void pavilion(const Painter& p) {
    p.rect(0, 0, 1, 1, p.color(0));
    p.circle(0.7, 0.5, 0.16, p.color(1));
    // Covers the part of the sun below 0.52, leaving it half sunk behind the horizon.
    p.rect(0, 0.52, 1, 0.48, p.color(2));
    p.rect(0, 0.52, 1, 0.05, p.color(3));
    // The three glints narrow from 0.24 to 0.08 and fade downwards, each centred on 0.7 under the
    // sun.
    p.rect(0.58, 0.6, 0.24, 0.012, p.color(1, 0.7));
    p.rect(0.62, 0.65, 0.16, 0.012, p.color(1, 0.5));
    p.rect(0.66, 0.7, 0.08, 0.012, p.color(1, 0.35));
    p.polygon({{0, 0.74}, {0.62, 0.8}, {1, 0.9}, {1, 1}, {0, 1}}, p.color(6));
    p.rect(0.08, 0.5, 0.44, 0.045, p.color(4));
    p.rect(0.08, 0.545, 0.44, 0.012, p.color(5, 0.5));
    // Posts run from the roof's underside at 0.545 to the floor slab at 0.745.
    for (double x : {0.1, 0.2, 0.3, 0.4, 0.5}) p.rect(x, 0.545, 0.012, 0.2, p.color(4));
    p.rect(0.2, 0.6, 0.2, 0.15, p.color(5, 0.85));
    p.rect(0.06, 0.745, 0.5, 0.02, p.color(4));
}

void facade(const Painter& p) {
    p.rect(0, 0, 1, 1, p.color(2));
    p.rect(0, 0, 1, 0.07, p.color(0));
    p.rect(0, 0.07, 1, 0.025, p.color(4));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            const double x = 0.075 + 0.225 * c;
            const double y = 0.16 + 0.27 * r;
            p.rect(x, y, 0.15, 0.17, p.color(5));
            // Shifts the four window looks from row to row: the first row runs 0, 1, 2, 3, the
            // second 3, 0, 1, 2 and the third 2, 3, 0, 1. Look 3 leaves the bare opening.
            switch ((3 * r + c) % 4) {
                case 0: p.rect(x, y, 0.15, 0.17, p.color(1)); break;
                case 1: p.rect(x, y, 0.072, 0.17, p.color(1)); break;
                case 2: p.rect(x + 0.03, y + 0.03, 0.09, 0.14, p.color(0, 0.55)); break;
                default: break;
            }
            // The sill sticks out 0.015 on either side of the 0.15 wide window.
            p.rect(x - 0.015, y + 0.17, 0.18, 0.022, p.color(4));
            p.rect(x - 0.015, y + 0.192, 0.18, 0.012, p.color(3));
        }
    }
    p.rect(0, 0.94, 1, 0.06, p.color(6));
    // Painted last to lie over the windows too; black at low opacity darkens either palette alike.
    p.polygon({{0, 0.07}, {0.34, 0.07}, {0, 0.62}}, ui::Color::fromHex(0x000000, 0.14));
}

void bridge(const Painter& p) {
    const double w = p.w_;
    const double h = p.h_;
    p.rect(0, 0, 1, 1, p.color(0));
    p.circle(0.2, 0.2, 0.06, p.color(1));
    ui::Path hills;
    hills.moveTo({0, 0.56 * h});
    hills.quadCurveTo({0.52 * w, 0.5 * h}, {0.24 * w, 0.26 * h});
    hills.quadCurveTo({w, 0.44 * h}, {0.78 * w, 0.3 * h});
    // The hills reach down to 0.7, under the water that starts at 0.64, so their straight lower
    // edge stays hidden.
    hills.lineTo({w, 0.7 * h});
    hills.lineTo({0, 0.7 * h});
    hills.closeSubpath();
    p.context_.fill(hills, p.color(3));
    p.rect(0, 0.64, 1, 0.36, p.color(2));
    p.rect(0, 0.64, 1, 0.03, p.color(6));
    ui::Path deck;
    deck.addRect(ui::Rect(0, 0.47 * h, w, 0.24 * h));
    const double r = 0.115 * w;
    // Each ellipse is centred on the deck's lower edge at 0.71. With the even-odd rule its upper
    // half, inside the rectangle, becomes a hole, while its lower half is filled. The ellipses are
    // 0.23 of the width wide and 0.3 apart; overlapping ones would upset the rule.
    for (double cx : {0.2 * w, 0.5 * w, 0.8 * w})
        deck.addEllipse(ui::Rect(cx - r, 0.71 * h - 0.95 * r, 2 * r, 1.9 * r));
    p.context_.fill(deck, p.color(4), ui::FillStyle{.isEvenOdd = true});
    p.rect(0, 0.47, 1, 0.03, p.color(5, 0.55));
    p.rect(0, 0.44, 1, 0.03, p.color(4));
    p.rect(0.1, 0.8, 0.2, 0.012, p.color(1, 0.35));
    p.rect(0.4, 0.86, 0.2, 0.012, p.color(1, 0.35));
    p.rect(0.7, 0.8, 0.2, 0.012, p.color(1, 0.35));
}

void staircase(const Painter& p) {
    p.rect(0, 0, 1, 1, p.color(0));
    p.rect(0.58, 0, 0.42, 1, p.color(3));
    p.circle(0.24, 0.2, 0.085, p.color(1));
    for (int k = 0; k < 8; ++k) {
        // Every step reaches the right and bottom edges: for k = 7 it starts at x 0.735, y 0.305
        // and is 0.695 high. Going upwards, each step covers the rest of the edge strip below it,
        // so only the tread remains visible.
        p.rect(0.105 * k, 0.9 - 0.085 * k, 1 - 0.105 * k, 0.1 + 0.085 * k, p.color(2));
        p.rect(0.105 * k, 0.9 - 0.085 * k, 1 - 0.105 * k, 0.018, p.color(6));
    }
    p.polygon({{0.58, 0.47}, {1, 0.13}, {1, 1}, {0.58, 1}}, p.color(5, 0.28));
    p.rect(0.8, 0.02, 0.1, 0.2, p.color(4));
    p.rect(0, 0.985, 1, 0.015, p.color(5));
}

void sawtooth(const Painter& p) {
    p.rect(0, 0, 1, 1, p.color(0));
    p.circle(0.16, 0.24, 0.08, p.color(1));
    // The chimney runs down to 0.62, behind the building that is painted later from 0.56.
    p.rect(0.78, 0.12, 0.07, 0.5, p.color(3));
    p.rect(0.78, 0.12, 0.07, 0.03, p.color(4));
    for (int k = 0; k < 4; ++k) {
        const double x = 0.06 + 0.17 * k;
        p.polygon({{x, 0.56}, {x, 0.36}, {x + 0.17, 0.56}}, p.color(2));
        // The pane's top follows the roof, which falls 0.2 over 0.17 and so about 0.04 over the
        // pane's 0.035.
        p.polygon({{x, 0.56}, {x, 0.36}, {x + 0.035, 0.4}, {x + 0.035, 0.56}}, p.color(4, 0.85));
    }
    p.rect(0.06, 0.56, 0.86, 0.3, p.color(2));
    p.rect(0.06, 0.56, 0.86, 0.025, p.color(3));
    p.windowGrid(0.08, 0.62, 0.6, 0.14, 6, 1, p.color(1, 0.85));
    p.rect(0.74, 0.64, 0.12, 0.22, p.color(5));
    p.rect(0, 0.86, 1, 0.14, p.color(6));
    p.polygon({{0.06, 0.86}, {0.92, 0.86}, {1, 0.92}, {0.14, 0.92}}, p.color(5, 0.3));
}

using Routine = void (*)(const Painter&);

// Colours are chosen by position and their roles depend on the routine: colour 0 fills the
// background in most, but arcade and facade use colour 2 for it. A palette has to be arranged for
// its routine.
struct Scene {
    std::string title;
    Routine draw;
    Palette palette;
};

const std::array<Scene, 12>& scenes() {
    // Built once, thread-safely (a static), and never changed.
    static const std::array<Scene, 12> table{{
        {"Courtyard walls and a pool",
         courtyard,
         {0x8EC5E8, 0xFFE9A8, 0xE8795A, 0xF2A65A, 0x2F6F5E, 0x7A3B2E, 0xEAD9BF}},
        {"Harbour towers at dusk", towers, {0xF4B183, 0xFFF1C9, 0x3D4E7A, 0x26324F, 0xE46F5B, 0xF8D49B, 0x1B2238}},
        {"Arcade in afternoon light", arcade, {0xA9D3E6, 0xFBE3A1, 0xEFD9B4, 0xD9B98A, 0xC98F5B, 0x5B4636, 0xC7A47A}},
        {"Pavilion on the shore", pavilion, {0xF7D9C4, 0xF28C6A, 0x3E7CA6, 0x2C5E82, 0xFAF6EF, 0x1F3F57, 0xD9C2A0}},
        {"Apartment facade with shutters",
         facade,
         {0xBFE0EE, 0x2E7D74, 0xE2B24A, 0xC98B2B, 0xF7EEDB, 0x4A3A2A, 0x8A6A3A}},
        {"Stone bridge over the river", bridge, {0xCFE8F3, 0xFFFFFF, 0x4F9BB8, 0x6FA37A, 0xE9E1D2, 0x3C6E63, 0x3B7F99}},
        {"Staircase against a blue wall",
         staircase,
         {0x2F5BD8, 0xFFD966, 0xF4EFE6, 0x1F3FA8, 0xE9644B, 0x1A2F7A, 0xD8D0C2}},
        {"Sawtooth roofs of a workshop",
         sawtooth,
         {0xF1E6D2, 0xE9A23B, 0xB5533C, 0x8C3F2E, 0x2D3A45, 0x5E2A1F, 0x3B4A55}},
        {"Towers in morning haze", towers, {0xD9E6EC, 0xFFFFFF, 0x9DB4C0, 0x6F8B9B, 0x45606F, 0xEAF2F5, 0x2F4654}},
        {"Garden wall and a tree", courtyard, {0xBFE3D0, 0xFFF3C4, 0xF6C6D0, 0xE38AA0, 0x2E6B4E, 0x8E4B63, 0xE7DFCF}},
        {"Arcade at night", arcade, {0x14213D, 0xFCA311, 0x26365C, 0x1B2745, 0xFCA311, 0x0B132B, 0x101A30}},
        {"Facade in winter light", facade, {0xE4ECF2, 0xB2463A, 0xC9D3DC, 0xA9B6C2, 0xF6F8FA, 0x55626E, 0x7B8894}},
    }};
    return table;
}

}  // namespace

// The remainder takes the sign of the index in C++, so negative ones are lifted: -1 gives 11, and
// 14 gives 2. The 12 must match the length of the scene table, which is indexed with the result
// unchecked.
int sceneNumber(int index) {
    int remainder = index % 12;
    if (remainder < 0) remainder += 12;
    return remainder;
}

// The reference points into the static table, so it stays valid after the call.
const std::string& sceneTitle(int scene) { return scenes()[static_cast<std::size_t>(sceneNumber(scene))].title; }

void drawScene(int scene, ui::GraphicsContext& context, ui::Size size) {
    if (size.width <= 0 || size.height <= 0) return;
    const Scene& chosen = scenes()[static_cast<std::size_t>(sceneNumber(scene))];
    // The temporary Painter lives until the routine returns, and the palette it refers to belongs
    // to the static table.
    chosen.draw(Painter(context, size, chosen.palette));
}

}  // namespace sample_artwork
