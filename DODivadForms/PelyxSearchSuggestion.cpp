/*
 * Builds search suggestions and filters a list of them against a query. Query and titles pass
 * through the same folding before they are compared, and matches keep the order of the input list.
 */
#include "DODivadForms/PelyxSearchSuggestion.h"

#include "Platform/Foundation/TextFolding.h"
#include "Platform/Foundation/Unicode.h"

namespace {

// Ignores case, accents, character width and surrounding whitespace, so " CAFE" finds "Café au
// lait".
std::string foldedForMatching(const std::string& text) {
    return fnd::folded(fnd::trimmingWhitespaceAndNewlines(text), fnd::FoldingOptions::caseInsensitive |
                                                                     fnd::FoldingOptions::diacriticInsensitive |
                                                                     fnd::FoldingOptions::widthInsensitive);
}

}  // namespace

// The title is copied, not moved, because the id and the completion fall back to it.
PelyxSearchSuggestion::PelyxSearchSuggestion(std::string title, std::optional<std::string> systemImage,
                                             std::optional<std::string> id, std::optional<std::string> completion)
    : id(id.value_or(title)),
      title(title),
      systemImage(std::move(systemImage)),
      completion(completion.value_or(title)) {}

std::vector<PelyxSearchSuggestion> PelyxSearchSuggestion::matching(
    const std::string& query, const std::vector<PelyxSearchSuggestion>& suggestions, int limit) {
    std::vector<PelyxSearchSuggestion> result;
    if (limit <= 0) return result;
    const std::string needle = foldedForMatching(query);
    for (const PelyxSearchSuggestion& suggestion : suggestions) {
        if (static_cast<int>(result.size()) >= limit) break;
        // A blank query folds to an empty needle and matches everything, giving the first `limit`
        // suggestions; otherwise the needle may sit anywhere in the title.
        if (needle.empty() || foldedForMatching(suggestion.title).find(needle) != std::string::npos)
            result.push_back(suggestion);
    }
    return result;
}
