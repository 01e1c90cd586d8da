#pragma once

#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's password field: a current password without the reveal button, a new password
// held to twelve characters from the first keystroke with its length counted below, and a
// device PIN that the screen always rejects.
class PelyxSecureFieldExample : public ui::Component<PelyxSecureFieldExample> {
public:
    static constexpr std::string_view id = "pelyx-secure-field";

    // All three fields empty.
    PelyxSecureFieldExample();

    ui::View body(ui::Context& cx) const;

private:
    std::string current_;
    std::string new_;
    std::string pin_;
};
