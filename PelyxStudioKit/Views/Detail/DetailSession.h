#pragma once

// What a component's detail screen keeps while it is open: the inspector's values and the
// preset they came from (see InspectorSession), and the tab shown, as one observable made when
// the screen first appears. Each part of the screen reads what it shows, so a tab switch
// evaluates the tab again and not the preview, and an edit the preview, the code and the row
// of the field edited. Main actor only.

#include <utility>

#include "PelyxStudioKit/Inspector/InspectorSession.h"
#include "PelyxStudioKit/Views/Detail/DetailState.h"
#include "PelyxStudioKit/Views/Detail/DetailTab.h"
#include "Platform/Foundation/Observed.h"

class DetailSession final : public InspectorSession {
public:
    explicit DetailSession(DetailState start)
        : InspectorSession(std::move(start.values), std::move(start.variantID)), tab_(*this, start.tab) {}

    DetailTab tab() const { return tab_.get(); }
    void setTab(DetailTab tab) { tab_.set(tab); }

private:
    fnd::Observed<DetailTab> tab_;
};
