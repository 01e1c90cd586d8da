#pragma once

// Reads for tests of presentations: the sheets and popovers a window shows, with the options
// their content set.
//
//   ASSERT_EQ(ui::presentedSheets(host).size(), 1u);
//   EXPECT_TRUE(ui::presentedSheets(host)[0].isInteractiveDismissDisabled);
//   EXPECT_EQ(ui::presentedPopovers(host)[0].arrowEdge, ui::Edge::top);

#include <vector>

#include "Platform/UI/Presentations/PresentationOptions.h"
#include "Platform/UI/Testing/TestHost.h"

namespace ui {

struct PresentedSheet {
    std::vector<PresentationDetent> detents;  // as set on the content (empty: none set)
    Visibility dragIndicator = Visibility::automatic;
    bool isInteractiveDismissDisabled = false;
    Rect frame;
};

struct PresentedPopover {
    Edge arrowEdge = Edge::bottom;  // the edge of the view the popover is attached to
    Rect frame;
};

// In the order they were presented.
std::vector<PresentedSheet> presentedSheets(TestHost& host);
std::vector<PresentedPopover> presentedPopovers(TestHost& host);

}  // namespace ui
