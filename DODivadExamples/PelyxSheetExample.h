#pragma once

#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's sheet twice: filters in a half-and-full sheet whose choices outlive it, and
// terms of use in a sheet that only its close button dismisses.
class PelyxSheetExample : public ui::Component<PelyxSheetExample> {
public:
    static constexpr std::string_view id = "pelyx-sheet";

    // Both sheets closed, no keyword, only available items.
    PelyxSheetExample();

    ui::View body(ui::Context& cx) const;

private:
    bool showsFilters_;
    bool showsTerms_;
    std::string keyword_;
    bool onlyAvailable_;
};
