#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Render/FrameDamage.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/Render/tests/RenderTestSupport.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

// A window draws again only the pixels that changed between two display lists: the frame
// drawn that way over the frame before must be the frame drawn whole, pixel for pixel.

namespace {

// Rows scrolling beneath a glass bar that holds a label, a switch for the rest of the screen
// and a spinner; a card with a shadow that moves and fades, with a spinner and a sliding bar
// inside, a border around them and corners that may round further; a tile clipped to round corners with a spinner
// over one of them; a badge that comes and goes.
struct Screen : ui::Component<Screen> {
    ui::View body(ui::Context& cx) const {
        auto isOn = cx.state<bool>("on", false);
        auto isRounder = cx.state<bool>("rounder", false);
        std::vector<ui::View> rows;
        for (int i = 0; i < 30; ++i) {
            rows.push_back(
                ui::HStack(8, {ui::Image::system("star.fill"), ui::Text("Row " + std::to_string(i)), ui::Spacer(),
                               ui::Text(std::to_string(i * 7)).padding(4).background(ui::Color::orange, ui::Capsule())})
                    .padding(6));
        }
        std::vector<ui::View> bar = {ui::Text(isOn.get() ? "Showing all" : "Filter")
                                         .padding(6)
                                         .onTapGesture([isOn] { isOn.set(!isOn.get()); })
                                         .accessibilityIdentifier("switch"),
                                     ui::Spacer(),
                                     ui::Text("Round")
                                         .padding(6)
                                         .onTapGesture([isRounder] { isRounder.set(!isRounder.get()); })
                                         .accessibilityIdentifier("round"),
                                     ui::ProgressView()};
        if (isOn.get())
            bar.insert(bar.begin() + 1, ui::Text("New").padding(4).background(ui::Color::red, ui::Capsule()));
        // The card's spinner and sliding bar animate inside its shadow.
        const ui::View card = ui::VStack(8, {ui::HStack(8, {ui::ProgressView(), ui::Text("Card")}),
                                             ui::ProgressView(std::nullopt)
                                                 .progressViewStyle(ui::LinearProgressViewStyle{})
                                                 .frame(120, std::nullopt)})
                                  .padding(14)
                                  .background(ui::Color::white, ui::RoundedRectangle(isRounder.get() ? 18 : 10))
                                  .overlay(ui::RoundedRectangle(isRounder.get() ? 18 : 10).stroke(ui::Color::gray, 3))
                                  .shadow(ui::Color::black.opacity(0.4), 8, 0, 4)
                                  .offset(isOn.get() ? 60 : 0, isOn.get() ? 20 : 0)
                                  .opacity(isOn.get() ? 0.6 : 1);
        // A spinner on a faded patch over the curved corner of a clipped tile: what is drawn
        // again there meets the tile's clip along its curve, in a layer.
        const ui::View tile =
            ui::Color::blue.frame(70, 50)
                .overlay(ui::ZStack({ui::Color::orange.frame(34, 30), ui::ProgressView()}).opacity(0.8).offset(-9, -7),
                         ui::Alignment::topLeading)
                .clipShape(ui::RoundedRectangle(18));
        return ui::ZStack(
            ui::Alignment::top,
            {ui::ScrollView(ui::VStack(0, std::move(rows)).padding(ui::EdgeSet::top, 56)),
             ui::HStack(10, std::move(bar)).padding(10).glassEffect().padding(8),
             ui::VStack({ui::Spacer(), ui::HStack({card, ui::Spacer(), tile})}).padding(30).allowsHitTesting(false)});
    }
    bool operator==(const Screen&) const = default;
};

struct Change {
    const char* name;
    std::function<void(ui::TestHost&)> make;
    bool isSmall;  // whether less than half the frame should be drawn again
};

const QColor background(236, 236, 236);

// Where two images of one size differ, and by how much at most (in a colour channel).
std::string differences(const QImage& a, const QImage& b) {
    QRect where;
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int channel = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (channel > 0) {
                where |= QRect(x, y, 1, 1);
                most = std::max(most, channel);
            }
        }
    }
    return "differ in (" + std::to_string(where.x()) + ", " + std::to_string(where.y()) + ", " +
           std::to_string(where.width()) + " x " + std::to_string(where.height()) + ") by up to " +
           std::to_string(most);
}

TEST(Damage, DrawingOnlyWhatChangedGivesTheWholeFrame) {
    const ui::Size size{420, 360};
    const Change changes[] = {
        {"the spinners turn", [](ui::TestHost& host) { host.advance(std::chrono::milliseconds(120)); }, true},
        {"they turn again", [](ui::TestHost& host) { host.advance(std::chrono::milliseconds(70)); }, true},
        {"the rows scroll by a fraction",
         [](ui::TestHost& host) {
             host.scroll({200, 250}, 0, 37.25);
         },
         false},
        {"a label on glass changes, a badge comes, the card moves and fades",
         [](ui::TestHost& host) { host.find(ui::byId("switch")).tap(); }, false},
        // The card's layer keeps its size and is drawn again where it changed, and its
        // silhouette, and so its shadow, changes with it.
        {"the card's corners round further", [](ui::TestHost& host) { host.find(ui::byId("round")).tap(); }, false},
        {"nothing changes", [](ui::TestHost& host) { host.update(); }, true},
    };
    for (const double scale : {1.0, 2.0}) {
        ui::TestHost host(Screen{}, render::withQtText({.size = size}));
        // Drawn as a window draws, each frame only where it changed over the one before.
        // (Drawn twice first for the same reason as below.)
        QImage chained;
        for (int time = 0; time < 3; ++time)
            chained = render::paintFrame(host.window().displayList(), size, scale, {}, background);
        // A window reads each list once, keeping its reading for the next frame.
        render::FrameDamage frameDamage;
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(change.name) + " at " + std::to_string(int(scale)) + "x");
            const ui::DisplayList before = host.window().displayList();
            const std::uint64_t beforeGeneration = host.window().displayListGeneration();
            change.make(host);
            const ui::DisplayList& after = host.window().displayList();
            EXPECT_EQ(
                frameDamage.between(before, beforeGeneration, after, host.window().displayListGeneration(), scale),
                render::damageBetween(before, after, scale));
            // A drawing gets its kept mask the second time it is drawn, and a mask blends a
            // shade apart from the painter's: both frames are drawn twice first, so every
            // drawing is blended from its mask in all three.
            for (int time = 0; time < 2; ++time) {
                render::paintFrame(before, size, scale, {}, background);
                render::paintFrame(after, size, scale, {}, background);
            }
            QImage previous = render::paintFrame(before, size, scale, {}, background);
            const std::vector<QRect> damage = render::damageBetween(before, after, scale);
            const QImage partial = render::paintFrame(after, size, scale, std::move(previous), background, damage);
            const QImage whole = render::paintFrame(after, size, scale, {}, background);
            const std::string picture = std::string(change.name) + "@" + std::to_string(int(scale)) + "x";
            render::testing::saveScreenshot(partial, "damage-partial-" + picture);
            if (partial != whole) {
                render::testing::saveScreenshot(whole, "damage-whole-" + picture);
            }
            EXPECT_TRUE(partial == whole) << differences(partial, whole);
            chained = render::paintFrame(after, size, scale, std::move(chained), background, damage);
            EXPECT_TRUE(chained == whole) << "after partial frames: " << differences(chained, whole);
            std::int64_t drawn = 0;
            for (const QRect& area : damage)
                drawn += std::int64_t(area.intersected(whole.rect()).width()) * area.intersected(whole.rect()).height();
            if (change.isSmall) EXPECT_LT(drawn, std::int64_t(whole.width()) * whole.height() / 2);
        }
    }
}

// A spinner's arc, its lines joined by miters as strokes are by default, at a turn of the
// spinner: it bends too gently between its lines for a miter to reach past its own width.
struct TurningArc : ui::Component<TurningArc> {
    double degrees = 0;
    ui::View body(ui::Context&) const {
        return ui::Circle()
            .trim(0, 0.28)
            .stroke(ui::Color::blue, ui::StrokeStyle{.lineWidth = 3.5, .lineCap = ui::LineCap::round})
            .rotationEffect(ui::Angle::degrees(degrees))
            .frame(24, 24);
    }
    bool operator==(const TurningArc&) const = default;
};

TEST(Damage, ATurningArcIsDrawnAgainAroundItsInkAlone) {
    const ui::Size size{120, 120};
    ui::TestHost before(TurningArc{.degrees = 10}, render::withQtText({.size = size}));
    ui::TestHost after(TurningArc{.degrees = 16}, render::withQtText({.size = size}));
    for (const double scale : {1.0, 2.0}) {
        const std::vector<QRect> damage =
            render::damageBetween(before.window().displayList(), after.window().displayList(), scale);
        ASSERT_FALSE(damage.empty());
        // The circle's box and half the line's width around it, plus a pixel for the edges'
        // anti-aliasing: 30 points a side at most, where the miter limit would give 60.
        for (const QRect& area : damage) {
            EXPECT_LE(area.width(), 30 * scale) << "at " << scale << "x";
            EXPECT_LE(area.height(), 30 * scale) << "at " << scale << "x";
        }
    }
}

}  // namespace
