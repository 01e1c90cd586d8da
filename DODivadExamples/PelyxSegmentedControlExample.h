#pragma once

#include <string>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's segmented control: a view mode named in the line below it, periods, long scopes
// that turn into a menu when the window is too narrow for them, seven weekdays that always
// make a menu, and a locked choice.
class PelyxSegmentedControlExample : public ui::Component<PelyxSegmentedControlExample> {
public:
    static constexpr std::string_view id = "pelyx-segmented-control";

    // How the sample items are shown; raw values "list", "grid" and "map".
    enum class Mode { list, grid, map };

    // The list mode, the week, everything that happened, and Monday.
    PelyxSegmentedControlExample();

    ui::View body(ui::Context& cx) const;

private:
    Mode mode_;
    std::string period_;
    std::string long_;
    std::string weekday_;
};

template <>
struct PelyxRawEnumTraits<PelyxSegmentedControlExample::Mode> {
    static constexpr std::array<std::string_view, 3> rawValues{"list", "grid", "map"};
};
