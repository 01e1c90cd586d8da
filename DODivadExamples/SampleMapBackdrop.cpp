/*
 * Draws an invented street map that turns by a heading and scales by a zoom, as a placeholder for
 * a real map. body resolves the theme to a palette and hands it with the stored heading and zoom
 * to draw, which moves the origin to the middle of the view and paints layers from the ground up.
 * Building shapes come from a hash of each cell's indices, so a cell looks the same in every
 * redraw. The order of fills and strokes in draw decides what crosses over what.
 */
#include "DODivadExamples/SampleMapBackdrop.h"

#include <algorithm>
#include <cmath>

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/GraphicsContext.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Text.h"

namespace {

constexpr double pitch = 62;  // the street grid's spacing, in map units
// Blocks start 7 units inside their cell, and 7 + 48 + 7 fills the pitch of 62, so these numbers
// must change together.
constexpr double blockSide = 48;
constexpr ui::Rect largePark(44, -212, 150, 118);
constexpr ui::Rect smallPark(-222, -24, 54, 54);

double riverY(double x) { return 176 + 34 * std::sin(x / 150) + 0.08 * x; }

bool intersects(const ui::Rect& a, const ui::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The negative insets grow the parks, which keeps buildings 6 or 4 units off them. For the river,
// half its stroke of 58 plus half a block is 29 + 24 = 53, and the limit of 62 leaves 9 more for
// its slope.
bool isSkipped(const ui::Rect& block) {
    return intersects(block, largePark.insetBy(-6, -6)) || intersects(block, smallPark.insetBy(-4, -4)) ||
           std::abs(riverY(block.midX()) - block.midY()) < pitch;
}

void addBuilding(ui::Path& path, double x, double y, double width, double height) {
    ui::Path building;
    building.addRoundedRect(ui::Rect(x, y, width, height), 2, ui::RoundedCornerStyle::continuous);
    path.addPath(building);
}

// The buildings of the block at (x, y), as its random values choose them.
void addBlock(ui::Path& path, std::int64_t i, std::int64_t j, double x, double y) {
    // The value picks an empty plot, two buildings, an L or a single building. The last argument
    // of blockRandom gives each use its own value within the same cell.
    const double kind = SampleMapBackdrop::blockRandom(i, j, 1);
    if (kind < 0.12) return;  // an empty plot
    if (kind < 0.45) {
        const double f = 0.38 + 0.2 * SampleMapBackdrop::blockRandom(i, j, 2);
        // The two buildings leave a gap of 6 and still end at the block's edge. With f = 0.5 the
        // first is 21 high, the second starts at 27 and is 21 high, ending at 48.
        addBuilding(path, x, y, blockSide, blockSide * f - 3);
        addBuilding(path, x, y + blockSide * f + 3, blockSide * (0.55 + 0.4 * SampleMapBackdrop::blockRandom(i, j, 3)),
                    blockSide * (1 - f) - 3);
        return;
    }
    if (kind < 0.75) {
        const double a = blockSide * (0.36 + 0.2 * SampleMapBackdrop::blockRandom(i, j, 4));
        addBuilding(path, x, y, a, blockSide);
        addBuilding(path, x, y + blockSide - a, blockSide, a);
        return;
    }
    const double d = 3 * SampleMapBackdrop::blockRandom(i, j, 5);
    addBuilding(path, x + d, y + 2, blockSide - 2 * d, blockSide - 4);
}

ui::StrokeStyle stroke(double width, ui::LineCap cap = ui::LineCap::butt, ui::LineJoin join = ui::LineJoin::miter) {
    return {.lineWidth = width, .lineCap = cap, .lineJoin = join};
}

}  // namespace

// A heading or zoom that is not finite falls back to 0 or 1, since clamp would let NaN through.
// The lower bound keeps zoom above 0 for the division in draw.
SampleMapBackdrop::SampleMapBackdrop(double heading, double zoom, std::optional<std::string> caption)
    : heading_(std::isfinite(heading) ? heading : 0),
      zoom_(std::isfinite(zoom) ? std::clamp(zoom, 0.25, 6.0) : 1),
      caption_(std::move(caption)) {}

double SampleMapBackdrop::blockRandom(std::int64_t i, std::int64_t j, std::uint32_t k) {
    // Wrapping products of the cell's indices, mixed by shifts and a multiplication.
    const auto product = [](std::int64_t a, std::int64_t b) {
        // Casting to unsigned first makes overflow wrap and gives negative indices a defined
        // result, where signed overflow would be undefined.
        return static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b);
    };
    const auto seed = static_cast<std::uint32_t>(product(i, 73856093) ^ product(j, 19349663));
    std::uint32_t v = seed ^ (k * 83492791u);
    v ^= v >> 13;
    v *= 1274126177u;
    v ^= v >> 16;
    return double(v % 1000) / 1000;
}

void SampleMapBackdrop::draw(ui::GraphicsContext& context, ui::Size size, double heading, double zoom,
                             const SampleMapPalette& palette) {
    context.fill(ui::Path(ui::Rect(0, 0, size.width, size.height)), palette.land);
    context.translateBy(size.width / 2, size.height / 2);
    context.rotate(ui::Angle::degrees(-heading));
    context.scaleBy(zoom, zoom);
    // Far enough to cover the turned view with a grid pitch to spare.
    const double extent = std::hypot(size.width, size.height) * 0.5 / zoom + pitch;
    // For a 400 by 300 view at zoom 1, extent is 250 + 62 = 312, and 312 / 62 rounds up to 6, so
    // cells run from -6 to 5.
    const auto n = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(extent / pitch)));

    ui::Path buildings;
    for (std::int64_t i = -n; i < n; ++i)
        for (std::int64_t j = -n; j < n; ++j) {
            const double x = pitch * double(i) + 7;
            const double y = pitch * double(j) + 7;
            if (!isSkipped(ui::Rect(x, y, blockSide, blockSide))) addBlock(buildings, i, j, x, y);
        }
    context.fill(buildings, palette.block);

    ui::Path grid;
    for (std::int64_t k = -n; k <= n; ++k) {
        const double at = pitch * double(k);
        grid.moveTo({at, -extent});
        grid.lineTo({at, extent});
        grid.moveTo({-extent, at});
        grid.lineTo({extent, at});
    }
    // The wider casing goes first and the narrower street over it, leaving a rim of 0.75 on each
    // side.
    context.stroke(grid, palette.casing, stroke(5.5));
    context.stroke(grid, palette.street, stroke(4));

    ui::Path park;
    park.addRoundedRect(largePark, 12, ui::RoundedCornerStyle::continuous);
    context.fill(park, palette.park);
    ui::Path square;
    square.addRoundedRect(smallPark, 8, ui::RoundedCornerStyle::continuous);
    context.fill(square, palette.park);

    ui::Path paths;
    paths.moveTo({largePark.minX(), largePark.maxY() - 18});
    paths.quadCurveTo({largePark.maxX(), largePark.minY() + 26}, {largePark.midX() - 10, largePark.midY() + 30});
    paths.moveTo({largePark.midX() + 22, largePark.minY()});
    paths.quadCurveTo({largePark.midX() - 6, largePark.maxY()}, {largePark.midX() + 34, largePark.midY()});
    context.stroke(paths, palette.parkPath, stroke(2.5, ui::LineCap::round));

    ui::Path pond;
    pond.addEllipse(ui::Rect(largePark.minX() + 18, largePark.minY() + 18, 46, 30));
    context.fill(pond, palette.water);

    ui::Path river;
    double x = -extent;
    river.moveTo({x, riverY(x)});
    // x is tested before the step, so the last point lies beyond extent and the river does not
    // stop short of it.
    while (x <= extent) {
        x += 24;
        river.lineTo({x, riverY(x)});
    }
    // Covers the grid streets laid down earlier; the railway, the wide roads and the avenue are
    // stroked later and so cross over it.
    context.stroke(river, palette.water, stroke(58, ui::LineCap::butt, ui::LineJoin::round));

    ui::Path railway;
    railway.moveTo({-extent, -310 - 0.42 * extent});
    railway.lineTo({extent, -310 + 0.42 * extent});
    context.stroke(railway, palette.rail, stroke(3));
    ui::StrokeStyle sleepers = stroke(1.5);
    sleepers.dash = {7, 7};
    context.stroke(railway, palette.land, sleepers);

    ui::Path wide;
    for (const double at : {-124.0, 186.0}) {
        wide.moveTo({at, -extent});
        wide.lineTo({at, extent});
    }
    wide.moveTo({-extent, -62});
    wide.lineTo({extent, -62});
    context.stroke(wide, palette.casing, stroke(10.5));
    context.stroke(wide, palette.street, stroke(8.5));

    ui::Path avenue;
    avenue.moveTo({-extent, 0.55 * extent + 60});
    avenue.quadCurveTo({extent, 20 - 0.5 * extent}, {-20, 70});
    context.stroke(avenue, palette.avenueCasing, stroke(13, ui::LineCap::round));
    context.stroke(avenue, palette.avenue, stroke(10.5, ui::LineCap::round));
}

ui::View SampleMapBackdrop::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const SampleMapPalette palette(theme.isDark(), theme.color(PelyxColorToken::background));
    // Local copies let the canvas closure capture values instead of this, so drawing does not
    // depend on the component still existing.
    const double heading = heading_;
    const double zoom = zoom_;
    ui::View map = ui::Canvas([heading, zoom, palette](ui::GraphicsContext& context, ui::Size size) {
        draw(context, size, heading, zoom, palette);
    });
    if (caption_ && !caption_->empty())
        map = map.overlay(ui::Text(*caption_)
                              .font(ui::Font::caption2.weight(ui::FontWeight::medium))
                              .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                              .padding(ui::EdgeSet::horizontal, 8)
                              .padding(ui::EdgeSet::vertical, 4)
                              .background(ui::Capsule(ui::RoundedCornerStyle::continuous)
                                              .fill(theme.color(PelyxColorToken::surface).opacity(0.86)))
                              .padding(8),
                          ui::Alignment::bottomLeading);
    return map.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(ui::Text::localized("Sample map placeholder"))
        .accessibilityAddTraits(ui::AccessibilityTraits::isImage);
}
