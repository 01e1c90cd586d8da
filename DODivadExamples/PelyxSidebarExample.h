#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/Navigation/NavigationSplitView.h"
#include "Platform/UI/View.h"

// The kit's sidebar as a small mail application: mailboxes with unread badges and labels
// with long and accented titles, searchable by title and by keyword, beside a detail column
// that names the chosen mailbox and can hide and show the sidebar.
class PelyxSidebarExample : public ui::Component<PelyxSidebarExample> {
public:
    static constexpr std::string_view id = "pelyx-sidebar";

    // The Inbox selected, the columns as the window sees fit.
    PelyxSidebarExample();

    ui::View body(ui::Context& cx) const;

private:
    std::optional<std::string> selection_;
    ui::NavigationSplitViewVisibility columnVisibility_;
};
