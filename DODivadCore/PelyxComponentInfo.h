#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DODivadCore/PelyxComponentCategory.h"
#include "DODivadCore/PelyxComponentKind.h"
#include "DODivadCore/PelyxPlatform.h"
#include "Platform/Foundation/JsonDecoder.h"

// The record of one kit component: identifier ("pelyx-split-button"), type name, catalogue
// category, kind of implementation, kit module, one-sentence summary, the platform
// frameworks it needs beyond the UI framework (usually none) and its 1-based number in the
// catalogue. JSON form: an object with exactly these eight keys, all required on reading.
struct PelyxComponentInfo {
    std::string id;
    std::string name;
    PelyxComponentCategory category = PelyxComponentCategory::navigation;
    PelyxComponentKind kind = PelyxComponentKind::nativeWrapper;
    std::string module;
    std::string summary;
    std::vector<std::string> frameworks;
    std::int64_t number = 0;

    // iOS, iPadOS and macOS: every component runs on all three.
    static const std::array<PelyxPlatform, 3>& platforms();
    // The lowest version of each platform, by platform raw text ("macOS" -> "26.0").
    static const std::map<std::string, std::string>& minimumVersions();

    static PelyxComponentInfo fromJson(const fnd::JsonDecoder::Node& node);
    fnd::JsonValue toJson() const;

    friend bool operator==(const PelyxComponentInfo&, const PelyxComponentInfo&) = default;
};

template <>
struct std::hash<PelyxComponentInfo> {
    std::size_t operator()(const PelyxComponentInfo& info) const noexcept;
};
