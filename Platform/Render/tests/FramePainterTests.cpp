#include <QImage>
#include <cstring>
#include <utility>

#include <gtest/gtest.h>

#include "Platform/Render/Capture.h"
#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/DisplayList.h"

namespace {

using namespace ui::display;

// A frame drawn into the previous frame's pixels shows none of them: they are cleared unless
// the first operation paints every pixel opaque.
TEST(FramePainter, ShowsNothingOfThePreviousFrameItDrawsInto) {
    const ui::Size size{40, 30};
    const ui::Rect all{0, 0, 40, 30};
    ui::Paint opaqueGradient;
    opaqueGradient.kind = ui::Paint::Kind::linearGradient;
    opaqueGradient.stops = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
    opaqueGradient.end = {40, 0};
    ui::Paint seeThroughGradient = opaqueGradient;
    seeThroughGradient.stops.back().color.opacity = 0.5;
    struct Case {
        const char* name;
        ui::Rect first;
        ui::Paint paint;
        QPoint probe;
        int alpha;  // at the probe
    };
    const Case cases[] = {
        {"opaque over all", all, opaqueGradient, {39, 29}, 255},
        {"see-through over all", all, seeThroughGradient, {39, 15}, 128},
        {"opaque over part", {0, 0, 20, 30}, ui::Paint::solid({0, 1, 0, 1}), {30, 15}, 0},
        {"opaque short of an edge", {0, 0.5, 40, 29.5}, ui::Paint::solid({0, 1, 0, 1}), {20, 0}, 128},
    };
    ui::DisplayList small;
    small.append(FillPath{ui::Path({0, 0, 10, 10}), ui::Paint::solid({1, 0, 0, 0.5f})});
    const QImage overBackground = render::paintFrame(small, size, 1, {}, QColor(0, 0, 200));
    EXPECT_EQ(overBackground.pixel(20, 20), qRgb(0, 0, 200)) << "a window's frame starts from its background";
    EXPECT_EQ(overBackground.pixel(5, 5), qRgb(128, 0, 100)) << "and what is drawn lies over it";
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QImage previous(40, 30, QImage::Format_ARGB32_Premultiplied);
        previous.fill(QColor(255, 255, 0));
        ui::DisplayList list;
        list.append(FillPath{ui::Path(testCase.first), testCase.paint});
        const QImage frame = render::paintFrame(list, size, 1, std::move(previous));
        const QRgb probe = frame.pixel(testCase.probe);
        EXPECT_NEAR(qAlpha(probe), testCase.alpha, 2);
        EXPECT_LT(qGreen(probe), 255) << "no yellow of the previous frame";
    }
}

// A material fill is kept between frames while the pixels beneath it stay the same: a change
// beneath must show in the next frame, and the kept fill must be what a fresh one is.
TEST(FramePainter, DrawsMaterialsFromWhatIsBeneathThemNow) {
    ui::Paint material;
    material.kind = ui::Paint::Kind::material;
    material.color = {1, 1, 1, 0.3f};
    auto frameOver = [&](ui::ResolvedColor stripe) {
        ui::DisplayList list;
        list.append(FillPath{ui::Path({0, 0, 60, 40}), ui::Paint::solid({0.1f, 0.2f, 0.8f, 1})});
        list.append(FillPath{ui::Path({26, 0, 8, 40}), ui::Paint::solid(stripe)});
        ui::Path panel;
        panel.addRoundedRect({10, 8, 40, 24}, 6);
        list.append(FillPath{panel, material});
        return render::paintFrame(list, {60, 40}, 1);
    };
    const QImage first = frameOver({1, 1, 0, 1});
    EXPECT_EQ(frameOver({1, 1, 0, 1}), first) << "kept as it was made";
    const QImage changed = frameOver({1, 0, 0, 1});
    EXPECT_NE(changed.pixel(30, 20), first.pixel(30, 20)) << "a new stripe beneath shows through the blur";
    EXPECT_GT(qGreen(first.pixel(20, 20)), qGreen(changed.pixel(20, 20))) << "blurred sideways from the yellow stripe";
    EXPECT_EQ(changed.pixel(2, 2), first.pixel(2, 2)) << "nothing changes outside the panel";
}

// Glass draws from the blur it made last frame while the drawings beneath it are the same:
// any change there (a colour, a move by part of a pixel, a clip, a layer's opacity, what lies
// beneath other glass seen through this one's blur) must show in the next frame, and going
// back must show the first frame again.
TEST(FramePainter, DrawsGlassFromWhatIsBeneathItNow) {
    struct Beneath {
        ui::ResolvedColor stripe{1, 1, 0, 1};
        double shift = 0;
        double clipWidth = 20;
        double opacity = 1;
        ui::ResolvedColor farLabel{0, 0, 0, 1};  // on the first glass, beyond the second's reach
    };
    render::FontLibrary::load();  // for the label
    auto frameOver = [](const Beneath& beneath) {
        ui::DisplayList list;
        list.append(FillPath{ui::Path({0, 0, 260, 60}), ui::Paint::solid({0.1f, 0.2f, 0.8f, 1})});
        // The first glass takes its shade from its label, and the second blurs the first.
        list.append(GlassRegion{.shape = ui::Path({4, 10, 140, 40})});
        list.append(
            DrawSymbol{.name = "star.fill", .frame = {8, 20, 16, 16}, .primary = ui::Paint::solid(beneath.farLabel)});
        list.append(PushTransform{ui::AffineTransform::translation(100, 0)});
        list.append(PushTransform{ui::AffineTransform::translation(beneath.shift, 0)});
        list.append(FillPath{ui::Path({96, 0, 8, 60}), ui::Paint::solid(beneath.stripe)});
        list.append(Pop{});
        list.append(PushClip{ui::Path({110, 0, beneath.clipWidth, 60})});
        list.append(FillPath{ui::Path({100, 20, 60, 20}), ui::Paint::solid({1, 0, 0, 1})});
        list.append(Pop{});
        list.append(PushLayer{.opacity = beneath.opacity});
        list.append(FillPath{ui::Path({80, 0, 6, 60}), ui::Paint::solid({1, 1, 1, 1})});
        list.append(Pop{});
        list.append(GlassRegion{.shape = ui::Path({56, 10, 90, 40})});
        list.append(Pop{});
        return render::paintFrame(list, {260, 60}, 1);
    };
    const QImage first = frameOver({});
    EXPECT_EQ(frameOver({}), first) << "drawn again from what it was made from";
    const QRect glass(158, 12, 86, 36);
    const std::pair<const char*, Beneath> changes[] = {
        {"colour", {.stripe = {1, 0, 1, 1}}},
        {"move", {.shift = 0.5}},
        {"clip", {.clipWidth = 30}},
        {"layer", {.opacity = 0.5}},
        {"label on other glass", {.farLabel = {1, 1, 1, 1}}},
    };
    for (const auto& [name, beneath] : changes) {
        SCOPED_TRACE(name);
        const QImage changed = frameOver(beneath);
        EXPECT_NE(changed.copy(glass), first.copy(glass)) << "the change shows through the glass";
        EXPECT_EQ(frameOver(beneath), changed);
        EXPECT_EQ(frameOver({}), first) << "and going back shows the first frame again";
    }
}

// A large backdrop gradient is kept from its second frame on: later frames show it as
// computed, and a changed gradient is never taken for the kept one.
TEST(FramePainter, KeepsALargeBackdropGradientOnlyWhileItIsTheSame) {
    auto frameWith = [](float green) {
        ui::Paint gradient;
        gradient.kind = ui::Paint::Kind::linearGradient;
        gradient.stops = {{{1, green, 0, 1}, 0}, {{0, 0.2f, 1, 1}, 1}};
        gradient.end = {300, 200};
        ui::DisplayList list;
        list.append(FillPath{ui::Path({0, 0, 300, 200}), gradient});
        return render::paintFrame(list, {300, 200}, 1);
    };
    const QImage computed = frameWith(0.5f);
    for (int frame = 0; frame < 3; ++frame) {
        const QImage later = frameWith(0.5f);
        for (const QPoint probe : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 199)}) {
            EXPECT_NEAR(qGreen(later.pixel(probe)), qGreen(computed.pixel(probe)), 1) << frame;
        }
    }
    const QImage changed = frameWith(1.0f);
    EXPECT_GT(qGreen(changed.pixel(0, 0)), qGreen(computed.pixel(0, 0)) + 100) << "the new gradient, not the kept one";
    EXPECT_NEAR(qGreen(frameWith(1.0f).pixel(0, 0)), qGreen(changed.pixel(0, 0)), 1);
}

// Bitmaps are kept converted while they live; a new bitmap (the next video frame) shows its
// own pixels even when it looks like a kept one's place, and a template takes its tint.
TEST(FramePainter, DrawsEachBitmapsOwnPixelsAndTints) {
    auto solid = [](std::uint8_t red, std::uint8_t blue, std::uint8_t alpha) {
        auto bitmap = std::make_shared<ui::Bitmap>(4, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                std::uint8_t* pixel = bitmap->pixel(x, y);
                pixel[0] = red;
                pixel[2] = blue;
                pixel[3] = alpha;
            }
        }
        return std::shared_ptr<const ui::Bitmap>(std::move(bitmap));
    };
    auto frameOf = [](std::shared_ptr<const ui::Bitmap> bitmap, std::optional<ui::Paint> tint) {
        ui::DisplayList list;
        list.append(DrawBitmap{std::move(bitmap), {0, 0, 8, 8}, std::move(tint)});
        return render::paintFrame(list, {8, 8}, 1);
    };
    EXPECT_EQ(qRed(frameOf(solid(255, 0, 255), std::nullopt).pixel(4, 4)), 255);
    for (int frame = 0; frame < 3; ++frame) {
        const bool isRed = frame % 2 == 0;
        const QRgb shown = frameOf(solid(isRed ? 255 : 0, isRed ? 0 : 255, 255), std::nullopt).pixel(4, 4);
        EXPECT_EQ(qRed(shown), isRed ? 255 : 0) << frame;
        EXPECT_EQ(qBlue(shown), isRed ? 0 : 255) << frame;
    }
    const auto shape = solid(255, 0, 128);
    EXPECT_EQ(frameOf(shape, ui::Paint::solid({0, 1, 0, 1})).pixel(4, 4), qRgba(0, 128, 0, 128))
        << "tinted where it covers";
    EXPECT_EQ(frameOf(shape, ui::Paint::solid({0, 0, 1, 1})).pixel(4, 4), qRgba(0, 0, 128, 128))
        << "another tint, another image";
    EXPECT_EQ(qRed(frameOf(shape, std::nullopt).pixel(4, 4)), 128) << "untinted, premultiplied";

    // A bitmap in the renderer's own layout (a video frame) shows as the same colours in
    // straight RGBA do, and as its memory holds them now: reused for the next frame, it shows
    // that frame.
    auto native = std::make_shared<ui::Bitmap>(4, 4);
    native->layout = ui::BitmapLayout::premultipliedArgb32;
    struct Colour {
        std::uint32_t word;
        std::uint8_t red, blue, alpha;
    };
    for (const Colour& colour :
         {Colour{0xFFFF0000, 255, 0, 255}, Colour{0xFF0000FF, 0, 255, 255}, Colour{0x80800000, 255, 0, 128}}) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) std::memcpy(native->pixel(x, y), &colour.word, 4);
        EXPECT_EQ(frameOf(native, std::nullopt).pixel(4, 4),
                  frameOf(solid(colour.red, colour.blue, colour.alpha), std::nullopt).pixel(4, 4))
            << std::hex << colour.word;
    }
    EXPECT_EQ(frameOf(native, ui::Paint::solid({0, 1, 0, 1})).pixel(4, 4), qRgba(0, 128, 0, 128))
        << "a tint covers where its pixels do";
}

}  // namespace
