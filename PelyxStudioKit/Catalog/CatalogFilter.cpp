#include "PelyxStudioKit/Catalog/CatalogFilter.h"

#include <algorithm>

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/Foundation/Unicode.h"

namespace {

// What trimming a query removes before deciding whether it narrows anything: space separators
// (general category Zs) and the tab, but not line breaks.
bool isBlank(char32_t scalar) { return fnd::isSpaceSeparator(scalar) || scalar == U'\t'; }

std::vector<std::string> wordsSplitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

std::string CatalogFilter::folded(std::string_view text) {
    static const fnd::Locale english("en");
    constexpr auto options = fnd::FoldingOptions::caseInsensitive | fnd::FoldingOptions::diacriticInsensitive |
                             fnd::FoldingOptions::widthInsensitive;
    return fnd::lowercased(fnd::folded(text, options, english), english);
}

std::string CatalogFilter::searchText(const PelyxComponentInfo& info) {
    std::string joined = info.name;
    for (const std::string_view part : {std::string_view(info.id), rawValue(info.category), rawValue(info.kind),
                                        std::string_view(info.summary), std::string_view(info.module)}) {
        joined += ' ';
        joined += part;
    }
    return folded(joined);
}

CatalogFilter::Query CatalogFilter::preparedQuery() const {
    // Only the space character separates words: a tab or any other white space stays inside a
    // word, and since the component text joins its parts with spaces no word spans two parts.
    return Query{wordsSplitAtSpaces(folded(query))};
}

bool CatalogFilter::matches(const ComponentDescriptor& descriptor, bool isFavorite) const {
    return matches(descriptor, isFavorite, preparedQuery());
}

bool CatalogFilter::matches(const ComponentDescriptor& descriptor, bool isFavorite, const Query& prepared) const {
    const PelyxComponentInfo& info = descriptor.info();
    if (category && *category != info.category) return false;
    if (kind && *kind != info.kind) return false;
    if (platform) {
        const auto platforms = info.platforms();
        if (std::find(platforms.begin(), platforms.end(), *platform) == platforms.end()) return false;
    }
    if (favoritesOnly && !isFavorite) return false;
    const std::string& haystack = descriptor.searchText();
    return std::all_of(prepared.words.begin(), prepared.words.end(),
                       [&](const std::string& word) { return haystack.find(word) != std::string::npos; });
}

bool CatalogFilter::isActive() const {
    if (category || kind || platform || favoritesOnly) return true;
    const std::u32string scalars = fnd::scalars(query);
    return std::any_of(scalars.begin(), scalars.end(), [](char32_t scalar) { return !isBlank(scalar); });
}
