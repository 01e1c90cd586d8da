#pragma once

#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's validated text field: a required name that moves on to the e-mail field with
// Return, an e-mail address checked after editing and focusable from a button, a user name
// already in use, and a read-only account field.
class PelyxTextFieldExample : public ui::Component<PelyxTextFieldExample> {
public:
    static constexpr std::string_view id = "pelyx-text-field";

    // Name and e-mail empty, the user name "taken", the account "Read-only value", nothing focused.
    PelyxTextFieldExample();

    ui::View body(ui::Context& cx) const;

private:
    std::string name_;
    std::string email_;
    std::string handle_;
    std::string locked_;
    bool emailFocused_;
};
