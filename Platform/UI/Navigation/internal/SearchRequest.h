#pragma once

// A search field a screen asks its navigation bar for (`.searchable(...)`, Searchable.h): the
// text it edits, its prompt, its placement, suggestions, scopes and what Return runs. The bar
// draws it with `searchBarField`.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Binding.h"
#include "Platform/UI/View.h"

namespace ui::navigation {

struct SearchRequest {
    Binding<std::string> text;
    std::optional<Binding<bool>> isPresented;
    std::string prompt;
    bool isInSidebar = false;  // placed at the top of a sidebar column instead of in the bar
    View suggestions;          // rows offered under the field while it is being edited
    // Scopes: titles in order, the chosen index, and how to choose one.
    std::vector<std::string> scopeTitles;
    std::function<std::optional<std::size_t>()> selectedScope;
    std::function<void(std::size_t)> selectScope;
    // Run in order on each press of Return in the field.
    std::vector<std::function<void()>> submitActions;
};

View searchBarField(const SearchRequest& request);

}  // namespace ui::navigation
