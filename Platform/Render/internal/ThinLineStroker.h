#pragma once

#include <QPointF>
#include <array>
#include <cstddef>
#include <vector>

#include "Platform/Render/internal/CapsuleSampler.h"
#include "Platform/Render/internal/CoverageCells.h"
#include "Platform/Render/internal/OutlineCoverage.h"

namespace render {

// Lays lines `half` wide to either side of polylines (in cell coordinates) into coverage cells,
// with round caps and joins: each pixel takes the share of it that lies within `half` of the
// line, as exactly as the cells hold it. A line's outline (its sides, the corners of its bends,
// its round ends) is covered exactly; where segments are too short to share a bend along its
// bisector, or the line comes back across itself, the capsules around are sampled instead, and
// the outlines beside them end at cuts along the bisectors. Separate polylines add up, and the
// blend saturates where they cross. Main thread only.
class ThinLineStroker {
public:
    ThinLineStroker(CoverageCells& cells, double half);

    void stroke(const std::vector<QPointF>& points);

private:
    using Segment = CapsuleSampler::Segment;
    using Cut = CapsuleSampler::Cut;

    // Where a segment starts, turning from the one before.
    struct Join {
        double cross, dot;
        double tangent;  // of half the bend
        bool isRound;    // a mitre would reach past the round corner by more than a blend shows
    };

    Join joinOf(const Segment& in, const Segment& out) const;
    bool classify(bool isClosed);
    void settleStretches(std::size_t start, bool isClosed);
    Cut cutAt(std::size_t i) const;
    bool isClear(std::size_t first, std::size_t length, bool isStart) const;
    bool isCrossed(bool isClosed);
    std::array<QPointF, 4> hullOf(std::size_t i, bool isClosed) const;
    bool isOneStretch(std::size_t from, std::size_t to, bool isClosed) const;

    void sample(std::size_t first, std::size_t length, const Cut* before, const Cut* after);
    void addStretch(std::size_t first, std::size_t length, bool startsLine, bool endsLine);
    void addRing();
    void addCorner(const Segment& in, const Segment& out, const Join& join, double side);
    void addCut(const Segment& in, const Segment& next, const Join& join, bool isEnd);
    void addArc(QPointF centre, QPointF from, double cosine, double sine);
    void addEnd(QPointF centre, QPointF from);

    double half;
    OutlineCoverage outline;
    CapsuleSampler sampler;
    // How finely arcs are cut: the angle of a chord, its cosine, and for a line's round end the
    // chords' count, rotation and how far out their inner points lie.
    double arcStep, arcCosine;
    int endSteps;
    double endCosine, endSine, endScale;

    std::vector<Segment> segments;
    std::vector<Join> joins;  // joins[i]: where segment i starts
    std::vector<char> isSampled;
    double turning = 0;  // at most: the sum of the tangents of half of each bend
    std::vector<double> used;
    struct Box {
        double left, top, right, bottom;
    };
    std::vector<Box> boxes;
    std::vector<std::size_t> order;
    std::vector<Segment> stretch;
};

}  // namespace render
