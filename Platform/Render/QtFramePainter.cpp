#include "Platform/Render/QtFramePainter.h"

#include "Platform/Render/internal/Damage.h"
#include "Platform/Render/internal/DisplayListPainter.h"

namespace render {

QImage paintFrame(const ui::DisplayList& list, ui::Size size, double scale, QImage reuse, const QColor& background,
                  const std::vector<QRect>& damage) {
    QImage image = paintDisplayList(list, size, scale, std::move(reuse), background, damage);
    image.setDevicePixelRatio(scale > 0 ? scale : 1);
    return image;
}

std::vector<QRect> damageBetween(const ui::DisplayList& before, const ui::DisplayList& after, double scale) {
    return Damage::between(before, after, scale > 0 ? scale : 1);
}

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
    const bool isBeforeKept = kept_->reading && kept_->generation == beforeGeneration && kept_->scale == scale;
    const std::shared_ptr<const Damage::Reading> was = isBeforeKept ? kept_->reading : Damage::read(before, scale);
    std::shared_ptr<const Damage::Reading> is = Damage::read(after, scale);
    std::vector<QRect> damage = Damage::between(before, *was, after, *is);
    *kept_ = {std::move(is), afterGeneration, scale};
    return damage;
}

}  // namespace render
