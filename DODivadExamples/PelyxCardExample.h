#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's card in its forms: a titled card, one with a header and a footer, one with a
// media area, and a floating card that opens a list and counts how often it was opened.
class PelyxCardExample : public ui::Component<PelyxCardExample> {
public:
    static constexpr std::string_view id = "pelyx-card";

    // Never opened.
    PelyxCardExample();

    ui::View body(ui::Context& cx) const;

private:
    std::int64_t openCount_;
};
