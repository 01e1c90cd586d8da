#pragma once

#include <QPointF>
#include <vector>

#include "Platform/Render/internal/CoverageCells.h"

namespace render {

// Adds to coverage cells the share of each pixel that the union of capsules covers (the points
// within `half` of any of the segments), found along sixteen lines across each row: where each
// line crosses each capsule is exact, and where capsules overlap their spans along a line are
// merged. For the stretches of a line whose segments overlap beyond their neighbours (sharp
// bends, folds, a line across itself), which no outline bounds simply.
class CapsuleSampler {
public:
    struct Segment {
        QPointF a;
        QPointF d;  // unit direction; the left normal is (-d.y, d.x)
        double length;
        QPointF b() const { return a + d * length; }
        QPointF n() const { return {-d.y(), d.x()}; }
    };

    // A line through `at` that parts a sampled stretch from the rest of its line: the stretch
    // lies on the side `toward` points to.
    struct Cut {
        QPointF at, toward;
    };

    CapsuleSampler(CoverageCells& cells, double half) : cells(cells), half(half) {}

    // Adds the union of the capsules of `segments`, only past `before` and short of `after`
    // (when given, the stretch's side of each).
    void sample(const std::vector<Segment>& segments, const Cut* before, const Cut* after);

private:
    static constexpr int sublines = 16;

    struct Span {
        float left, right;
    };

    void addAcross(const Segment& s, double y, double& left, double& right) const;

    CoverageCells& cells;
    double half;
    std::vector<int> offsets, filled;
    std::vector<Span> spans;
};

}  // namespace render
