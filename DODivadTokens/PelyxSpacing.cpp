/*
 * Spacing values are read, written, listed, hashed and scaled through one constant table that
 * pairs each JSON name with its member. The shared number-field templates walk that table, while
 * value() indexes it directly by step. Its order must therefore match both the step enum and the
 * order values() promises.
 */
#include "DODivadTokens/PelyxSpacing.h"

#include <cmath>

#include "DODivadTokens/internal/NumberFields.h"

namespace {

// In step order: the index of a field is its PelyxSpacingStep.
constexpr std::array<pelyx_tokens::NumberField<PelyxSpacing>, 7> spacingFields{{
    {"xxs", &PelyxSpacing::xxs},
    {"xs", &PelyxSpacing::xs},
    {"sm", &PelyxSpacing::sm},
    {"md", &PelyxSpacing::md},
    {"lg", &PelyxSpacing::lg},
    {"xl", &PelyxSpacing::xl},
    {"xxl", &PelyxSpacing::xxl},
}};

}  // namespace

double PelyxSpacing::value(PelyxSpacingStep step) const {
    // The cast index is not range-checked, so `step` must be one of the seven enumerators.
    return this->*(spacingFields[static_cast<std::size_t>(step)].second);
}

std::array<double, 7> PelyxSpacing::values() const { return pelyx_tokens::numberValues(*this, spacingFields); }

PelyxSpacing PelyxSpacing::scaled(double factor) const {
    PelyxSpacing result = *this;
    // With a factor of 0.8, md goes from 16 to 12.8 and is stored as 13.
    for (const auto& field : spacingFields)
        result.*(field.second) = std::round(this->*(field.second) * factor);  // halves away from zero
    return result;
}

PelyxSpacing PelyxSpacing::fromJson(const fnd::JsonDecoder::Node& node) {
    return pelyx_tokens::decodeNumbers(node, spacingFields);
}

fnd::JsonValue PelyxSpacing::toJson() const { return pelyx_tokens::encodeNumbers(*this, spacingFields); }

std::size_t std::hash<PelyxSpacing>::operator()(const PelyxSpacing& spacing) const noexcept {
    return pelyx_tokens::hashNumbers(spacing, spacingFields);
}
