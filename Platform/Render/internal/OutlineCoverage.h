#pragma once

#include <QPointF>

#include "Platform/Render/internal/CoverageCells.h"

namespace render {

// Adds to coverage cells the share of each pixel that a closed outline covers, to the last bit:
// each edge adds its signed area to the cells it crosses, as a fill's edges do, and the sum
// along a row is the coverage. Outlines walked the same way round add up: the pieces of a line
// that meet only along the cuts between them make the line, however it bends, and separate
// lines add until the blend saturates.
class OutlineCoverage {
public:
    explicit OutlineCoverage(CoverageCells& cells) : cells(cells) {}

    // Walks on to `point`, or starts at it.
    void add(QPointF point) {
        if (isOpen) cells.edge({last.x(), last.y(), point.x(), point.y()});
        if (!isOpen) first = point;
        isOpen = true;
        last = point;
    }
    // Walks back to where the outline started, which ends it.
    void close() {
        if (isOpen) add(first);
        isOpen = false;
    }

private:
    CoverageCells& cells;
    QPointF first, last;
    bool isOpen = false;
};

}  // namespace render
