#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DODivadCore/PelyxComponentInfo.h"

// The fixed list of the kit's fifty component records, in catalogue order: five per
// category, categories in their declaration order. Built once on first use and never
// changed; safe to read from any thread.
namespace PelyxComponentCatalog {

// The fifty records; each record's number is its 1-based position.
const std::vector<PelyxComponentInfo>& all();

// The record whose identifier equals `id` exactly (letter case matters), or none.
std::optional<PelyxComponentInfo> info(std::string_view id);

// The records of one category, in list order.
std::vector<PelyxComponentInfo> components(PelyxComponentCategory category);

// The identifier of a component type name: lower case, with a hyphen before an upper-case
// character that follows a lower-case one, or that ends an upper-case run followed by a
// lower-case one ("PelyxOTPField" gives "pelyx-otp-field", "PelyxAI" gives "pelyx-ai").
std::string identifier(std::string_view typeName);

// The platforms the studio's platform filter offers: iOS, iPadOS, macOS.
const std::array<PelyxPlatform, 3>& platforms();

}  // namespace PelyxComponentCatalog
