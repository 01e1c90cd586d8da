#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/DisplayList.h"

#include <QImage>

#include <gtest/gtest.h>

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

}  // namespace
