/*
 * Folds texts and tests them against the words of a query. Titles, keywords and queries must pass
 * through the same normalized() with the same locale, because the comparison after that is a plain
 * substring search on bytes.
 */
#include "DODivadNavigation/PelyxSidebarFilter.h"

#include "Platform/Foundation/TextFolding.h"
#include "Platform/Foundation/Unicode.h"

namespace PelyxSidebarFilter {

std::string normalized(std::string_view text, const std::optional<fnd::Locale>& locale) {
    using fnd::FoldingOptions;
    return fnd::folded(
        fnd::trimmingWhitespaceAndNewlines(text),
        FoldingOptions::caseInsensitive | FoldingOptions::diacriticInsensitive | FoldingOptions::widthInsensitive,
        locale);
}

std::vector<std::string> words(std::string_view normalizedQuery) {
    std::vector<std::string> result;
    std::u32string current;
    for (char32_t scalar : fnd::scalars(normalizedQuery)) {
        if (!fnd::isWhitespaceOrNewline(scalar)) {
            current += scalar;
            continue;
        }
        // Skipping empty runs matters: two spaces in a row would otherwise add an empty word,
        // which is found in every field.
        if (!current.empty()) result.push_back(fnd::encodeUtf8(current));
        current.clear();
    }
    if (!current.empty()) result.push_back(fnd::encodeUtf8(current));
    return result;
}

// The words must already be normalized; only the title and keywords are folded here. The query "in
// mail" matches the title "Inbox" with the keyword "mail", each word found in a different field.
bool containsAll(const std::string& title, const std::vector<std::string>& keywords,
                 const std::vector<std::string>& words, const std::optional<fnd::Locale>& locale) {
    if (words.empty()) return true;
    std::vector<std::string> fields;
    fields.reserve(keywords.size() + 1);
    fields.push_back(normalized(title, locale));
    for (const std::string& keyword : keywords) fields.push_back(normalized(keyword, locale));
    for (const std::string& word : words) {
        bool isFound = false;
        for (const std::string& field : fields)
            if (field.find(word) != std::string::npos) {
                isFound = true;
                break;
            }
        if (!isFound) return false;
    }
    return true;
}

}  // namespace PelyxSidebarFilter
