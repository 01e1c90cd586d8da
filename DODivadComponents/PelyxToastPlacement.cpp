/*
 * Maps a toast placement to the platform's alignment and edge; any value but top counts as bottom.
 */
#include "DODivadComponents/PelyxToastPlacement.h"

ui::Alignment alignment(PelyxToastPlacement placement) {
    return placement == PelyxToastPlacement::top ? ui::Alignment::top : ui::Alignment::bottom;
}

ui::Edge edge(PelyxToastPlacement placement) {
    return placement == PelyxToastPlacement::top ? ui::Edge::top : ui::Edge::bottom;
}
