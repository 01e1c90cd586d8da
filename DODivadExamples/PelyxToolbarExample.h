#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's toolbar over a document whose actions write to an on-screen log: a trailing
// group of five actions with room for three (keyboard shortcuts, priorities, a pin that
// toggles, an archive enabled only once something was logged, a destructive delete), a
// secondary group of export actions and a bottom group of formatting actions.
class PelyxToolbarExample : public ui::Component<PelyxToolbarExample> {
public:
    static constexpr std::string_view id = "pelyx-toolbar";

    // A log that says nothing happened yet, not pinned.
    PelyxToolbarExample();

    ui::View body(ui::Context& cx) const;

private:
    std::vector<std::string> log_;
    bool isPinned_;
};
