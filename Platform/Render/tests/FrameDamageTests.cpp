#include "Platform/Render/FrameDamage.h"

#include <QRect>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Paint.h"
#include "Platform/UI/Path.h"

namespace {

// A square at `x` points from the left.
ui::DisplayList squareAt(double x) {
    ui::DisplayList list;
    list.append(ui::display::FillPath{ui::Path({x, 10, 20, 20}), ui::Paint::solid({0.2f, 0.4f, 0.9f, 1})});
    return list;
}

// What a window keeps of the list it read last serves only the frame that follows that list:
// after a frame it was not asked about (drawn whole), the list before is read again.
TEST(FrameDamage, AWindowsKeptReadingServesOnlyTheFrameAfterIt) {
    const auto moved = [](double from, double to) { return render::damageBetween(squareAt(from), squareAt(to), 1); };
    render::FrameDamage frameDamage;
    EXPECT_EQ(frameDamage.between(squareAt(100), 1, squareAt(200), 2, 1), moved(100, 200));
    EXPECT_EQ(frameDamage.between(squareAt(200), 2, squareAt(300), 3, 1), moved(200, 300))
        << "the frame after the list read last";
    EXPECT_EQ(frameDamage.between(squareAt(100), 7, squareAt(300), 8, 1), moved(100, 300))
        << "frames drawn whole between";
}

}  // namespace
