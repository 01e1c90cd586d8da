#pragma once

#include <optional>
#include <string>

#include "DODivadForms/PelyxToggleAppearance.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The options of PelyxToggle (designated initialisers at the call site).
struct PelyxToggleOptions {
    std::optional<ui::Text> description;
    std::optional<std::string> systemImage;
    PelyxToggleAppearance appearance = PelyxToggleAppearance::automatic;
};

// The platform toggle with a richer label: a title, an optional description under it, and
// an optional symbol in a small tinted tile that lights up (primary) while the toggle is on.
//
//   PelyxToggle(ui::Text::localized("Alerts"), alerts, {.description = ui::Text("Sounds and banners"),
//                                                    .systemImage = "bell", .appearance = PelyxToggleAppearance::switch_})
//
// The tile is 32 points square at the default text size and grows with it. A symbol name
// outside the kit's symbol table draws nothing (the tile stays, empty) and never fails.
class PelyxToggle : public ui::Component<PelyxToggle> {
public:
    using Options = PelyxToggleOptions;

    PelyxToggle(ui::Text title, ui::Binding<bool> isOn, Options options = {});

    ui::View body(ui::Context& cx) const;

private:
    ui::Text title_;
    ui::Binding<bool> isOn_;
    Options options_;
};
