/*
 * Turns a flat list of models into sorted provider groups, and answers the lookups, picks and
 * subtitles that go with them. Grouping first drops repeated ids, then collects models by
 * provider, then sorts inside the groups and finally the groups themselves. Both sorts share one
 * name comparison, so providers and models follow the same order.
 */
#include "DODivadAI/PelyxModelCatalog.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "Platform/Foundation/Collation.h"
#include "Platform/Foundation/ListFormat.h"
#include "Platform/Foundation/Unicode.h"

namespace {

constexpr std::string_view separator = " \u00B7 ";

// Ascending by the file browser's order, the plain order of the texts when it calls two
// different texts the same.
bool namedBefore(const std::string& a, const std::string& b) {
    // The collation can call two different texts equal; without the plain comparison below,
    // std::ranges::sort, which is not stable, could leave them in either order.
    if (const int order = fnd::localizedStandardCompare(a, b); order != 0) return order < 0;
    return a < b;
}

bool modelBefore(const PelyxModelInfo& a, const PelyxModelInfo& b) {
    const bool aSelectable = a.availability.isSelectable();
    if (aSelectable != b.availability.isSelectable()) return aSelectable;
    if (a.name != b.name) return namedBefore(a.name, b.name);
    // Ids are unique once grouped() has dropped duplicates, so two models in a group never tie.
    return a.id < b.id;
}

}  // namespace

std::vector<PelyxModelGroup> PelyxModelCatalog::grouped(std::span<const PelyxModelInfo> models) {
    std::unordered_set<std::string> seen;
    std::map<std::string, std::vector<PelyxModelInfo>> byProvider;
    for (const PelyxModelInfo& model : models) {
        // The id is checked before the provider is looked at, so a repeat under another provider
        // is dropped too and cannot create an empty group.
        if (seen.insert(model.id).second) byProvider[model.provider].push_back(model);
    }
    std::vector<PelyxModelGroup> groups;
    groups.reserve(byProvider.size());
    for (auto& [provider, members] : byProvider) {
        std::ranges::sort(members, modelBefore);
        // The map's key is const and gets copied, while the members are moved out, as the map is
        // not read again.
        groups.push_back({provider, std::move(members)});
    }
    // The map iterates in plain text order, which puts "Zeta" before "alpha", so the groups need
    // their own sort.
    std::ranges::sort(
        groups, [](const PelyxModelGroup& a, const PelyxModelGroup& b) { return namedBefore(a.provider, b.provider); });
    return groups;
}

std::optional<PelyxModelInfo> PelyxModelCatalog::model(const std::optional<std::string>& id,
                                                       std::span<const PelyxModelInfo> models) {
    if (!id) return std::nullopt;
    const auto found = std::ranges::find(models, *id, &PelyxModelInfo::id);
    if (found == models.end()) return std::nullopt;
    return *found;
}

std::optional<std::string> PelyxModelCatalog::selectionAfterPicking(const PelyxModelInfo& picked,
                                                                    const std::optional<std::string>& current) {
    return picked.availability.isSelectable() ? std::optional(picked.id) : current;
}

std::string PelyxModelCatalog::subtitle(const PelyxModelInfo& model) {
    std::string text = PelyxL10n::string(model.availability.labelKey());
    if (!model.availability.isSelectable()) {
        // A reason of only white space trims to nothing and leaves the availability word without a
        // separator.
        const std::string reason = fnd::trimmingWhitespaceAndNewlines(model.availability.reason());
        if (!reason.empty()) text.append(separator).append(reason);
        return text;
    }
    std::vector<std::string> names;
    for (const auto& row : model.capabilities.descriptors()) names.push_back(row.label());
    // A set with no named capability, such as raw value 64, adds nothing after the availability
    // word.
    if (!names.empty()) {
        const auto list = fnd::ListFormat()
                              .type(fnd::ListFormat::Type::and_)
                              .width(fnd::ListFormat::Width::narrow)
                              .locale(fnd::Locale::current());
        text.append(separator).append(list.format(names));
    }
    return text;
}
