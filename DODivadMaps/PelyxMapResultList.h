#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DODivadMaps/PelyxMapResult.h"
#include "Platform/UI/Component.h"

// Map search results as a scrolling list of tappable rows: an icon tile, the title with an
// optional subtitle (two lines each, unlimited at accessibility text sizes), an optional
// detail such as a distance, and a checkmark on the selected row, whose tile is filled and
// whose background is tinted. Thin separators start under the text; the last row has none.
// Without results it shows a search glyph and "No results". The list keeps no state: a tap
// calls `onSelect` with the row's result (again for the selected one), and the caller moves
// the selection.
//
//   PelyxMapResultList(places, selected, [&](const PelyxMapResult& r) { selected = r.id; })
class PelyxMapResultList : public ui::Component<PelyxMapResultList> {
public:
    PelyxMapResultList(std::vector<PelyxMapResult> results, std::optional<std::string> selection,
                       std::function<void(const PelyxMapResult&)> onSelect);

    ui::View body(ui::Context& cx) const;

private:
    std::vector<PelyxMapResult> results_;
    std::optional<std::string> selection_;
    std::function<void(const PelyxMapResult&)> onSelect_;
};
