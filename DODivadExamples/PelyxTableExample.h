#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "DODivadData/PelyxTableModel.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's table at work: five metro stations sorted by any column, several selected at
// once, and the table without rows.
class PelyxTableExample : public ui::Component<PelyxTableExample> {
public:
    static constexpr std::string_view id = "pelyx-table";

    // Sorted by daily riders, busiest first, with one station selected.
    PelyxTableExample();

    ui::View body(ui::Context& cx) const;

private:
    struct Station {
        std::string id;
        std::string name;
        std::string line;
        long long dailyRiders;
        int opened;
    };

    std::vector<Station> stations_;
    std::vector<PelyxTableColumn<Station>> columns_;
    std::optional<PelyxTableSort> sort_;
    std::set<std::string> selection_;
    bool showsEmpty_;
};
