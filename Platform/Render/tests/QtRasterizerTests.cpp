/*
 * Checks rendered frames by measuring their pixels rather than by comparing them with stored
 * pictures. A view goes into a Frame, whose host lays it out, and image() rasterises it into a
 * QImage at a chosen scale. Expected positions come from the same host in points, through find()
 * or the display list, and pixelsOf turns them into pixel boxes for helpers such as inkOf, inkIn
 * and longestDarkStretch. Ink is found by grey level, which ignores alpha, so views measured that
 * way are laid on white first. The frames share one rasteriser, so a capture may draw on what an
 * earlier one kept.
 */
#include <QColor>
#include <QImage>
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/Render/tests/RenderTestSupport.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "tests/support/BuildFolders.h"

// Smoke tests of whole frames: views evaluated and laid out by the view layer with real fonts,
// replayed by the Qt rasteriser. They check pixels that must differ or match; the pictures are
// left under the build folder for a person to judge.

namespace {

using render::testing::brightnessOf;
using ui::Color;
using EnvironmentChange = std::function<void(ui::EnvironmentValues&)>;

// Returns a change to hand to Frame as its third argument; the host applies it to the environment,
// so the same view can be laid out in both directions and compared.
EnvironmentChange rightToLeft() {
    return [](ui::EnvironmentValues& environment) {
        environment.set<ui::LayoutDirectionKey>(ui::LayoutDirection::rightToLeft);
    };
}

// The QImage constructor only wraps the bitmap's memory, so copy() is needed for the image to
// outlive a temporary bitmap. Rows are taken as tightly packed, four bytes a pixel, with alpha not
// multiplied into the colours.
QImage imageOf(const ui::Bitmap& bitmap) {
    return QImage(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width * 4, QImage::Format_RGBA8888).copy();
}

// A test host measuring with the Qt text engine, and its frame as an image.
struct Frame {
    ui::TestHost host;
    Frame(ui::View view, ui::Size size, EnvironmentChange environment = {})
        : host(std::move(view), render::withQtText({.size = size, .environment = std::move(environment)})) {}

    // May be called repeatedly, at different scales, on one host: positions in points stay as they
    // are and only the pixel grid changes.
    QImage image(double scale = 1) {
        // Set before every capture, because the constructor gives the host only text measuring and
        // no rasteriser.
        host.setRasterizer(render::sharedRasterizer());
        return imageOf(host.capture(scale));
    }
    // Writes at 2x by default whatever scale the test measured at. A failed write is an EXPECT, so
    // it fails the test but lets the remaining checks run.
    void save(const std::string& name, double scale = 2) {
        const auto written =
            render::capture(host, render::screenshotPath("render", name, build::binaryFolder()), scale);
        EXPECT_TRUE(written.ok()) << name;
    }
};

// The bounds of the pixels darker than the white page (in pixels).
QRect inkOf(const QImage& image, int threshold = 160) {
    // A default QRect is null, and uniting it with another gives just that other, so the first
    // dark pixel sets the bounds alone. If no pixel is dark the result stays null, and since
    // QRect::contains is false for a null rectangle, the containment checks below also fail on a
    // blank image.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < threshold) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Compares only the area both images share from their top-left corners, so boxes whose rounding
// differs by a pixel can still be compared. A pixel counts when its grey differs by more than 64
// of 255, which passes over small antialiasing changes and also over a change of hue at equal
// grey.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64 ? 1 : 0;
        }
    }
    return count;
}

// The largest difference of any colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb first = a.pixel(x, y);
            const QRgb second = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(first) - qRed(second)), std::abs(qGreen(first) - qGreen(second)),
                                std::abs(qBlue(first) - qBlue(second)), std::abs(qAlpha(first) - qAlpha(second))});
        }
    }
    return largest;
}

// Rounds outwards to whole pixels, so the box never cuts off a partly covered edge. At scale 2, a
// left edge of 10.25 and a width of 20 span 20.5 to 60.5, which becomes columns 20 to 60, a width
// of 41.
QRect pixelsOf(const ui::Rect& rect, double scale) {
    return QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale).toAlignedRect();
}

// The white goes first and so lies beneath the view. Without it the page would be transparent, and
// a transparent black pixel has grey 0, which inkOf would take for ink.
ui::View onWhite(ui::View view) { return ui::ZStack({Color::white, std::move(view)}); }

// Stripes over a gradient: detail a glass must blur away.
ui::View colourfulBackdrop() {
    const Color stripes[] = {Color::fromHex(0xFFDC00), Color::fromHex(0x001E50), Color::white,
                             Color::fromHex(0xE6005A)};
    std::vector<ui::View> columns;
    // 28 stripes of 6 points with 27 gaps of 12 come to 168 + 324 = 492 points, wider than the
    // 420-point frame of the glass test, so the pattern does not run out before the frame's sides.
    for (int index = 0; index < 28; ++index) {
        columns.push_back(ui::Rectangle().fill(stripes[index % 4]).frame(6, std::nullopt));
    }
    return ui::ZStack({
        ui::Rectangle().fill(ui::LinearGradient{
            ui::Gradient::evenlySpaced({Color::fromHex(0xFF5E3A), Color::fromHex(0x7A44FF), Color::fromHex(0x14C8AA)}),
            ui::UnitPoint::topLeading, ui::UnitPoint::bottomTrailing}),
        ui::HStack(12, std::move(columns)),
    });
}

TEST(QtRasterizer, DrawsTextOnItsBaselineInsideItsFrameAtEveryScale) {
    Frame frame(onWhite(ui::Text("HHHH Hamburg").font(ui::Font::system(24)).foregroundStyle(Color::black)), {300, 80});
    const ui::Rect text = frame.host.find(ui::byText("HHHH Hamburg")).frame();
    const auto drawn = frame.host.displayList().all<ui::display::DrawText>();
    // Stops the test here if the count is wrong, because drawn[0] is read just below and would be
    // out of range in an empty list.
    ASSERT_EQ(drawn.size(), 1u);
    // The layout's baseline is measured from its own top, so the origin is added to place it on
    // the page. It stays in points until multiplied by each scale.
    const double baseline = drawn[0]->origin.y + drawn[0]->layout->firstBaseline;
    const double capHeight = render::sharedTextEngine()->metrics(drawn[0]->layout->request.runs[0].font).capHeight;
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage image = frame.image(scale);
        const QRect ink = inkOf(image);
        EXPECT_TRUE(pixelsOf(text, scale).adjusted(-1, -1, 1, 1).contains(ink)) << "text stays in its frame";
        // The capitals stand on the baseline and reach the cap height (descenders of "g" go below).
        const QRect capitals = inkOf(image.copy(0, 0, int(std::ceil((text.x() + 60) * scale)), image.height()));
        // bottom() is the last row inside the rectangle, so one is added to get the edge that
        // stands on the baseline. The crop began at the image's own corner, so its coordinates
        // need no shifting back. The tolerance is in pixels: at 2x it allows only half a point.
        EXPECT_NEAR(capitals.bottom() + 1, baseline * scale, 1.0);
        EXPECT_NEAR(capitals.height(), capHeight * scale, 1.5);
        // The letter has a little space before its stem, so this accepts ink from 1 point before
        // the frame's edge to 4 points after it (1.5 give or take 2.5), at either scale.
        EXPECT_NEAR(capitals.left(), (text.x() + 1.5) * scale, 2.5 * scale)
            << "the first H starts at the frame's leading edge";
    }
    frame.save("text-run");
}

// Ink drawn over the white page inside `box`, and how much of it is coloured rather than grey.
struct Ink {
    int inked = 0;
    int coloured = 0;
};

// The box is cut to the image first, since boxes computed from carets may reach past its edges.
Ink inkIn(const QImage& image, const QRect& box) {
    Ink ink;
    for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y) {
        for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            ink.inked += qGray(pixel.rgb()) < 200 ? 1 : 0;
            // The floor on value keeps near-black pixels out: (0, 0, 1) is fully saturated yet
            // looks black. The two counts are independent, as a bright yellow (255, 255, 0) has
            // grey 215 and so is coloured without being inked.
            ink.coloured += pixel.hsvSaturation() > 100 && pixel.value() > 60 ? 1 : 0;
        }
    }
    return ink;
}

TEST(QtRasterizer, DrawsCharactersTheDesignLacksFromFallbackFacesAndEmojiInColour) {
    const std::string text = "\u65E5\u672C\u8A9E \U0001F389";  // three ideographs, a space and a party popper
    Frame frame(onWhite(ui::Text(text).font(ui::Font::system(32)).foregroundStyle(Color::black)), {240, 80});
    const auto drawn = frame.host.displayList().all<ui::display::DrawText>();
    ASSERT_EQ(drawn.size(), 1u);
    const ui::TextLayout& layout = *drawn[0]->layout;
    const ui::Point origin = drawn[0]->origin;
    const auto engine = render::sharedTextEngine();
    constexpr double scale = 2;
    // Each character's box runs from its caret to the next one's, over the line's height.
    auto boxOf = [&](std::size_t start, std::size_t end) {
        // Caret rectangles are relative to the layout, so the text's origin is added below. The
        // width is the distance between the two carets, which needs both on one line with the text
        // running left to right.
        const ui::Rect from = engine->caretRect(layout, start);
        const ui::Rect to = engine->caretRect(layout, end);
        return pixelsOf({origin.x + from.x(), origin.y + from.y(), to.x() - from.x(), from.height()}, scale);
    };
    // Offsets count UTF-8 bytes: each ideograph takes three, so they start at 0, 3 and 6. The
    // space is byte 9 and the emoji takes four bytes, 10 to 14, where the text ends. Changing the
    // string means changing these numbers.
    const QRect ideographs[] = {boxOf(0, 3), boxOf(3, 6), boxOf(6, 9)};
    const QRect emoji = boxOf(10, 14);
    // The second frame draws the unchanged text again, from what the first one kept.
    for (const int frameNumber : {1, 2}) {
        SCOPED_TRACE(frameNumber);
        const QImage image = frame.image(scale);
        for (const QRect& box : ideographs) {
            SCOPED_TRACE(box.x());
            // At 32 points and 2x an em is 64 pixels, so the box must be wider than 51.2.
            EXPECT_GT(box.width(), 32 * scale * 0.8) << "an ideograph is about a square em wide";
            const Ink ink = inkIn(image, box);
            EXPECT_GT(ink.inked, box.width() * box.height() / 40) << "the glyph has ink";
            // Grey antialiasing of black text has no hue, so even one saturated pixel fails, be it
            // from a coloured glyph or from coloured fringes.
            EXPECT_EQ(ink.coloured, 0) << "drawn in the text's colour";
        }
        // A missing glyph draws the same box for every character: real ones are different pictures.
        const QSize cell = ideographs[0].size().boundedTo(ideographs[1].size()).boundedTo(ideographs[2].size());
        // All three pairs are compared, since the first differing from the second and the second
        // from the third would still let the first and third be the same. The common cell gives
        // both crops one size, so the threshold is a share of exactly the area compared.
        for (const auto& [first, second] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{0, 2}}) {
            EXPECT_GT(differingPixels(image.copy(QRect(ideographs[first].topLeft(), cell)),
                                      image.copy(QRect(ideographs[second].topLeft(), cell))),
                      cell.width() * cell.height() / 20)
                << first << " and " << second << " look alike";
        }
        EXPECT_GT(emoji.width(), 32 * scale * 0.8);
        EXPECT_GT(inkIn(image, emoji).coloured, emoji.width() * emoji.height() / 10)
            << "the emoji keeps its own colours";
    }
    frame.save("text-fallback-faces");
}

// The longest horizontal stretch of dark pixels in any row of `band`: a decoration line
// spans its words, while letters alone never make a stretch wider than a letter or two.
struct Stretch {
    int left = 0;
    // One less than left, so an empty stretch has width 0 and any dark pixel found replaces it.
    int right = -1;
    int width() const { return right - left + 1; }
};

// Rows are clamped to the image but columns are not, so the band must lie within the image's
// width. Of equally long stretches the topmost, then the leftmost, is kept.
Stretch longestDarkStretch(const QImage& image, const QRect& band) {
    Stretch longest;
    for (int y = std::max(0, band.top()); y <= std::min(image.height() - 1, band.bottom()); ++y) {
        int start = -1;
        // Runs one column past the band, where isDark is false without reading a pixel, so that a
        // stretch reaching the right edge is still closed and counted.
        for (int x = band.left(); x <= band.right() + 1; ++x) {
            const bool isDark = x <= band.right() && qGray(image.pixel(x, y)) < 128;
            if (isDark && start < 0) {
                start = x;
            } else if (!isDark && start >= 0) {
                // x is the first light column here: with dark columns 3 to 7 the stretch ends at x
                // = 8, giving a width of 5 and the range 3 to 7.
                if (x - start > longest.width()) {
                    longest = {start, x - 1};
                }
                start = -1;
            }
        }
    }
    return longest;
}

TEST(QtRasterizer, UnderlinesAndStrikesThroughTheWordsThatCarryTheDecorationOnly) {
    const double scale = 2;
    // The two flags say where the line must begin and end: at the edge of the whole text, or well
    // inside it where undecorated words come first or last.
    struct Case {
        const char* name;
        ui::Text text;
        bool isUnderlined;  // else struck through
        bool startsWithText;
        bool endsWithText;
    };
    const Case cases[] = {
        {"underline-alone", ui::Text("Alone underlined").underline(), true, true, true},
        {"underline-last-run", ui::Text("Plain ") + ui::Text("and ") + ui::Text("underlined").underline(), true, false,
         true},
        {"strikethrough-alone", ui::Text("Struck through").strikethrough(), false, true, true},
        {"strikethrough-first-run", ui::Text("Struck").strikethrough() + ui::Text(" but not this"), false, true, false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Frame frame(onWhite(testCase.text.font(ui::Font::system(20)).foregroundStyle(Color::black)), {320, 80});
        const auto drawn = frame.host.displayList().all<ui::display::DrawText>();
        ASSERT_EQ(drawn.size(), 1u);
        const ui::TextLayout& layout = *drawn[0]->layout;
        const QRect text =
            pixelsOf({drawn[0]->origin.x, drawn[0]->origin.y, layout.size.width, layout.size.height}, scale);
        const int baseline = int(std::lround((drawn[0]->origin.y + layout.firstBaseline) * scale));
        const QImage image = frame.image(scale);
        EXPECT_TRUE(text.adjusted(-2, -2, 2, 2).contains(inkOf(image))) << "nothing is drawn away from the text";
        // Below the baseline, and across the lower-case letters' middle.
        const Stretch under =
            longestDarkStretch(image, QRect(text.left(), baseline + 1, text.width(), text.bottom() - baseline));
        // Covers the eight rows from 12 to 5 above the baseline, about 2 to 6 points at this
        // scale. It stops short of the baseline, so nothing drawn on or under it counts as a
        // strikethrough.
        const Stretch through = longestDarkStretch(image, QRect(text.left(), baseline - 12, text.width(), 8));
        // Each case looks in both bands: the one asked for must hold the line, and the other must
        // hold none, so a decoration drawn at the wrong height fails twice.
        const Stretch& line = testCase.isUnderlined ? under : through;
        const Stretch& none = testCase.isUnderlined ? through : under;
        // 24 pixels are 12 points, above what the strokes of single letters reach at this font
        // size and far below the 80 pixels asked of a real line.
        EXPECT_LT(none.width(), 24) << "no line where none was asked for";
        if (testCase.startsWithText) {
            EXPECT_NEAR(line.left, text.left(), 4);
        } else {
            EXPECT_GT(line.left, text.left() + text.width() * 0.3) << "the plain words stay bare";
        }
        if (testCase.endsWithText) {
            EXPECT_NEAR(line.right, text.right(), 4);
        } else {
            EXPECT_LT(line.right, text.left() + text.width() * 0.6) << "the plain words stay bare";
        }
        EXPECT_GT(line.width(), 80) << "a line under or through whole words";
        frame.save(testCase.name);
    }
}

TEST(QtRasterizer, AntialiasesEdgesAndRoundsContinuousCornersSmoothly) {
    // The shape is 40 points smaller than the page each way, which leaves 20 on every side. At 2x
    // its edges fall exactly on pixel 40, so the straight edges have no partly covered pixels.
    Frame frame(onWhite(ui::RoundedRectangle(24, ui::RoundedCornerStyle::continuous).fill(Color::black).frame(120, 80)),
                {160, 120});
    const QImage image = frame.image(2);
    // The straight edge is crisp; the corner has partly covered pixels and stays inside the
    // circle a circular corner of the same radius would draw (continuous corners start earlier).
    EXPECT_EQ(qGray(image.pixel(160, 40)), 0);
    EXPECT_EQ(qGray(image.pixel(160, 39)), 255);
    int partial = 0;
    // The radius of 24 points is 48 pixels, so this walks diagonally across the corner from (40,
    // 88) by the left edge to (87, 41) by the top one. Any grey clearly between black and white
    // there is partial coverage.
    for (int offset = 0; offset < 48; ++offset) {
        const int gray = qGray(image.pixel(40 + offset, 40 + 48 - offset));
        partial += gray > 10 && gray < 245 ? 1 : 0;
    }
    EXPECT_GT(partial, 0) << "the corner is anti-aliased";
    // A circular corner of 48 pixels would be centred at (88, 88). The middle of pixel (54, 54) is
    // 33.5 away from that in each direction, about 47.4 in all, so the circle would cover nearly
    // all of it and leave it dark. Only a deeper cut makes it lighter than half.
    EXPECT_GT(qGray(image.pixel(40 + 14, 40 + 14)), 128)
        << "the corner is cut, continuous corners cut deeper than circles";
    EXPECT_EQ(qGray(image.pixel(40 + 24, 40 + 24)), 0);
}

// Palette rendering of a symbol cut out of a disc: the disc in the second colour, the mark
// (here a cross through the centre) in the first.
TEST(QtRasterizer, PaletteSymbolsInADiscDrawTheMarkAndTheDiscInTheirOwnColours) {
    Frame frame(ui::Image::system("xmark.circle.fill")
                    .symbolRenderingMode(ui::SymbolRenderingMode::palette)
                    .foregroundStyle(Color::fromHex(0xFF0000), Color::fromHex(0x0000FF))
                    .font(ui::Font::system(48))
                    .frame(60, 60),
                {60, 60});
    const QImage image = frame.image();
    // At scale 1 points are pixels, so (30, 30) is the middle of the box, where the arms of the
    // cross meet. The second sample, 15 pixels to the right, lies between the arms but still on
    // the disc.
    const QColor centre = image.pixelColor(30, 30), ring = image.pixelColor(30 + 15, 30);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 60);
    EXPECT_GT(ring.blue(), 200);
    EXPECT_LT(ring.red(), 60);
}

TEST(QtRasterizer, DrawsSymbolsCentredInTheirBoxesAndMirrorsThemInRightToLeft) {
    const std::string unknownName = "no.such";  // an unknown symbol draws nothing
    auto symbols = [&] {
        return onWhite(ui::HStack(20, {ui::Image::system("star.fill"), ui::Image::system("chevron.forward"),
                                       ui::Image::system(unknownName)})
                           .font(ui::Font::system(40))
                           .foregroundStyle(Color::black));
    };
    Frame leftToRight(symbols(), {240, 80});
    Frame mirrored(symbols(), {240, 80}, rightToLeft());
    const QImage ltr = leftToRight.image(2);
    const QImage rtl = mirrored.image(2);
    for (const char* name : {"star.fill", "chevron.forward"}) {
        SCOPED_TRACE(name);
        const ui::Rect box = leftToRight.host.find(ui::bySymbol(name)).frame();
        const QRect pixels = pixelsOf(box, 2);
        // Only the symbol's own box is searched, so its neighbours add no ink, and the result is
        // moved back to the coordinates of the whole image.
        const QRect ink = inkOf(ltr.copy(pixels)).translated(pixels.topLeft());
        EXPECT_TRUE(pixels.contains(ink));
        EXPECT_NEAR(ink.center().x(), pixels.center().x(), 4);
        EXPECT_NEAR(ink.center().y(), pixels.center().y(), 4);
        EXPECT_GT(ink.height(), pixels.height() * 0.4) << "the glyph fills its box";
    }
    // The right-to-left frame is the left-to-right one mirrored: the stack's order and the
    // chevron's direction both flip, the star looks the same.
    EXPECT_LT(brightnessOf(ltr.mirrored(true, false), ltr.rect()).mean - brightnessOf(rtl, rtl.rect()).mean, 0.5);
    // The box is looked up in each frame separately, because mirroring moves the symbol to another
    // place in the row as well as flipping it.
    const QRect chevron = pixelsOf(mirrored.host.find(ui::bySymbol("chevron.forward")).frame(), 2);
    const QRect chevronLtr = pixelsOf(leftToRight.host.find(ui::bySymbol("chevron.forward")).frame(), 2);
    EXPECT_LE(differingPixels(rtl.copy(chevron), ltr.copy(chevronLtr).mirrored(true, false)), chevron.width() / 2)
        << "at most a few edge pixels differ (the boxes sit at other fractions of a pixel)";
    leftToRight.save("symbols");
    mirrored.save("symbols-right-to-left");
}

TEST(QtRasterizer, GlassBlursLiftsAndRimsTheColourfulBackdropBeneathIt) {
    const ui::Size size{420, 240};
    const ui::View panel =
        ui::VStack(
            ui::HorizontalAlignment::leading, 8,
            {
                ui::HStack(8, {ui::Image::system("star.fill").foregroundStyle(Color::yellow),
                               ui::Text("Favourites").font(ui::Font::headline)}),
                ui::Text("Glass blurs and lifts what lies beneath it.").foregroundStyle(ui::ShapeStyle::secondary),
            })
            .frame(244, 84, ui::Alignment::topLeading)
            .padding(18)
            .glassEffect(ui::Glass::regular(), ui::RoundedRectangle(22, ui::RoundedCornerStyle::continuous))
            .accessibilityIdentifier("panel");
    // The same backdrop without the panel is the reference that blur, lift and untouched
    // surroundings are measured against.
    Frame backdrop(colourfulBackdrop(), size);
    Frame light(ui::ZStack({colourfulBackdrop(), panel}), size);
    Frame dark(ui::ZStack({colourfulBackdrop(), panel}), size,
               [](ui::EnvironmentValues& environment) { environment.set<ui::ColorSchemeKey>(ui::ColorScheme::dark); });
    const QImage plain = backdrop.image();
    const QImage lightImage = light.image();
    const QImage darkImage = dark.image();
    const ui::Rect glass = light.host.find(ui::byId("panel")).frame();
    // The frame is captured at scale 1, so points serve directly as pixels. With its padding the
    // panel is 280 by 120, which makes this strip 220 by 20, ending 14 above the bottom edge and
    // so clear of the rim.
    const QRect lower(int(glass.x()) + 30, int(glass.maxY()) - 34, int(glass.width()) - 60, 20);  // under the texts
    // Deviation measures how much brightness varies along the strip: sharp stripes make it large,
    // and blurring evens it out while the mean may still move.
    EXPECT_LT(brightnessOf(lightImage, lower).deviation, brightnessOf(plain, lower).deviation * 0.4)
        << "stripes blurred";
    EXPECT_GT(brightnessOf(lightImage, lower).mean, brightnessOf(plain, lower).mean + 15) << "light glass lifts";
    EXPECT_LT(brightnessOf(darkImage, lower).mean, brightnessOf(lightImage, lower).mean - 30) << "dark glass dims";
    // A single row along the top edge, starting 40 points in to be past the corner of radius 22.
    // The row five pixels lower is plain glass, so the comparison shows the rim apart from the
    // general lift.
    const QRect rim(int(glass.x()) + 40, int(glass.y()), 60, 1);
    const QRect belowRim = rim.translated(0, 5);
    EXPECT_GT(brightnessOf(lightImage, rim).mean, brightnessOf(lightImage, belowRim).mean + 8) << "a light rim";
    // A strip of full height at the left side of the page. It is judged by the largest channel
    // difference, not by a count, so a single changed pixel is enough to fail.
    const QRect far(0, 0, 40, int(size.height));
    // (A backdrop kept from the first frame may round its gradient a level apart.)
    EXPECT_LE(largestDifference(lightImage.copy(far), plain.copy(far)), 1) << "nothing changes away from the glass";
    light.save("glass-panel");
    dark.save("glass-panel-dark");
}

TEST(QtRasterizer, PutsRightToLeftTextAtTheLeadingEdge) {
    // The unlimited width makes the text's frame fill the page inside its padding, so the leading
    // alignment decides which side the words go to. A frame that hugged the text would not show
    // it.
    auto line = [] {
        return onWhite(ui::Text("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05D5Pelyx")
                           .font(ui::Font::system(20))
                           .foregroundStyle(Color::black)
                           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                           .padding(10));
    };
    Frame leftToRight(line(), {400, 60});
    Frame mirrored(line(), {400, 60}, rightToLeft());
    const QRect ltrInk = inkOf(leftToRight.image());
    const QRect rtlInk = inkOf(mirrored.image());
    ASSERT_FALSE(ltrInk.isEmpty());
    EXPECT_NEAR(ltrInk.left(), 10, 3);
    // In right-to-left layout the leading edge is on the right: 400 less the padding of 10 is 390,
    // and the last column before it is 389.
    EXPECT_NEAR(rtlInk.right(), 389, 3);
    EXPECT_NEAR(ltrInk.width(), rtlInk.width(), 1) << "the same text, placed at the other edge";
    mirrored.save("text-right-to-left");
}

TEST(QtRasterizer, ReplaysOpacityLayersClipsShadowsAndStrokes) {
    const ui::View view = onWhite(ui::HStack(
        20,
        {
            ui::Rectangle().fill(Color::black).frame(40, 40).opacity(0.5).accessibilityIdentifier("half"),
            ui::Rectangle().fill(Color::black).frame(40, 40).clipShape(ui::Circle()).accessibilityIdentifier("clipped"),
            ui::Rectangle()
                .fill(Color::white)
                .frame(40, 40)
                .shadow(Color::black.opacity(0.6), 4, 0, 6)
                .accessibilityIdentifier("shadowed"),
            ui::Circle().stroke(Color::black, 4).frame(40, 40).accessibilityIdentifier("ring"),
        }));
    Frame frame(view, {260, 100});
    const QImage image = frame.image();
    auto centre = [&](const char* id) {
        const ui::Rect box = frame.host.find(ui::byId(id)).frame();
        return QPoint(int(box.midX()), int(box.midY()));
    };
    // One pixel in from the box's corner, which is inside the square but well outside a circle
    // that fills it.
    auto corner = [&](const char* id) {
        const ui::Rect box = frame.host.find(ui::byId(id)).frame();
        return QPoint(int(box.x()) + 1, int(box.y()) + 1);
    };
    // Black at half opacity over white gives 127.5.
    EXPECT_NEAR(qGray(image.pixel(centre("half"))), 128, 2);
    EXPECT_EQ(qGray(image.pixel(centre("clipped"))), 0);
    EXPECT_EQ(qGray(image.pixel(corner("clipped"))), 255) << "outside the circle";
    EXPECT_EQ(qGray(image.pixel(centre("shadowed"))), 255);
    const ui::Rect shadowed = frame.host.find(ui::byId("shadowed")).frame();
    // The shadow is moved 6 points down, so a point 3 below the box is clear of the square itself
    // but still within the shifted shape's shadow.
    EXPECT_LT(qGray(image.pixel(int(shadowed.midX()), int(shadowed.maxY()) + 3)), 200) << "the shadow falls below";
    EXPECT_EQ(qGray(image.pixel(centre("ring"))), 255);
    const ui::Rect ring = frame.host.find(ui::byId("ring")).frame();
    // A stroke 4 wide is centred on the outline, so half of it lies inside the box and covers the
    // first two rows, y and y + 1.
    EXPECT_LT(qGray(image.pixel(int(ring.midX()), int(ring.y()) + 1)), 60) << "the stroke on the circle's edge";
}

TEST(QtRasterizer, AdjustsTheSaturationAndBrightnessOfALayersPixels) {
    struct Case {
        Color fill;
        double saturation;
        double brightness;
        QColor expected;  // straight alpha
    };
    // Saturation scales each channel's distance from the colour's luminance, then brightness is
    // added and the result clamped. In the second case the luminance is about 0.5, so doubling
    // gives 0.4 - 0.5, 1.2 - 0.5 and 0.8 - 0.5, that is 0, 178 and 76. In the half-transparent
    // cases brightness adds to the straight colour, 18 + 51 = 69, and alpha stays 128.
    const Case cases[] = {
        {Color(1, 0, 0), 0, 0, QColor(54, 54, 54)},        // a grey of red's luminance
        {Color(0.2, 0.6, 0.4), 2, 0, QColor(0, 178, 76)},  // further from its grey, clamped
        {Color(1, 0, 0), 1, 0.5, QColor(255, 128, 128)},   // brighter, clamped at white
        {Color(0, 0, 0), 1, 0.5, QColor(128, 128, 128)},
        {Color(1, 1, 1), 1, -1, QColor(0, 0, 0)},
        {Color(0, 0, 1, 0.5), 0, 0, QColor(18, 18, 18, 128)},  // transparency kept
        {Color(0, 0, 1, 0.5), 0, 0.2, QColor(69, 69, 69, 128)},
        {Color(0.3, 0.5, 0.7), 1, 0, QColor(77, 128, 179)},  // unchanged
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.expected.name(QColor::HexArgb).toStdString());
        const ui::View view = ui::Rectangle()
                                  .fill(testCase.fill)
                                  .frame(20, 20)
                                  .saturation(testCase.saturation)
                                  .brightness(testCase.brightness);
        // No white page here: the layer is drawn over nothing, so that the alpha read below is its
        // own.
        Frame frame(view, {20, 20});
        const QColor drawn = frame.image().pixelColor(10, 10);
        EXPECT_NEAR(drawn.red(), testCase.expected.red(), 2);
        EXPECT_NEAR(drawn.green(), testCase.expected.green(), 2);
        EXPECT_NEAR(drawn.blue(), testCase.expected.blue(), 2);
        EXPECT_NEAR(drawn.alpha(), testCase.expected.alpha(), 1);
    }
}

TEST(QtRasterizer, CapturesViewsAsPngWithStraightAlphaAtTheRequestedScale) {
    // The red square fills the top-left quarter of the page. At 2x that is pixels 0 to 19 of 40,
    // so (5, 5) falls inside it and (30, 30) outside.
    const ui::View view =
        ui::Rectangle().fill(Color(1, 0, 0, 0.5)).frame(10, 10).frame(20, 20, ui::Alignment::topLeading);
    const std::string path = render::screenshotPath("render", "capture-half-red", build::binaryFolder());
    ASSERT_TRUE(render::capture(view, {.size = {20, 20}, .scale = 2}, path).ok());
    const QImage written(QString::fromStdString(path));
    // A file that is missing or cannot be read gives a null image of size 0 by 0, so the test
    // stops here before sampling it.
    ASSERT_EQ(written.size(), QSize(40, 40));
    EXPECT_EQ(written.pixelColor(5, 5), QColor(255, 0, 0, 128));
    EXPECT_EQ(written.pixelColor(30, 30).alpha(), 0) << "transparent where nothing is drawn";
    // The same view again without a file in between, to check the bytes of the bitmap itself.
    ui::TestHost host(view, render::withQtText({.size = {20, 20}}));
    host.setRasterizer(render::sharedRasterizer());
    const ui::Bitmap bitmap = host.capture(1);
    ASSERT_EQ(bitmap.width, 20);
    const std::uint8_t* pixel = bitmap.pixel(2, 2);
    // The bytes run red, green, blue, alpha. If alpha were multiplied into the colours, red would
    // read 128 instead of 255.
    EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2], pixel[3]}), (std::vector<int>{255, 0, 0, 128}));
    // A folder that does not exist must come back as a failed result, not as a success with no
    // file written.
    EXPECT_FALSE(render::capture(view, {}, "/nonexistent-folder/x.png").ok());
}

}  // namespace
