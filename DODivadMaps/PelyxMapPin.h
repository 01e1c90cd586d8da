#pragma once

#include <optional>
#include <string>

#include "DODivadMaps/PelyxMapPinContent.h"
#include "DODivadTokens/PelyxColorToken.h"
#include "Platform/UI/Component.h"

// The kit's map marker: a tinted teardrop bubble carrying a symbol or a short text (at most
// four characters), or a tinted capsule carrying a cluster count (the cap and "+" above it),
// in the readable label colour on the tint. A selected pin is laid out 1.3 times larger and
// shows its title in a small opaque capsule hanging 6 points below it. Its side is 32 points
// scaled like the caption text. It draws only itself: placing it on a map is the host's.
//
//   PelyxMapPin(PelyxMapPinContent::symbol("cup.and.saucer.fill"), "Atelier Nord", PelyxColorToken::primary, true)
//   PelyxMapPin::cluster(132, 99, "Old harbour")
//
// One accessibility element (PelyxMapPinFormatting::accessibilityLabel), selected when it is.
class PelyxMapPin : public ui::Component<PelyxMapPin> {
public:
    explicit PelyxMapPin(PelyxMapPinContent content, std::optional<std::string> title = std::nullopt,
                         PelyxColorToken tint = PelyxColorToken::primary, bool isSelected = false);
    // A cluster pin, tinted secondary unless told.
    static PelyxMapPin cluster(int count, int cap = 99, std::optional<std::string> title = std::nullopt,
                               PelyxColorToken tint = PelyxColorToken::secondary, bool isSelected = false);

    const PelyxMapPinContent& content() const { return content_; }
    bool isSelected() const { return isSelected_; }

    ui::View body(ui::Context& cx) const;

private:
    PelyxMapPinContent content_;
    std::optional<std::string> title_;
    PelyxColorToken tint_;
    bool isSelected_;
};
