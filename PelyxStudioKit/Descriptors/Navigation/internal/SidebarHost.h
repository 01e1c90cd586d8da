#pragma once

// The sidebar's sample mail app: a real kit sidebar of mailboxes whose detail column shows the
// selected mailbox's sample messages. The selection is the host's own state, seeded when a
// host of this identity is first shown; search text and column visibility are the sidebar's.

#include <optional>
#include <string>
#include <vector>

#include "DODivadNavigation/PelyxSidebarSection.h"
#include "Platform/UI/Component.h"

struct SidebarHost : ui::Component<SidebarHost> {
    std::string title;
    std::vector<PelyxSidebarSection<std::string>> sections;
    bool isSearchable = true;
    // Passed only when searchable and not empty; else the sidebar's own prompt shows.
    std::string prompt;
    std::optional<std::string> initialSelection;

    ui::View body(ui::Context& cx) const;

    bool operator==(const SidebarHost&) const = default;
};

// The title of the first item with that id, over the sections in order; none without a
// selection or when no item has it.
std::optional<std::string> mailboxTitle(const std::vector<PelyxSidebarSection<std::string>>& sections,
                                        const std::optional<std::string>& selection);
