#include "Platform/Render/internal/OutlineCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace render {

void OutlineCoverage::begin(bool steep) {
    isSteep = steep;
    major.clear();
    minor.clear();
}

bool OutlineCoverage::goesForwards() const {
    const int count = int(major.size());
    if (count < 3) return true;
    int lo = 0;
    for (int k = 1; k < count; ++k)
        if (major[std::size_t(k)] < major[std::size_t(lo)]) lo = k;
    // From the first point round to it, the axis may rise, then fall, once.
    bool isFalling = false;
    for (int k = 0; k < count; ++k) {
        const float from = major[std::size_t((lo + k) % count)], to = major[std::size_t((lo + k + 1) % count)];
        if (to < from)
            isFalling = true;
        else if (to > from && isFalling)
            return false;
    }
    return true;
}

void OutlineCoverage::cover() {
    if (major.size() < 3) return;
    if (isSteep)
        sweep<true>();
    else
        sweep<false>();
}

OutlineCoverage::Side::Side(const float* p, const float* q, int count, int start, int step, float x)
    : p(p), q(q), count(count), step(step), from(start), to(start) {
    takeEdgeAt(x);
    value = at(x);
    whole = floorOf(value);
    this->x = x;
}

void OutlineCoverage::Side::takeEdgeAt(float along) {
    while (p[to] <= along) {
        from = to;
        to = advance(to);
    }
    slope = (q[to] - q[from]) / (p[to] - p[from]);
    halfInverseSlope = slope != 0 ? 0.5f / std::abs(slope) : 0;
}

OutlineCoverage::Part::Part(const Side& side, float to) {
    const float y0 = side.value, y1 = side.at(to);
    int whole = side.whole;
    while (y1 < float(whole)) --whole;
    while (y1 >= float(whole + 1)) ++whole;
    first = std::min(side.whole, whole);
    isSimple = std::abs(whole - side.whole) <= 1;
    low = 0.5f * (y0 + y1) - float(first);
    if (whole != side.whole) {
        // Above the crossing, a triangle whose run is its rise over the slope.
        const float over = std::max(y0, y1) - float(first + 1);
        high = over * over * side.halfInverseSlope;
        low -= high;
    }
    end = y1;
    endWhole = whole;
}

void OutlineCoverage::Part::moveOn(Side& side, float to) const {
    side.x = to;
    side.value = end;
    side.whole = endWhole;
}

template <bool steep>
void OutlineCoverage::sweep() {
    const int count = int(major.size());
    const float* p = major.data();
    const float* q = minor.data();
    int lo = 0, hi = 0;
    float area = 0, bottom = q[0], top = q[0];
    for (int k = 0; k < count; ++k) {
        if (p[k] < p[lo]) lo = k;
        if (p[k] > p[hi]) hi = k;
        bottom = std::min(bottom, q[k]);
        top = std::max(top, q[k]);
        const int n = k + 1 < count ? k + 1 : 0;
        area += p[k] * q[n] - p[n] * q[k];
    }
    const int majorCells = steep ? cells.height : cells.width;
    const int minorCells = steep ? cells.width : cells.height;
    if (!(p[hi] > p[lo]) || p[hi] < 0 || p[lo] > float(majorCells) || top < 0 || bottom > float(minorCells)) return;
    float x = std::max(p[lo], 0.0f);
    const float end = std::min(p[hi], float(majorCells));
    if (!(x < end)) return;
    // Walked forwards from its first point along the axis, an outline that turns the positive
    // way runs along its lower side.
    const bool isForwardLower = area > 0;
    Side lower(p, q, count, lo, isForwardLower ? 1 : -1, x), upper(p, q, count, lo, isForwardLower ? -1 : 1, x);
    stepsBase = floorOf(bottom) - 2;
    steps.resize(std::max(steps.size(), std::size_t(floorOf(top) - stepsBase + 3)), 0.0f);
    stepsLow = int(steps.size());
    stepsHigh = -1;
    for (int index = floorOf(x); x < end; ++index) {
        const float next = std::min(float(index + 1), end);
        if (upper.p[upper.to] >= next && lower.p[lower.to] >= next && upper.x == float(index) && next - x == 1) {
            // A whole column that neither side bends in, most of a line, straight into the cells.
            const Part above(upper, next), below(lower, next);
            if (above.isSimple && below.isSimple && below.first >= 0 && above.first + 1 < minorCells) {
                above.moveOn(upper, next);
                below.moveOn(lower, next);
                for (int m = below.first; m <= above.first + 1; ++m) {
                    const float covered = above.at(m) - below.at(m);
                    if (covered == 0) continue;
                    const int y = steep ? index : m;
                    const int xCell = steep ? m : index;
                    cells.row(y)[xCell] += covered;
                    cells.markOne(y, xCell);
                }
                x = next;
                continue;
            }
        }
        addBelow(upper, next, 1);
        addBelow(lower, next, -1);
        layColumn<steep>(index, minorCells);
        x = next;
    }
}

// Adds, times `sign`, the part of the column up to `end` that lies below `side`: all of each
// cell below it, and of the cells it crosses, the part below it.
void OutlineCoverage::addBelow(Side& side, float end, float sign) {
    while (side.x < end) {
        if (side.p[side.to] <= side.x) side.takeEdgeAt(side.x);
        const float to = std::min(side.p[side.to], end);
        const float width = (to - side.x) * sign;
        const float y0 = side.value, y1 = side.at(to);
        int whole = side.whole;
        while (y1 < float(whole)) --whole;
        while (y1 >= float(whole + 1)) ++whole;
        const int first = std::min(side.whole, whole), last = std::max(side.whole, whole);
        side.x = to;
        side.value = y1;
        side.whole = whole;
        if (last > first + 1) {
            addSteep(first, last, width, y0, y1);
            continue;
        }
        float low = width * (0.5f * (y0 + y1) - float(first)), high = 0;
        if (last != first) {
            const float over = std::max(y0, y1) - float(last);
            high = over * over * side.halfInverseSlope * sign;
            low -= high;
        }
        const int k = first - stepsBase;
        steps[std::size_t(k - 1)] += width - low;
        steps[std::size_t(k)] += low - high;
        steps[std::size_t(k + 1)] += high;
        stepsLow = std::min(stepsLow, k - 1);
        stepsHigh = std::max(stepsHigh, k + 1);
    }
}

// The same for a part of a side that crosses several cells' edges within its slice (a cut
// across a thin line).
void OutlineCoverage::addSteep(int first, int last, float width, float y0, float y1) {
    const float rise = std::abs(y1 - y0);
    const auto integral = [](float t) { return t <= 0 ? 0.0f : t >= 1 ? t - 0.5f : 0.5f * t * t; };
    const auto below = [&](int m) {
        return m < first  ? width
               : m > last ? 0.0f
                          : width * std::abs(integral(y1 - float(m)) - integral(y0 - float(m))) / rise;
    };
    for (int m = first - 1; m <= last; ++m) steps[std::size_t(m - stepsBase)] += below(m) - below(m + 1);
    stepsLow = std::min(stepsLow, first - 1 - stepsBase);
    stepsHigh = std::max(stepsHigh, last - stepsBase);
}

// Lays what the column gathered into the cells, and clears it.
template <bool steep>
void OutlineCoverage::layColumn(int index, int minorCells) {
    float sum = 0;
    const int low = std::max(stepsLow, -stepsBase), high = std::min(stepsHigh, minorCells - 1 - stepsBase);
    for (int k = stepsHigh; k > high; --k) {
        sum += steps[std::size_t(k)];
        steps[std::size_t(k)] = 0;
    }
    for (int k = high; k >= low; --k) {
        sum += steps[std::size_t(k)];
        steps[std::size_t(k)] = 0;
        // What rounding leaves of cells the outline does not reach would only cost the blend.
        if (std::abs(sum) < 1.0f / 4096) continue;
        const int m = stepsBase + k;
        const int y = steep ? index : m;
        const int x = steep ? m : index;
        cells.row(y)[x] += sum;
        cells.markOne(y, x);
    }
    for (int k = low - 1; k >= stepsLow; --k) steps[std::size_t(k)] = 0;
    stepsLow = int(steps.size());
    stepsHigh = -1;
}

}  // namespace render
