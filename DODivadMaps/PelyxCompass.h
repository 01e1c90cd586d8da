#pragma once

#include <functional>
#include <optional>

#include "DODivadCore/PelyxControlSize.h"
#include "Platform/UI/Component.h"

// A round glass button showing a map's heading: a small compass rose (cardinal marks, a
// two-coloured needle and a centre dot) turned so its needle points to the map's north.
// Pressing it asks the host to turn the map back to north. Without a heading (none, or not
// finite) it shows an unavailable rose (faint marks, an outlined needle, no dot) and cannot
// be pressed. The rose turns the short way to each new heading, springing with the theme's
// fast motion, or at once under Reduce Motion.
//
//   PelyxCompass(engine->heading(), PelyxControlSize::large, [engine] { engine->resetNorth(); })
//
// Read as "Reset to North" with the value "Heading N degrees" (or "Heading unavailable").
class PelyxCompass : public ui::Component<PelyxCompass> {
public:
    PelyxCompass(std::optional<double> heading, std::function<void()> onResetNorth);
    PelyxCompass(std::optional<double> heading, PelyxControlSize size, std::function<void()> onResetNorth);

    // The heading shown; none when unavailable.
    const std::optional<double>& heading() const { return heading_; }
    PelyxControlSize size() const { return size_; }

    ui::View body(ui::Context& cx) const;

private:
    std::optional<double> heading_;
    PelyxControlSize size_;
    std::function<void()> onResetNorth_;
};
