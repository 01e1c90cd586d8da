#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's floating action button over a list of notes: it appends a numbered note, and a
// switch at the top of the list shows or hides its title.
class PelyxFloatingButtonExample : public ui::Component<PelyxFloatingButtonExample> {
public:
    static constexpr std::string_view id = "pelyx-floating-button";

    // Three notes and an extended button.
    PelyxFloatingButtonExample();

    ui::View body(ui::Context& cx) const;

private:
    std::vector<std::string> notes_;
    bool isExtended_;
};
