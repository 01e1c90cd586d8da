#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's picker in a form: plans drawn with their symbols, currency codes, reminder hours
// written as times, priorities laid out in place, and a region fixed by policy.
class PelyxPickerExample : public ui::Component<PelyxPickerExample> {
public:
    static constexpr std::string_view id = "pelyx-picker";

    // A plan offered by the sample shop: its name (shown as it is) and its symbol.
    struct Plan {
        std::string name;
        std::string symbol;

        friend bool operator==(const Plan&, const Plan&) = default;
    };

    // The Starter plan, Canadian dollars, reminders at 9:00 and normal priority.
    PelyxPickerExample();

    ui::View body(ui::Context& cx) const;

private:
    Plan plan_;
    std::string currency_;
    std::int64_t hour_;
    std::string priority_;
};
