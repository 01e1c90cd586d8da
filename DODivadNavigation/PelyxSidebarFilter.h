#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DODivadNavigation/PelyxSidebarSection.h"
#include "Platform/Foundation/Locale.h"

// The sidebar's search rule. Texts compare folded: trimmed, then without case, diacritic and
// width differences ("É" finds "e", "Ａ" finds "A"). A query is split into words at white
// space; an item matches when every word is found in its title or in one of its keywords
// (different words may be found in different places). A section whose title contains the
// whole query stays with all its items; any other section keeps its matching items and is
// dropped when none is left. An empty or blank query changes nothing.
namespace PelyxSidebarFilter {

// The text trimmed of white space and newlines and folded for searching (in `locale`, or
// without locale).
std::string normalized(std::string_view text, const std::optional<fnd::Locale>& locale = std::nullopt);

// The words of an already normalised query.
std::vector<std::string> words(std::string_view normalizedQuery);

// Whether a title and keywords contain every word (no words: true).
bool containsAll(const std::string& title, const std::vector<std::string>& keywords,
                 const std::vector<std::string>& words, const std::optional<fnd::Locale>& locale);

template <class ID>
bool matches(const PelyxSidebarItem<ID>& item, std::string_view query,
             const std::optional<fnd::Locale>& locale = std::nullopt) {
    return containsAll(item.title, item.keywords, words(normalized(query, locale)), locale);
}

template <class ID>
std::vector<PelyxSidebarSection<ID>> filter(const std::vector<PelyxSidebarSection<ID>>& sections,
                                            std::string_view query,
                                            const std::optional<fnd::Locale>& locale = std::nullopt) {
    const std::string whole = normalized(query, locale);
    if (whole.empty()) return sections;
    const std::vector<std::string> queryWords = words(whole);
    std::vector<PelyxSidebarSection<ID>> kept;
    for (const PelyxSidebarSection<ID>& section : sections) {
        if (section.title && normalized(*section.title, locale).find(whole) != std::string::npos) {
            kept.push_back(section);
            continue;
        }
        PelyxSidebarSection<ID> matching(section.id(), section.title, {});
        for (const PelyxSidebarItem<ID>& item : section.items)
            if (containsAll(item.title, item.keywords, queryWords, locale)) matching.items.push_back(item);
        if (!matching.items.empty()) kept.push_back(std::move(matching));
    }
    return kept;
}

}  // namespace PelyxSidebarFilter
