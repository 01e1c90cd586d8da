#pragma once

// A button that counts its own clicks in view state and shows the count in its title: tests
// of containers read it to tell whether a screen kept its state while hidden or replaced.

#include <string>

#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"

namespace uitest {

struct CountingButton : ui::Component<CountingButton> {
    std::string name;
    ui::View body(ui::Context& cx) const {
        auto count = cx.state<int>("count", 0);
        return ui::Button(name + " " + std::to_string(count.get()), [count] { count.set(count.get() + 1); });
    }
    bool operator==(const CountingButton&) const = default;
};

}  // namespace uitest
