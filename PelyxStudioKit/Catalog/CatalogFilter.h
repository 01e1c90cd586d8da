#pragma once

// The catalogue's search and narrowing state: a free-text query plus optional constraints on
// category, kind and platform, and a switch that keeps only favourites. The text search ignores
// case, diacritics and character width, splits the query at spaces and requires every word
// somewhere in the component's name, id, category, kind, summary or module. A plain value; the
// studio model keeps one per window.

#include <optional>
#include <string>
#include <vector>

#include "DODivadCore/PelyxComponentInfo.h"

class ComponentDescriptor;

struct CatalogFilter {
    std::string query;
    std::optional<PelyxComponentCategory> category;
    std::optional<PelyxComponentKind> kind;
    std::optional<PelyxPlatform> platform;
    bool favoritesOnly = false;

    // The query folded and split into its words, ready to test many components.
    struct Query {
        std::vector<std::string> words;
    };

    // Whether the component passes every test: category, kind, platform, favourites, then
    // every query word as a substring of the folded component text.
    bool matches(const ComponentDescriptor& descriptor, bool isFavorite) const;
    bool matches(const ComponentDescriptor& descriptor, bool isFavorite, const Query& prepared) const;
    Query preparedQuery() const;

    // Whether the filter narrows anything: a constraint is set, favouritesOnly is on, or the
    // query holds a character other than space separators and tabs (line breaks count).
    bool isActive() const;

    // Folds case, diacritics and width as English text does, then lower-cases: the form both the
    // query and the component text are compared in.
    static std::string folded(std::string_view text);
    // The component text the query words are searched in, already folded: name, id, category,
    // kind, summary and module joined by single spaces.
    static std::string searchText(const PelyxComponentInfo& info);

    friend bool operator==(const CatalogFilter&, const CatalogFilter&) = default;
};
