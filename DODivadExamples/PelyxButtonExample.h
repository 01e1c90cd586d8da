#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's text button in its variants, roles and sizes: a prominent "Save changes" that
// stays loading until "Reset" clears it, buttons that raise or clear the save count, a
// disabled one, and a large button whose custom label shows the count.
class PelyxButtonExample : public ui::Component<PelyxButtonExample> {
public:
    static constexpr std::string_view id = "pelyx-button";

    // Nothing loading, nothing saved.
    PelyxButtonExample();

    ui::View body(ui::Context& cx) const;

private:
    bool isSaving_;
    std::int64_t saveCount_;
};
