#pragma once

#include <set>
#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's button group holding icon buttons: a row of text-style toggles (bold, italic,
// underline) that light up while on, and a fixed column of zoom buttons.
class PelyxButtonGroupExample : public ui::Component<PelyxButtonGroupExample> {
public:
    static constexpr std::string_view id = "pelyx-button-group";

    // No style switched on.
    PelyxButtonGroupExample();

    ui::View body(ui::Context& cx) const;

private:
    std::set<std::string> styles_;
};
