/*
 * Finds the rectangles in which successive frames differ. Each call keeps the reading of its
 * `after` list together with its generation and scale, and the next call takes that as its
 * `before` when both match.
 */
#include "Platform/Render/FrameDamage.h"

#include <utility>

#include "Platform/Render/internal/Damage.h"

namespace render {

struct FrameDamage::Kept {
    std::shared_ptr<const Damage::Reading> reading;
    std::uint64_t generation = 0;
    double scale = 0;
};

FrameDamage::FrameDamage() : kept_(std::make_unique<Kept>()) {}

FrameDamage::~FrameDamage() = default;

std::vector<QRect> FrameDamage::between(const ui::DisplayList& before, std::uint64_t beforeGeneration,
                                        const ui::DisplayList& after, std::uint64_t afterGeneration, double scale) {
    scale = scale > 0 ? scale : 1;
    // After comparing generations 1 and 2, a call for 2 and 3 reuses the reading of 2 unless the
    // scale has changed, since a reading holds for one scale only.
    const bool isBeforeKept = kept_->reading && kept_->generation == beforeGeneration && kept_->scale == scale;
    const std::shared_ptr<const Damage::Reading> was = isBeforeKept ? kept_->reading : Damage::read(before, scale);
    std::shared_ptr<const Damage::Reading> is = Damage::read(after, scale);
    // The comparison comes before `is` is moved into the kept state, which leaves it empty.
    std::vector<QRect> damage = Damage::between(before, *was, after, *is);
    *kept_ = {std::move(is), afterGeneration, scale};
    return damage;
}

}  // namespace render
