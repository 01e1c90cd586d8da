#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace render {

// The whole numbers at or below x and at or above it, without a library call.
inline int floorOf(float x) {
    const int i = int(x);
    return i - int(x < float(i));
}
inline int ceilOf(float x) {
    const int i = int(x);
    return i + int(x > float(i));
}

// The accumulation rows of one fill or stroke: at least `width` + 2 cells a row (an edge adds
// to the cell after the one it ends in), in chunks of eight, and per row one bit for each chunk
// written into, so that blending skips the long untouched runs inside areas and between them
// without reading them. The cells hold winding to sum along each row, a stroke's as a fill's.
// The cells and bits are kept zero between uses: blending zeroes what it read, so no fill
// clears them all.
struct CoverageCells {
    struct Edge {
        double x0, y0, x1, y1;
    };

    static constexpr int chunkShift = 3;
    static constexpr int chunkCells = 1 << chunkShift;

    int width = 0;
    int height = 0;
    int stride = 0;  // cells a row
    int words = 0;   // words of chunk bits a row
    std::vector<float> cells;
    std::vector<std::uint64_t> touched;

    void reset(int w, int h) {
        width = w;
        height = h;
        stride = (w + 2 + chunkCells - 1) / chunkCells * chunkCells;
        words = (stride / chunkCells + 63) / 64;
        const std::size_t needed = std::size_t(stride) * std::size_t(h);
        if (cells.size() < needed) cells.resize(needed, 0.0f);
        const std::size_t neededWords = std::size_t(words) * std::size_t(h);
        if (touched.size() < neededWords) touched.resize(neededWords, 0);
    }

    float* row(int y) { return cells.data() + std::size_t(y) * std::size_t(stride); }
    std::uint64_t* bits(int y) { return touched.data() + std::size_t(y) * std::size_t(words); }

    // Notes that cells `from` to `to` of row `y` hold something.
    void mark(int y, int from, int to) { markIn(bits(y), from, to); }

    static void markIn(std::uint64_t* b, int from, int to) {
        const int first = from >> chunkShift, last = to >> chunkShift;
        if (first >> 6 == last >> 6) {
            // Mostly a chunk or two, in one word: the bits from first to last at once.
            b[first >> 6] |= (2ull << (last & 63)) - (1ull << (first & 63));
            return;
        }
        for (int chunk = first; chunk <= last; ++chunk) b[chunk >> 6] |= 1ull << (chunk & 63);
    }

    void markOne(int y, int x) {
        const int chunk = x >> chunkShift;
        bits(y)[chunk >> 6] |= 1ull << (chunk & 63);
    }

    bool isTouched(int y) {
        const std::uint64_t* b = bits(y);
        return std::any_of(b, b + words, [](std::uint64_t word) { return word != 0; });
    }

    // The first cell of row `y` from `x` to `end` that holds something, or end + 1.
    int nextTouched(int y, int x, int end) {
        const float* cell = row(y);
        const std::uint64_t* b = bits(y);
        while (x <= end) {
            int word = x >> chunkShift >> 6;
            std::uint64_t pending = b[word] & (~0ull << ((x >> chunkShift) & 63));
            while (pending == 0) {
                if (++word >= words) return end + 1;
                pending = b[word];
            }
            const int first = (word * 64 + std::countr_zero(pending)) << chunkShift;
            x = std::max(x, first);
            // The chunk's cells that hold something, found at once: blending asks this after
            // every run.
#if defined(__SSE2__)
            const __m128 zero = _mm_setzero_ps();
            unsigned held = unsigned(_mm_movemask_ps(_mm_cmpneq_ps(_mm_loadu_ps(cell + first), zero))) |
                            unsigned(_mm_movemask_ps(_mm_cmpneq_ps(_mm_loadu_ps(cell + first + 4), zero))) << 4;
#else
            unsigned held = 0;
            for (int i = 0; i < chunkCells; ++i) held |= cell[first + i] != 0.0f ? 1u << i : 0u;
#endif
            held &= ~0u << (x - first);
            if (held != 0) {
                const int found = first + std::countr_zero(held);
                return found <= end ? found : end + 1;
            }
            x = first + chunkCells;
        }
        return end + 1;
    }

    // Calls `action` with the first cell of each chunk of row `y` written into.
    template <class Action>
    void forEachTouched(int y, Action&& action) {
        const std::uint64_t* b = bits(y);
        for (int word = 0; word < words; ++word)
            for (std::uint64_t pending = b[word]; pending != 0; pending &= pending - 1)
                action((word * 64 + std::countr_zero(pending)) << chunkShift);
    }

    // Zeroes what row `y` holds.
    void clear(int y) {
        float* cell = row(y);
        std::uint64_t* b = bits(y);
        for (int word = 0; word < words; ++word) {
            for (std::uint64_t pending = b[word]; pending != 0; pending &= pending - 1)
                std::fill_n(cell + ((word * 64 + std::countr_zero(pending)) << chunkShift), chunkCells, 0.0f);
            b[word] = 0;
        }
    }

    // One edge within 0 ≤ x ≤ width: its signed area, row by row, shared between the cells
    // it crosses (positive downwards). Single precision is ample for a frame's coordinates.
    void line(float ax, float ay, float bx, float by) {
        if (ay == by) return;
        float direction = 1.0f;
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
            direction = -1.0f;
        }
        const int fromRow = floorOf(ay), toRow = ceilOf(by);
        const int firstRow = std::max(0, fromRow);
        const int endRow = std::min(height, toRow);
        if (firstRow >= endRow) return;
        float* cell = row(firstRow);
        std::uint64_t* b = bits(firstRow);
        // Within one row, as the short edges of a thin line's ends and corners mostly are.
        if (toRow - fromRow == 1) return addAcross(cell, b, ax, bx, (by - ay) * direction);
        // Rows in turn, each from where the last one's part ended; each part has some height.
        const float slope = (bx - ax) / (by - ay);
        float top = std::max(float(firstRow), ay);
        float xTop = ax + (top - ay) * slope;
        const int rowStride = stride, rowWords = words;
        for (int y = firstRow; y < endRow; ++y, cell += rowStride, b += rowWords) {
            const float bottom = std::min(float(y + 1), by);
            const float xBottom = ax + (bottom - ay) * slope;
            const float d = (bottom - top) * direction;
            const float x0 = xTop;
            top = bottom;
            xTop = xBottom;
            addAcross(cell, b, x0, xBottom, d);
        }
    }

    // The part of an edge within one row, from x0 to x1 along it and `d` high (negative
    // upwards), into that row's cells.
    [[gnu::always_inline]] inline void addAcross(float* cell, std::uint64_t* b, float x0, float x1, float d) const {
        const float left = std::min(x0, x1);
        const float right = std::max(x0, x1);
        // Both lie within 0…width but for rounding.
        const int leftCell = std::clamp(int(left), 0, width);
        if (right <= float(leftCell + 1)) {
            // Within one cell: the part right of the edge's middle goes to the next cell.
            const float middle = 0.5f * (x0 + x1) - float(leftCell);
            cell[leftCell] += d * (1 - middle);
            cell[leftCell + 1] += d * middle;
            markIn(b, leftCell, leftCell + 1);
            return;
        }
        const int rightCell = std::min(std::max(ceilOf(right), leftCell + 2), width + 1);
        // Across several cells: the area right of the edge in each, as a trapezoid.
        const float s = 1.0f / (right - left);
        const float leftFraction = left - float(leftCell);
        const float firstArea = 0.5f * s * (1 - leftFraction) * (1 - leftFraction);
        const float rightFraction = right - float(rightCell - 1);
        const float lastArea = 0.5f * s * rightFraction * rightFraction;
        cell[leftCell] += d * firstArea;
        if (rightCell == leftCell + 2) {
            cell[leftCell + 1] += d * (1 - firstArea - lastArea);
        } else {
            const float secondArea = s * (1.5f - leftFraction);
            cell[leftCell + 1] += d * (secondArea - firstArea);
            const float middle = d * s;
            for (int x = leftCell + 2; x < rightCell - 1; ++x) cell[x] += middle;
            const float beforeLast = secondArea + float(rightCell - leftCell - 3) * s;
            cell[rightCell - 1] += d * (1 - beforeLast - lastArea);
        }
        cell[rightCell] += d * lastArea;
        markIn(b, leftCell, rightCell);
    }

    // An edge anywhere: the parts left of 0 or right of the width run along that side, which
    // keeps the winding right of them.
    void edge(Edge e) {
        const double right = width;
        if (e.x0 >= 0 && e.x1 >= 0 && e.x0 <= right && e.x1 <= right)
            return line(float(e.x0), float(e.y0), float(e.x1), float(e.y1));
        const auto clampX = [right](double x) { return float(std::clamp(x, 0.0, right)); };
        double cuts[2];
        int count = 0;
        for (const double side : {0.0, right}) {
            if ((e.x0 - side) * (e.x1 - side) < 0) cuts[count++] = (side - e.x0) / (e.x1 - e.x0);
        }
        if (count == 2 && cuts[0] > cuts[1]) std::swap(cuts[0], cuts[1]);
        double fromX = e.x0;
        double fromY = e.y0;
        for (int i = 0; i <= count; ++i) {
            const double toT = i < count ? cuts[i] : 1;
            const double toX = i < count ? e.x0 + (e.x1 - e.x0) * toT : e.x1;
            const double toY = i < count ? e.y0 + (e.y1 - e.y0) * toT : e.y1;
            line(clampX(fromX), float(fromY), clampX(toX), float(toY));
            fromX = toX;
            fromY = toY;
        }
    }
};

}  // namespace render
