#pragma once

#include <QRect>
#include <memory>
#include <vector>

#include "Platform/UI/DisplayList.h"

namespace render {

// What differs between two frames drawn from display lists: the frame pixels in which every
// operation that appeared, went, changed or drew under a changed transform, clip or layer
// lies, with what its layer's blur and shadow spread it to; then every glass whose backdrop
// that touches, with the backdrop it reads. A frame drawn again only there, over the frame
// drawn before, equals the frame drawn whole.
class Damage {
public:
    // The frame pixels (at `scale` pixels per point) where `after` may draw differently from
    // `before`: a few rectangles, none overlapping another; empty when nothing changed.
    static std::vector<QRect> between(const ui::DisplayList& before, const ui::DisplayList& after, double scale);

    // What the comparison reads of one list at one scale (where each operation lies, in which
    // pushes): read once, it serves the comparison with the frame before and with the next.
    struct Reading;
    static std::shared_ptr<const Reading> read(const ui::DisplayList& list, double scale);
    // As above, from the readings of both lists at the same scale.
    static std::vector<QRect> between(const ui::DisplayList& before, const Reading& was, const ui::DisplayList& after,
                                      const Reading& is);

    // Joins overlapping rectangles, and those whose union costs little more than they do,
    // until few are left (a frame is drawn once per rectangle).
    static std::vector<QRect> merged(std::vector<QRect> rects);
};

}  // namespace render
