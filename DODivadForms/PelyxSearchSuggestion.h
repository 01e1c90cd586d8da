#pragma once

#include <optional>
#include <string>
#include <vector>

// One suggestion offered under a search field: the title shown (verbatim), an optional
// symbol before it, and the completion put into the field when it is chosen. Two
// suggestions are equal when all four fields are.
struct PelyxSearchSuggestion {
    // An absent id or completion becomes the title.
    PelyxSearchSuggestion(std::string title, std::optional<std::string> systemImage = std::nullopt,
                          std::optional<std::string> id = std::nullopt,
                          std::optional<std::string> completion = std::nullopt);

    std::string id;
    std::string title;
    std::optional<std::string> systemImage;
    std::string completion;

    // The first `limit` suggestions whose title contains `query`, both trimmed and folded
    // (case, diacritics and width ignored, locale-independent), in their order. An empty or
    // blank query keeps every suggestion; a limit of 0 or less gives none. Only titles are
    // compared. Callers narrow with it; the searchable modifier offers what it is given.
    static std::vector<PelyxSearchSuggestion> matching(const std::string& query,
                                                       const std::vector<PelyxSearchSuggestion>& suggestions,
                                                       int limit);

    friend bool operator==(const PelyxSearchSuggestion&, const PelyxSearchSuggestion&) = default;
};
