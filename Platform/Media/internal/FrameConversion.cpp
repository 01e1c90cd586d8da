#include "Platform/Media/internal/FrameConversion.h"

#include <QImage>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace media {
namespace {

// Y'CbCr to R'G'B' with the BT.601 matrix in 16.16 fixed point, for the full range of JPEG and
// Motion-JPEG or the video range of most other streams.
struct Matrix {
    int yScale, yOffset, crToR, cbToG, crToG, cbToB;
};
constexpr Matrix fullRange{65536, 0, 91881, 22554, 46802, 116130};
constexpr Matrix videoRange{76309, 16, 104597, 25675, 53279, 132201};

inline std::uint32_t clampByte(int value) {
    value >>= 16;
    return static_cast<std::uint32_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// One opaque RGBA pixel (bytes R, G, B, A in memory) from a luma and the chroma terms of its pair.
inline std::uint32_t pixel(int y, int red, int green, int blue, const Matrix& m) {
    const int luma = (y - m.yOffset) * m.yScale;
    return clampByte(luma + red) | (clampByte(luma + green) << 8) | (clampByte(luma + blue) << 16) | 0xFF000000u;
}

inline void store(std::uint8_t* out, int y, int cb, int cr, const Matrix& m) {
    const int u = cb - 128;
    const int v = cr - 128;
    const std::uint32_t value = pixel(y, m.crToR * v, -m.cbToG * u - m.crToG * v, m.cbToB * u, m);
    std::memcpy(out, &value, 4);
}

// Planar frames whose chroma is halved horizontally: `cbRow(y)` and `crRow(y)` give the chroma
// rows of a luma row, and `step` the distance between chroma samples (2 for interleaved pairs).
// Each chroma pair serves two pixels, so its terms are computed once for both.
template <class Rows>
void convertPlanar(const QVideoFrame& frame, ui::Bitmap& bitmap, const Matrix& m, Rows rows, int step) {
    const std::uint8_t* luma = frame.bits(0);
    const int lumaStride = frame.bytesPerLine(0);
    const int width = bitmap.width;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = luma + std::ptrdiff_t(y) * lumaStride;
        const auto [cbRow, crRow] = rows(y);
        auto* out = reinterpret_cast<std::uint32_t*>(bitmap.pixel(0, y));
        for (int x = 0; x < width; x += 2) {
            const int u = cbRow[(x / 2) * step] - 128;
            const int v = crRow[(x / 2) * step] - 128;
            const int red = m.crToR * v;
            const int green = -m.cbToG * u - m.crToG * v;
            const int blue = m.cbToB * u;
            out[x] = pixel(row[x], red, green, blue, m);
            if (x + 1 < width) out[x + 1] = pixel(row[x + 1], red, green, blue, m);
        }
    }
}

// Packed 4:2:2 frames (two pixels in four bytes); `yFirst` for YUYV, else UYVY.
void convertPacked(const QVideoFrame& frame, ui::Bitmap& bitmap, const Matrix& m, bool yFirst) {
    const std::uint8_t* bits = frame.bits(0);
    const int stride = frame.bytesPerLine(0);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = bits + std::ptrdiff_t(y) * stride;
        std::uint8_t* out = bitmap.pixel(0, y);
        for (int x = 0; x + 1 < bitmap.width; x += 2, row += 4, out += 8) {
            const int y0 = yFirst ? row[0] : row[1];
            const int y1 = yFirst ? row[2] : row[3];
            const int cb = yFirst ? row[1] : row[0];
            const int cr = yFirst ? row[3] : row[2];
            store(out, y0, cb, cr, m);
            store(out + 4, y1, cb, cr, m);
        }
        // An odd last column has no pair of its own: it repeats its neighbour, as the bitmap
        // may hold an earlier frame's pixels.
        if (bitmap.width % 2 != 0) {
            std::uint8_t* last = bitmap.pixel(bitmap.width - 1, y);
            if (bitmap.width > 1)
                std::memcpy(last, last - 4, 4);
            else
                store(last, 16, 128, 128, m);
        }
    }
}

bool convertDirectly(const QVideoFrame& frame, ui::Bitmap& bitmap) {
    const Matrix& m =
        frame.surfaceFormat().colorRange() == QVideoFrameFormat::ColorRange_Video ? videoRange : fullRange;
    switch (frame.pixelFormat()) {
        case QVideoFrameFormat::Format_YUV420P:
        case QVideoFrameFormat::Format_YV12:
        case QVideoFrameFormat::Format_YUV422P: {
            const bool swapped = frame.pixelFormat() == QVideoFrameFormat::Format_YV12;
            const bool halfHeight = frame.pixelFormat() != QVideoFrameFormat::Format_YUV422P;
            const std::uint8_t* cb = frame.bits(swapped ? 2 : 1);
            const std::uint8_t* cr = frame.bits(swapped ? 1 : 2);
            const int stride = frame.bytesPerLine(1);
            convertPlanar(
                frame, bitmap, m,
                [=](int y) {
                    const std::ptrdiff_t at = std::ptrdiff_t(halfHeight ? y / 2 : y) * stride;
                    return std::pair<const std::uint8_t*, const std::uint8_t*>(cb + at, cr + at);
                },
                1);
            return true;
        }
        case QVideoFrameFormat::Format_NV12:
        case QVideoFrameFormat::Format_NV21: {
            const bool swapped = frame.pixelFormat() == QVideoFrameFormat::Format_NV21;
            const std::uint8_t* chroma = frame.bits(1);
            const int stride = frame.bytesPerLine(1);
            convertPlanar(
                frame, bitmap, m,
                [=](int y) {
                    const std::uint8_t* row = chroma + std::ptrdiff_t(y / 2) * stride;
                    return swapped ? std::pair(row + 1, row) : std::pair(row, row + 1);
                },
                2);
            return true;
        }
        case QVideoFrameFormat::Format_YUYV: convertPacked(frame, bitmap, m, true); return true;
        case QVideoFrameFormat::Format_UYVY: convertPacked(frame, bitmap, m, false); return true;
        default: return false;
    }
}

}  // namespace

std::shared_ptr<ui::Bitmap> FrameBitmaps::take(int width, int height) {
    // The frame on screen, the one before it (kept to compare against) and one being drawn
    // may all be held elsewhere at once.
    constexpr std::size_t kept = 4;
    for (const auto& bitmap : bitmaps_)
        if (bitmap.use_count() == 1 && bitmap->width == width && bitmap->height == height) return bitmap;
    auto made = std::make_shared<ui::Bitmap>(width, height);
    if (bitmaps_.size() < kept) {
        bitmaps_.push_back(made);
    } else {
        // All still held: the longest kept gives its place up (it lives on with its holders).
        bitmaps_[next_] = made;
        next_ = (next_ + 1) % kept;
    }
    return made;
}

std::shared_ptr<const ui::Bitmap> bitmapFromFrame(const QVideoFrame& frame, FrameBitmaps& bitmaps) {
    if (frame.width() <= 0 || frame.height() <= 0) return nullptr;
    // Decoders hand over Y'CbCr; converting it here, in one pass, costs a fraction of the
    // generic conversion through an image.
    QVideoFrame mapped = frame;
    if (mapped.map(QVideoFrame::ReadOnly)) {
        auto bitmap = bitmaps.take(mapped.width(), mapped.height());
        const bool converted = convertDirectly(mapped, *bitmap);
        mapped.unmap();
        if (converted) return bitmap;
    }
    const QImage image = frame.toImage().convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) return nullptr;
    auto bitmap = bitmaps.take(image.width(), image.height());
    const std::size_t rowBytes = std::size_t(image.width()) * 4;
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(bitmap->pixel(0, row), image.constScanLine(row), rowBytes);
    return bitmap;
}

}  // namespace media
