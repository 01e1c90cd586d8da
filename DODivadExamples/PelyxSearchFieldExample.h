#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's two ways to search one list of eight drinks: an inline field that filters its
// section as the user types, and the window's search field with suggestions, whose query waits
// for a pause in typing (0.25 s) before a simulated search (0.15 s) answers it.
class PelyxSearchFieldExample : public ui::Component<PelyxSearchFieldExample> {
public:
    static constexpr std::string_view id = "pelyx-search-field";

    // Both queries empty, every drink among the results, no search under way.
    PelyxSearchFieldExample();

    ui::View body(ui::Context& cx) const;

private:
    std::string query_;
    std::string inlineQuery_;
    std::vector<std::string> results_;
};
