#pragma once

// The sample drink menu the search field previews filter as the user types.

#include <cstddef>
#include <string>
#include <vector>

#include "Platform/UI/Component.h"

struct SampleDrink {
    const char* name;  // shown as it is, never translated
    const char* symbol;
    double price;
    const char* description;  // a studio text key
};

// Café crème, Thé vert, Chocolat chaud and Citronnade, in menu order.
const std::vector<SampleDrink>& sampleDrinks();

// The rows of the menu whose name holds `query` once both are trimmed of spaces (not line
// breaks) and folded (case, accents and width ignored); every row for a blank query.
// Descriptions are not searched.
std::vector<std::size_t> matchingDrinks(const std::string& query);

// "On the menu" over a card of the matching rows (symbol tile, name, description, price with
// two decimals in the user's locale), or "No drink matches" alone.
struct DrinkResults : ui::Component<DrinkResults> {
    std::string query;

    ui::View body(ui::Context& cx) const;
    bool operator==(const DrinkResults&) const = default;
};
