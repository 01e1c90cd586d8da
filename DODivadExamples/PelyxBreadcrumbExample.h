#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's breadcrumb along a six-level path with accented letters, a dash and an emoji:
// the same levels in a breadcrumb of up to four crumbs and in one of two, where choosing a
// crumb goes back to that level; a breadcrumb of the root alone; the level reached; and a
// button that goes one level deeper.
class PelyxBreadcrumbExample : public ui::Component<PelyxBreadcrumbExample> {
public:
    static constexpr std::string_view id = "pelyx-breadcrumb";

    // All six levels shown.
    PelyxBreadcrumbExample();

    ui::View body(ui::Context& cx) const;

private:
    std::int64_t depth_;
};
