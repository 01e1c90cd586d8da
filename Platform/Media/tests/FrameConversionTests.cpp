#include "Platform/Media/Engine/FrameConversion.h"

#include <QVideoFrameFormat>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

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

// Pairs of pixels in five colours, as BT.601 video-range Y'CbCr codes and the opaque
// 0xAARRGGBB words they stand for.
struct Swatch {
    std::uint8_t luma, cb, cr;
    std::uint32_t word;
};
constexpr Swatch swatches[] = {
    {16, 128, 128, 0xFF000000}, {235, 128, 128, 0xFFFFFFFF}, {81, 90, 240, 0xFFFF0000},
    {145, 54, 34, 0xFF00FF00},  {41, 240, 110, 0xFF0000FF},
};

const Swatch& swatchOf(int x) { return swatches[(x / 2) % std::size(swatches)]; }

// A frame `width` x 2 of `format` whose pixel pairs run through the swatches.
QVideoFrame swatchFrame(QVideoFrameFormat::PixelFormat pixelFormat, int width) {
    QVideoFrameFormat format(QSize(width, 2), pixelFormat);
    format.setColorRange(QVideoFrameFormat::ColorRange_Video);
    QVideoFrame frame(format);
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    const auto plane = [&](int index, int row) {
        return frame.bits(index) + std::ptrdiff_t(row) * frame.bytesPerLine(index);
    };
    for (int x = 0; x < width; ++x) {
        const Swatch& s = swatchOf(x);
        switch (pixelFormat) {
            case QVideoFrameFormat::Format_YUV420P:
                plane(0, 0)[x] = plane(0, 1)[x] = s.luma;
                plane(1, 0)[x / 2] = s.cb;
                plane(2, 0)[x / 2] = s.cr;
                break;
            case QVideoFrameFormat::Format_NV12:
                plane(0, 0)[x] = plane(0, 1)[x] = s.luma;
                plane(1, 0)[x / 2 * 2] = s.cb;
                plane(1, 0)[x / 2 * 2 + 1] = s.cr;
                break;
            default:  // YUYV
                for (int row = 0; row < 2; ++row) {
                    plane(0, row)[x * 2] = s.luma;
                    plane(0, row)[x / 2 * 4 + 1] = s.cb;
                    plane(0, row)[x / 2 * 4 + 3] = s.cr;
                }
        }
    }
    frame.unmap();
    return frame;
}

TEST(FrameConversionTests, EveryPixelComesOutInTheRenderersLayoutWhateverTheFormatAndWidth) {
    for (const auto pixelFormat :
         {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_YUYV}) {
        // Widths below, at and past a multiple of eight pixels.
        for (const int width : {2, 7, 8, 9, 16, 22}) {
            // (A packed frame's odd last column has no pair of its own.)
            if (pixelFormat == QVideoFrameFormat::Format_YUYV && width % 2 != 0) continue;
            media::FrameBitmaps bitmaps;
            const auto bitmap = media::bitmapFromFrame(swatchFrame(pixelFormat, width), bitmaps);
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(bitmap->layout, ui::BitmapLayout::premultipliedArgb32);
            for (int row = 0; row < 2; ++row)
                for (int x = 0; x < width; ++x) {
                    std::uint32_t word;
                    std::memcpy(&word, bitmap->pixel(x, row), 4);
                    for (const int shift : {0, 8, 16, 24})
                        EXPECT_NEAR(int(word >> shift & 0xFF), int(swatchOf(x).word >> shift & 0xFF), 1)
                            << "format " << pixelFormat << ", width " << width << ", pixel " << x << ", row " << row;
                }
        }
    }
}

}  // namespace
