// Colours, fonts, shape styles, paths and animations as values.

#include <cmath>

#include <gtest/gtest.h>

#include "Platform/UI/UI.h"

namespace {

// Red is pinned to exact values for both schemes, while the increased-contrast variant is only
// required to differ from the plain light one, so its shade can change without breaking this test.
TEST(ColorTests, SystemColoursFollowSchemeAndContrast) {
    const ui::ResolvedColor light = ui::Color::red.resolve(ui::ColorScheme::light);
    const ui::ResolvedColor dark = ui::Color::red.resolve(ui::ColorScheme::dark);
    const ui::ResolvedColor increased =
        ui::Color::red.resolve(ui::ColorScheme::light, ui::ColorSchemeContrast::increased);
    EXPECT_EQ(light.hex(), "#FF3B30FF");
    EXPECT_EQ(dark.hex(), "#FF453AFF");
    EXPECT_NE(increased, light);
    // The last hex pair is alpha: D9 is 217 of 255, so primary on dark is white at about 85 %
    // opacity.
    EXPECT_EQ(ui::Color::primary.resolve(ui::ColorScheme::dark).hex(), "#FFFFFFD9");
}

TEST(ColorTests, OpacityMixingAndLinearComponents) {
    // Opacities multiply instead of replacing each other: 0.5 times 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(ui::Color::blue.opacity(0.5).opacity(0.5).resolve(ui::ColorScheme::light).opacity, 0.25f);
    const ui::Color white(1, 1, 1), black(0, 0, 0);
    // The fraction is the share of the argument, so 0 keeps white and 1 gives black.
    EXPECT_EQ(white.mix(black, 0).resolve(ui::ColorScheme::light).hex(), "#FFFFFFFF");
    EXPECT_EQ(white.mix(black, 1).resolve(ui::ColorScheme::light).hex(), "#000000FF");
    // Perceptual mixing of white and black is a mid grey in lightness, not in sRGB value.
    const ui::ResolvedColor middle = white.mix(black, 0.5).resolve(ui::ColorScheme::light);
    // A cube-root lightness of 0.5 is 0.125 in linear light, which encodes to about 0.39 in sRGB.
    EXPECT_NEAR(middle.red, 0.39, 0.02);
    EXPECT_NEAR(white.mix(black, 0.5, ui::ColorMixSpace::device).resolve(ui::ColorScheme::light).red, 0.5, 1e-6);
    const ui::ResolvedColor grey{0.5f, 0.5f, 0.5f, 1};
    // Undoing the sRGB curve: ((0.5 + 0.055) / 1.055) to the power 2.4 is about 0.214.
    EXPECT_NEAR(grey.linearRed(), 0.214, 0.001);
}

TEST(ShapeStyleTests, HierarchicalLevelsFollowTheForeground) {
    ui::EnvironmentValues environment;
    // This has to run before a foreground style is set, because it checks the fallback to the
    // system secondary colour.
    const auto secondary = ui::ShapeStyle::secondary.resolve(environment, {});
    EXPECT_EQ(secondary.color, ui::Color::secondary.resolve(ui::ColorScheme::light));
    environment.set<ui::ForegroundStyleKey>(ui::ForegroundStyles{ui::Color::red});
    // With a foreground set, secondary is derived from it at half opacity.
    EXPECT_FLOAT_EQ(ui::ShapeStyle::secondary.resolve(environment, {}).color.opacity, 0.5f);
    const auto gradient =
        ui::ShapeStyle(ui::LinearGradient{ui::Gradient::evenlySpaced({ui::Color::white, ui::Color::black}),
                                          ui::UnitPoint::top, ui::UnitPoint::bottom})
            .resolve(environment, ui::Rect(10, 20, 100, 50));
    // Unit points are mapped into the rectangle given to resolve: top is x = 10 + 100 / 2 = 60 and
    // y = 20, and bottom is y = 20 + 50 = 70.
    EXPECT_EQ(gradient.start, (ui::Point{60, 20}));
    EXPECT_EQ(gradient.end, (ui::Point{60, 70}));
}

TEST(FontTests, TextStylesScaleWithDynamicTypeButSystemSizesDoNot) {
    struct Case {
        ui::Font font;
        ui::DynamicTypeSize size;
        double points;
        int weight;
    };
    // Text styles grow by the ratio of the chosen size to 17: body becomes 13 * 53 / 17, about
    // 40.5 points, while the fixed system size stays 12.
    const Case cases[] = {
        {ui::Font::body, ui::DynamicTypeSize::large, 13, 400},
        {ui::Font::headline, ui::DynamicTypeSize::large, 13, 600},
        {ui::Font::largeTitle, ui::DynamicTypeSize::large, 26, 400},
        {ui::Font::caption2, ui::DynamicTypeSize::large, 10, 400},
        {ui::Font::body, ui::DynamicTypeSize::accessibility5, 13 * 53.0 / 17, 400},
        {ui::Font::system(12, ui::FontWeight::bold), ui::DynamicTypeSize::accessibility5, 12, 700},
        {ui::Font::footnote.bold(), ui::DynamicTypeSize::xSmall, 10 * 14.0 / 17, 700},
    };
    for (const Case& c : cases) {
        const ui::ResolvedFont resolved = c.font.resolve(c.size);
        EXPECT_NEAR(resolved.pointSize, c.points, 1e-9);
        EXPECT_EQ(resolved.weight, c.weight);
    }
}

TEST(PathTests, ContainmentTrimAndBounds) {
    ui::Path rounded;
    // The radius is half the height, so the ends are fully round; (1, 1) lies about 26.9 from the
    // corner centre (20, 20).
    rounded.addRoundedRect(ui::Rect(0, 0, 100, 40), 20, ui::RoundedCornerStyle::continuous);
    EXPECT_TRUE(rounded.contains({50, 20}));
    EXPECT_FALSE(rounded.contains({1, 1}));  // outside the rounded corner
    EXPECT_EQ(rounded.boundingRect(), ui::Rect(0, 0, 100, 40));

    ui::Path ring;
    ring.addEllipse(ui::Rect(0, 0, 100, 100));
    ring.addEllipse(ui::Rect(25, 25, 50, 50));
    // Both ellipses wind the same way, so the centre counts 2: not zero, yet even.
    EXPECT_TRUE(ring.contains({50, 50}));         // non-zero winding fills the hole
    EXPECT_FALSE(ring.contains({50, 50}, true));  // even-odd leaves it empty

    ui::Path line;
    line.addLines({{0, 0}, {100, 0}});
    const ui::Path half = line.trimmed(0.25, 0.75);
    // Trim fractions run along the length, so 0.25 to 0.75 of 100 leaves x from 25 to 75, and a
    // flat line keeps bounds of zero height.
    EXPECT_EQ(half.boundingRect(), ui::Rect(25, 0, 50, 0));
}

TEST(AnimationTests, CurvesStartAtZeroAndSettleAtOne) {
    for (const ui::Animation& animation : {ui::Animation::linear(0.3), ui::Animation::easeInOut(0.3),
                                           ui::Animation::spring(0.4, 1), ui::Animation::bouncy()}) {
        EXPECT_NEAR(animation.progress(0), 0, 1e-9);
        // Springs must also have settled to within 1e-9 by the duration they report.
        EXPECT_NEAR(animation.progress(animation.duration() + 0.01), 1, 1e-9);
    }
    EXPECT_NEAR(ui::Animation::linear(1).progress(0.25), 0.25, 1e-9);
    // The delay is taken off the elapsed time: 0.75 - 0.5 leaves 0.25 of a one-second curve.
    EXPECT_NEAR(ui::Animation::linear(1).delay(0.5).progress(0.75), 0.25, 1e-9);
    EXPECT_TRUE(std::isinf(ui::Animation::linear(1).repeatForever().duration()));
}

}  // namespace
