/*
 * Wraps a copy of the inspector values in a type that can be compared and hashed, then erases that
 * type. Equality compares the values themselves, while the hash folds in the id and payload of
 * each field.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"

#include <functional>

namespace preview_identity {
namespace {

struct ValuesIdentity {
    InspectorValues values;
    friend bool operator==(const ValuesIdentity&, const ValuesIdentity&) = default;
};

// The result depends on the order of the calls, so equal values must list their fields in the same
// order to hash alike.
std::size_t combined(std::size_t seed, std::size_t hash) {
    return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// The kind is left out of the hash: a choice and a text with the same string collide, which does
// not make them equal.
std::size_t payloadHash(const InspectorValue& value) {
    switch (value.kind()) {
        case InspectorValue::Case::bool_: return std::hash<bool>{}(*value.boolValue());
        case InspectorValue::Case::choice: return std::hash<std::string>{}(*value.choiceValue());
        case InspectorValue::Case::number: return std::hash<double>{}(*value.numberValue());
        case InspectorValue::Case::text: return std::hash<std::string>{}(*value.textValue());
        case InspectorValue::Case::color: return std::hash<PelyxRGBA>{}(*value.colorValue());
        case InspectorValue::Case::size: return std::hash<int>{}(static_cast<int>(*value.sizeValue()));
    }
    return 0;
}

}  // namespace
}  // namespace preview_identity

// A specialisation has to be declared before its first use, so this stands above previewIdentity.
template <>
struct std::hash<preview_identity::ValuesIdentity> {
    std::size_t operator()(const preview_identity::ValuesIdentity& identity) const noexcept {
        using namespace preview_identity;
        std::size_t seed = 0;
        for (const auto& [fieldID, value] : identity.values.storage())
            seed = combined(combined(seed, std::hash<std::string>{}(fieldID)), payloadHash(value));
        return seed;
    }
};

ui::AnyHashable previewIdentity(const InspectorValues& values) {
    return ui::AnyHashable(preview_identity::ValuesIdentity{values});
}
