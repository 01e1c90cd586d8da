/*
 * Lists a theme's corner radii in one table and hands it to shared helpers that read, write, list
 * and hash them.
 */
#include "DODivadTokens/PelyxRadii.h"

#include "DODivadTokens/internal/NumberFields.h"

namespace {

// The order here is also the order of values(). A new radius needs an entry and a larger array
// size, here and in values(), or the helpers will pass over it.
constexpr std::array<pelyx_tokens::NumberField<PelyxRadii>, 4> radiusFields{{
    {"small", &PelyxRadii::small},
    {"medium", &PelyxRadii::medium},
    {"large", &PelyxRadii::large},
    {"extraLarge", &PelyxRadii::extraLarge},
}};

}  // namespace

std::array<double, 4> PelyxRadii::values() const { return pelyx_tokens::numberValues(*this, radiusFields); }

PelyxRadii PelyxRadii::fromJson(const fnd::JsonDecoder::Node& node) {
    return pelyx_tokens::decodeNumbers(node, radiusFields);
}

fnd::JsonValue PelyxRadii::toJson() const { return pelyx_tokens::encodeNumbers(*this, radiusFields); }

std::size_t std::hash<PelyxRadii>::operator()(const PelyxRadii& radii) const noexcept {
    return pelyx_tokens::hashNumbers(radii, radiusFields);
}
