/*
 * Converts component records to and from JSON, hashes them and supplies the platform facts that
 * all records share. Reading and writing spell out the same eight keys separately, so a key
 * changed in one must change in the other, and a new field also belongs in the hash.
 */
#include "DODivadCore/PelyxComponentInfo.h"

#include "DODivadCore/PelyxHashing.h"
#include "DODivadCore/PelyxJsonCoding.h"

const std::array<PelyxPlatform, 3>& PelyxComponentInfo::platforms() {
    static constexpr std::array<PelyxPlatform, 3> all{PelyxPlatform::iOS, PelyxPlatform::iPadOS, PelyxPlatform::macOS};
    return all;
}

const std::map<std::string, std::string>& PelyxComponentInfo::minimumVersions() {
    // Built on the first call and shared afterwards; the keys must match the platforms' raw texts
    // for lookups to succeed.
    static const std::map<std::string, std::string> versions{{"iOS", "26.0"}, {"iPadOS", "26.0"}, {"macOS", "26.0"}};
    return versions;
}

PelyxComponentInfo PelyxComponentInfo::fromJson(const fnd::JsonDecoder::Node& node) {
    PelyxComponentInfo info;
    info.id = node.string("id");
    info.name = node.string("name");
    info.category = pelyxDecodeRawEnum<PelyxComponentCategory>(node.member("category"));
    info.kind = pelyxDecodeRawEnum<PelyxComponentKind>(node.member("kind"));
    info.module = node.string("module");
    info.summary = node.string("summary");
    info.frameworks = node.strings("frameworks");
    info.number = node.integer("number");
    return info;
}

fnd::JsonValue PelyxComponentInfo::toJson() const {
    // The range constructor converts each framework name into a JSON value, keeping the list
    // order.
    fnd::JsonArray frameworkList(frameworks.begin(), frameworks.end());
    return fnd::JsonObject{
        {"id", id},         {"name", name},       {"category", rawValue(category)},         {"kind", rawValue(kind)},
        {"module", module}, {"summary", summary}, {"frameworks", std::move(frameworkList)}, {"number", number},
    };
}

std::size_t std::hash<PelyxComponentInfo>::operator()(const PelyxComponentInfo& info) const noexcept {
    std::size_t seed = std::hash<std::string>{}(info.id);
    pelyxHashCombine(seed, info.name);
    pelyxHashCombine(seed, info.category);
    pelyxHashCombine(seed, info.kind);
    pelyxHashCombine(seed, info.module);
    pelyxHashCombine(seed, info.summary);
    // Names are mixed in one at a time, in order; an empty list adds nothing. Equal records pass
    // through the same steps and so hash alike, as unordered containers require.
    for (const auto& framework : info.frameworks) pelyxHashCombine(seed, framework);
    pelyxHashCombine(seed, info.number);
    return seed;
}
