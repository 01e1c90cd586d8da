#include "Platform/Media/internal/FrameConversion.h"

#include <QVideoFrameFormat>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A YUYV frame `width` x 2 of one luma and chroma throughout.
QVideoFrame packedFrame(int width, std::uint8_t luma, std::uint8_t cb, std::uint8_t cr) {
    QVideoFrame frame(QVideoFrameFormat(QSize(width, 2), QVideoFrameFormat::Format_YUYV));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int row = 0; row < 2; ++row) {
        std::uint8_t* bytes = frame.bits(0) + std::ptrdiff_t(row) * frame.bytesPerLine(0);
        for (int pair = 0; pair < (width + 1) / 2; ++pair) {
            const std::uint8_t values[4] = {luma, cb, luma, cr};
            std::copy(values, values + 4, bytes + pair * 4);
        }
    }
    frame.unmap();
    return frame;
}

TEST(FrameConversionTests, AReusedBitmapShowsOnlyTheNewFrameAndAHeldOneIsNeverReused) {
    for (const int width : {1, 3, 4}) {
        media::FrameBitmaps bitmaps;
        auto first = media::bitmapFromFrame(packedFrame(width, 235, 128, 128), bitmaps);
        ASSERT_TRUE(first);
        const std::vector<std::uint8_t> white = first->pixels;
        // Still held (on screen): the next frame goes elsewhere and the first keeps its pixels.
        auto second = media::bitmapFromFrame(packedFrame(width, 16, 128, 128), bitmaps);
        ASSERT_TRUE(second);
        EXPECT_NE(second.get(), first.get()) << width;
        EXPECT_EQ(first->pixels, white) << width;
        // Let go of: its memory takes a later frame, every pixel of which is that frame's.
        const ui::Bitmap* released = first.get();
        first.reset();
        media::FrameBitmaps fresh;
        const auto expected = media::bitmapFromFrame(packedFrame(width, 81, 90, 240), fresh);
        const auto third = media::bitmapFromFrame(packedFrame(width, 81, 90, 240), bitmaps);
        EXPECT_EQ(third.get(), released) << width;
        EXPECT_EQ(third->pixels, expected->pixels) << width;
        EXPECT_EQ(third->pixel(width - 1, 1)[3], 255) << width;
    }
}

}  // namespace
