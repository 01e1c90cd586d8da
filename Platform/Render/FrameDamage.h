#pragma once

// For Qt hosts only (this header includes Qt): the damage of a window's frames, one after the
// other.

#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/UI/DisplayList.h"

namespace render {

// render::damageBetween (QtFramePainter.h) for the successive frames of one window, reading
// each display list once: what the comparison needs of a frame's list is kept for the
// comparison with the next. Lists are named by their generation (a window counts the lists it
// makes); a `before` that is not the last `after` (a frame was drawn whole meanwhile) is read
// again. Main thread only.
class FrameDamage {
public:
    FrameDamage();
    ~FrameDamage();
    std::vector<QRect> between(const ui::DisplayList& before, std::uint64_t beforeGeneration,
                               const ui::DisplayList& after, std::uint64_t afterGeneration, double scale);

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

}  // namespace render
