#pragma once

#include <optional>

#include "Platform/UI/Component.h"

// Related glass elements in one platform glass container, so neighbouring shapes closer
// than `spacing` points (absent: the platform's default) blend and morph together. Under the
// effective Reduce Transparency the content stands alone, with no container: each member
// then draws its own opaque form.
//
//   PelyxGroup(8, ui::HStack({likeButton, saveButton}))
struct PelyxGroup : ui::Component<PelyxGroup> {
    std::optional<double> spacing;
    ui::View content;

    PelyxGroup(std::optional<double> spacing, ui::View content);

    ui::View body(ui::Context& cx) const;
};
