#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The model picker over five fictitious models from two providers: as a menu with a summary
// and the capabilities of the chosen model, as a list sharing that choice, with nothing
// chosen yet, and over an empty list.
struct PelyxModelPickerExample : ui::Component<PelyxModelPickerExample> {
    static constexpr std::string_view id = "pelyx-model-picker";

    PelyxModelPickerExample();

    ui::View body(ui::Context& cx) const;

private:
    std::optional<std::string> selection_;
    std::optional<std::string> emptySelection_;
};
