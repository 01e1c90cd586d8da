#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's navigation bar over a small notes list: a large title, a subtitle that counts
// the notes, Sort on the leading side and New note, Shuffle and Delete all on the trailing
// side (overflowing by priority when the bar is short of room), an empty state, and a note's
// detail pushed onto the bar's stack with an inline bar whose Flag action toggles one flag
// shared by every note.
class PelyxNavigationBarExample : public ui::Component<PelyxNavigationBarExample> {
public:
    static constexpr std::string_view id = "pelyx-navigation-bar";

    // Three notes, not flagged.
    PelyxNavigationBarExample();

    ui::View body(ui::Context& cx) const;

private:
    std::vector<std::string> notes_;
    bool isFlagged_;
};
