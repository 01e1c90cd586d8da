/*
 * Checks images made from a drawing closure instead of pixels. A shared helper draws into whatever
 * size it is handed; hosts lay the image out, and the tests search the dumped display list for the
 * rectangle or matrix that proves the scaling. The closure works in natural coordinates, and a
 * matrix maps them to the target frame.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/GraphicsContext.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/TestHost.h"

namespace {

// A 100 × 50 drawing: a red square in its top-left quarter.
ui::Image square(std::string label = {}) {
    return ui::Image::drawing(
        {100, 50},
        [](ui::GraphicsContext& g, ui::Size size) {
            ui::Path path;
            path.addRect({0, 0, size.width / 2, size.height / 2});
            g.fill(path, ui::Color::red);
        },
        std::move(label));
}

TEST(ImageDrawing, TakesItsSizeAsNaturalSizeAndScalesItsDrawingToTheFrame) {
    ui::TestHost natural(ui::HStack({ui::View(square("Red square")).accessibilityIdentifier("image"), ui::Spacer()}),
                         {.size = {300, 200}});
    EXPECT_EQ(natural.find(ui::byId("image")).frame().size, (ui::Size{100, 50}));
    EXPECT_EQ(natural.find(ui::byLabel("Red square")).traits(), ui::AccessibilityTraits::isImage);
    const std::string drawn = natural.displayList().dump();
    EXPECT_NE(drawn.find("rect(0,0,50,25)"), std::string::npos) << drawn;

    // A 200 × 200 frame over the natural 100 × 50 gives factors 200 / 100 = 2 and 200 / 50 = 4, so
    // the two axes scale independently.
    ui::TestHost stretched(ui::View(square().resizable()).frame(200, 200), {.size = {200, 200}});
    const std::string scaled = stretched.displayList().dump();
    EXPECT_NE(scaled.find("transform(matrix 2 0 0 4 0 0)"), std::string::npos) << scaled;
}

TEST(ImageDrawing, DrawsNothingAtZeroSizeAndFitsCanvasRectangles) {
    ui::TestHost empty(ui::Image::drawing(
        {0, 0}, [](ui::GraphicsContext&, ui::Size) { FAIL() << "a drawing of no size is not drawn"; }));
    empty.update();

    ui::TestHost canvas(ui::Canvas([](ui::GraphicsContext& g, ui::Size) {
                            g.draw(square(), {10, 10, 50, 25});
                        }),
                        {.size = {100, 100}});
    // Drawing 100 × 50 into 50 × 25 halves both axes, and the rectangle's origin becomes the
    // offset 10, 10.
    const std::string drawn = canvas.displayList().dump();
    EXPECT_NE(drawn.find("transform(matrix 0.5 0 0 0.5 10 10)"), std::string::npos) << drawn;
}

}  // namespace
