#include "Platform/Media/Engine/FrameConversion.h"

#include <emmintrin.h>

#include <QImage>
#include <QVideoFrameFormat>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace media {
namespace {

// Y'CbCr to R'G'B' with the BT.601 matrix in 2.13 fixed point, whose factors fit the 16-bit
// lanes of vector multiplies, for the full range of JPEG and Motion-JPEG or the video range
// of most other streams.
struct Matrix {
    std::int16_t yScale, yOffset, crToR, cbToG, crToG, cbToB;
};
constexpr Matrix fullRange{8192, 0, 11485, 2819, 5850, 14516};
constexpr Matrix videoRange{9539, 16, 13075, 3209, 6660, 16525};
constexpr int fractionBits = 13;

inline std::uint32_t clampByte(int value) {
    value = (value + (1 << (fractionBits - 1))) >> fractionBits;
    return static_cast<std::uint32_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// One opaque pixel in the renderer's layout (0xAARRGGBB) from its luma and chroma (the
// chroma less 128).
inline std::uint32_t pixel(int y, int u, int v, const Matrix& m) {
    const int luma = (y - m.yOffset) * m.yScale;
    return (clampByte(luma + m.crToR * v) << 16) | (clampByte(luma - m.cbToG * u - m.crToG * v) << 8) |
           clampByte(luma + m.cbToB * u) | 0xFF000000u;
}

// A row of pixels from its luma and the chroma of each pixel, eight at a time in vector
// registers (with exactly the arithmetic of `pixel`, which does the rest).
void convertRow(const std::uint8_t* luma, const std::int16_t* u, const std::int16_t* v, std::uint32_t* out, int width,
                const Matrix& m) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i offset = _mm_set1_epi16(m.yOffset);
    // Factors for pairs of lanes (luma, chroma), each pair multiplied and summed at once.
    const auto pair = [](std::int16_t low, std::int16_t high) {
        return _mm_set1_epi32(int(std::uint32_t(std::uint16_t(high)) << 16 | std::uint16_t(low)));
    };
    const __m128i red = pair(m.yScale, m.crToR);
    const __m128i green = pair(m.yScale, std::int16_t(-m.cbToG));
    const __m128i greenOfV = pair(std::int16_t(-m.crToG), 0);
    const __m128i blue = pair(m.yScale, m.cbToB);
    const __m128i half = _mm_set1_epi32(1 << (fractionBits - 1));
    const __m128i opaque = _mm_set1_epi8(char(0xFF));
    // Eight 16-bit results of `factors` over (luma, chroma) pairs, plus `extra`, saturated.
    const auto channel = [&](__m128i y, __m128i chroma, __m128i factors, __m128i extraLow, __m128i extraHigh) {
        __m128i low = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(y, chroma), factors), extraLow);
        __m128i high = _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(y, chroma), factors), extraHigh);
        low = _mm_srai_epi32(_mm_add_epi32(low, half), fractionBits);
        high = _mm_srai_epi32(_mm_add_epi32(high, half), fractionBits);
        return _mm_packs_epi32(low, high);
    };
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m128i y =
            _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(luma + x)), zero), offset);
        const __m128i cb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + x));
        const __m128i cr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + x));
        const __m128i r = channel(y, cr, red, zero, zero);
        const __m128i g = channel(y, cb, green, _mm_madd_epi16(_mm_unpacklo_epi16(cr, zero), greenOfV),
                                  _mm_madd_epi16(_mm_unpackhi_epi16(cr, zero), greenOfV));
        const __m128i b = channel(y, cb, blue, zero, zero);
        // Bytes B, G, R, A per pixel: a little-endian 0xAARRGGBB.
        const __m128i blueAndRed = _mm_packus_epi16(b, r);
        const __m128i blueGreen = _mm_unpacklo_epi8(blueAndRed, _mm_packus_epi16(g, zero));
        const __m128i redAlpha = _mm_unpacklo_epi8(_mm_srli_si128(blueAndRed, 8), opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_unpacklo_epi16(blueGreen, redAlpha));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4), _mm_unpackhi_epi16(blueGreen, redAlpha));
    }
    for (; x < width; ++x) out[x] = pixel(luma[x], u[x], v[x], m);
}

// The chroma of each pixel of a row (less 128), kept between rows: rows of 4:2:0 frames share
// their chroma in pairs.
struct RowChroma {
    std::vector<std::int16_t> u, v;
    const std::uint8_t* from = nullptr;

    void resize(int width) {
        u.resize(std::size_t(width));
        v.resize(std::size_t(width));
        from = nullptr;
    }
};

// Planar frames whose chroma is halved horizontally: `cbRow(y)` and `crRow(y)` give the chroma
// rows of a luma row, and `step` the distance between chroma samples (2 for interleaved pairs).
template <class Rows>
void convertPlanar(const QVideoFrame& frame, ui::Bitmap& bitmap, const Matrix& m, Rows rows, int step) {
    const std::uint8_t* luma = frame.bits(0);
    const int lumaStride = frame.bytesPerLine(0);
    const int width = bitmap.width;
    thread_local RowChroma chroma;
    chroma.resize(width);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto [cbRow, crRow] = rows(y);
        if (cbRow != chroma.from) {
            for (int x = 0; x < width; ++x) {
                chroma.u[std::size_t(x)] = std::int16_t(cbRow[(x / 2) * step] - 128);
                chroma.v[std::size_t(x)] = std::int16_t(crRow[(x / 2) * step] - 128);
            }
            chroma.from = cbRow;
        }
        convertRow(luma + std::ptrdiff_t(y) * lumaStride, chroma.u.data(), chroma.v.data(),
                   reinterpret_cast<std::uint32_t*>(bitmap.pixel(0, y)), width, m);
    }
}

// Packed 4:2:2 frames (two pixels in four bytes); `yFirst` for YUYV, else UYVY.
void convertPacked(const QVideoFrame& frame, ui::Bitmap& bitmap, const Matrix& m, bool yFirst) {
    const std::uint8_t* bits = frame.bits(0);
    const int stride = frame.bytesPerLine(0);
    const int width = bitmap.width;
    thread_local RowChroma chroma;
    thread_local std::vector<std::uint8_t> luma;
    chroma.resize(width);
    luma.resize(std::size_t(width));
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = bits + std::ptrdiff_t(y) * stride;
        for (int x = 0; x + 1 < width; x += 2, row += 4) {
            luma[std::size_t(x)] = yFirst ? row[0] : row[1];
            luma[std::size_t(x) + 1] = yFirst ? row[2] : row[3];
            chroma.u[std::size_t(x)] = chroma.u[std::size_t(x) + 1] = std::int16_t((yFirst ? row[1] : row[0]) - 128);
            chroma.v[std::size_t(x)] = chroma.v[std::size_t(x) + 1] = std::int16_t((yFirst ? row[3] : row[2]) - 128);
        }
        // An odd last column has no pair of its own: it repeats its neighbour (black alone).
        if (width % 2 != 0) {
            const std::size_t last = std::size_t(width) - 1;
            luma[last] = width > 1 ? luma[last - 1] : std::uint8_t(m.yOffset);
            chroma.u[last] = width > 1 ? chroma.u[last - 1] : 0;
            chroma.v[last] = width > 1 ? chroma.v[last - 1] : 0;
        }
        convertRow(luma.data(), chroma.u.data(), chroma.v.data(), reinterpret_cast<std::uint32_t*>(bitmap.pixel(0, y)),
                   width, m);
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
    made->layout = ui::BitmapLayout::premultipliedArgb32;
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
    const QImage image = frame.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return nullptr;
    auto bitmap = bitmaps.take(image.width(), image.height());
    const std::size_t rowBytes = std::size_t(image.width()) * 4;
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(bitmap->pixel(0, row), image.constScanLine(row), rowBytes);
    return bitmap;
}

}  // namespace media
