#pragma once

#include <set>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's data grid at work: 30,000 samples made on demand, laid out in adaptive tracks or
// three fixed columns, any number of them selected.
class PelyxDataGridExample : public ui::Component<PelyxDataGridExample> {
public:
    static constexpr std::string_view id = "pelyx-data-grid";

    // Adaptive tracks, with the third sample selected.
    PelyxDataGridExample();

    ui::View body(ui::Context& cx) const;

private:
    std::set<int> selection_;
    bool fixedColumns_;
};
