#pragma once

#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's one-time-code field checking codes against the demo code 739152, typed or pasted
// (a simulated paste of "739 152"), beside a four-digit PIN that completes silently and a
// disabled field holding two digits.
class PelyxOTPFieldExample : public ui::Component<PelyxOTPFieldExample> {
public:
    static constexpr std::string_view id = "pelyx-otp-field";

    // Both codes empty, the status asking for the demo code, no error.
    PelyxOTPFieldExample();

    ui::View body(ui::Context& cx) const;

private:
    std::string code_;
    std::string shortCode_;
    std::string status_;
    bool rejected_;
};
