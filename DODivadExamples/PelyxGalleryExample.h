#pragma once

#include <string_view>

#include "Platform/UI/Component.h"

// The image gallery in its featured layout over nineteen images made in code: six drawings
// ready at once, twelve colour gradients that load after a short delay (one of them slowly)
// and one image that always fails to load.
struct PelyxGalleryExample : ui::Component<PelyxGalleryExample> {
    static constexpr std::string_view id = "pelyx-gallery";

    PelyxGalleryExample();
    ui::View body(ui::Context& cx) const;
};
