#pragma once

#include <QPointF>
#include <vector>

#include "Platform/Render/internal/CoverageCells.h"

namespace render {

// Adds to coverage cells the share of each pixel that an outline covers, to the last bit: the
// outline goes forwards along one axis on one side and back on the other (a stretch of a thin
// line), and is swept a column at a time along that axis. Each straight part of either side
// adds what lies below it in a column as three numbers, however wide the line, and the
// column's cells take the sums from the top down.
class OutlineCoverage {
public:
    explicit OutlineCoverage(CoverageCells& cells) : cells(cells) {}

    // Starts an outline swept along x, or along y when `isSteep`.
    void begin(bool isSteep);
    void add(QPointF point) {
        major.push_back(float(isSteep ? point.y() : point.x()));
        minor.push_back(float(isSteep ? point.x() : point.y()));
    }
    // Whether the outline goes forwards along its axis on one side and back on the other.
    bool goesForwards() const;
    // Adds the outline's coverage to the cells.
    void cover();

private:
    // One side of the outline, walked from its first point along the axis one edge at a time,
    // with where it has got to: x along the axis, its value across there and the whole number
    // below that.
    struct Side {
        const float* p;
        const float* q;
        int count, step, from, to;
        float slope = 0, halfInverseSlope = 0;
        float x = 0, value = 0;
        int whole = 0;

        Side(const float* p, const float* q, int count, int start, int step, float x);
        int advance(int k) const { return k + step == count ? 0 : k + step < 0 ? count - 1 : k + step; }
        void takeEdgeAt(float at);
        float at(float along) const { return q[from] + (along - p[from]) * slope; }
    };

    // The part of a whole column below a side straight across it that crosses at most one
    // cell's edge: all of each cell below `first`, `low` of that one, `high` of the next.
    struct Part {
        int first, endWhole;
        float low, high = 0, end;
        bool isSimple;

        [[gnu::always_inline]] inline Part(const Side& side, float to);
        float at(int m) const { return m < first ? 1.0f : m == first ? low : m == first + 1 ? high : 0.0f; }
        void moveOn(Side& side, float to) const;
    };

    template <bool isSteep>
    void sweep();
    [[gnu::always_inline]] inline void addBelow(Side& side, float end, float sign);
    void addSteep(int first, int last, float width, float y0, float y1);
    template <bool isSteep>
    [[gnu::always_inline]] inline void layColumn(int index, int minorCells);

    CoverageCells& cells;
    bool isSteep = false;
    std::vector<float> major, minor;
    // A column's differences from cell to cell, from `stepsBase` on.
    std::vector<float> steps;
    int stepsBase = 0, stepsLow = 0, stepsHigh = -1;
};

}  // namespace render
