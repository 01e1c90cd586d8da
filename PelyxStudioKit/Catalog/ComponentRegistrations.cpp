// The registration table of the shared catalogue: one line per descriptor builder, the ten
// categories in their declaration order and five components each:
//   navigation  tabBar, navigationBar, toolbar, sidebar, breadcrumb
//   buttons     button, iconButton, floatingButton, splitButton, buttonGroup
//   forms       textField, secureField, searchField, textArea, otpField
//   selection   toggle, slider, picker, segmentedControl, stepper
//   containers  card, panel, sheet, popover, accordion
//   feedback    toast, alert, banner, badge, progress
//   data        table, chart, metricCard, dataGrid, timeline
//   media       audioPlayer, videoPlayer, volumeControl, gallery, waveform
//   maps        mapControls, compass, locationButton, mapPin, mapPanel
//   ai          chatBubble, promptBar, thinkingIndicator, modelPicker, agentPanel
// Add a builder's line at its place in this order once the builder exists. The catalogue is
// sorted by component number afterwards, so the order shows only among equal numbers.

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"

const std::vector<ComponentCatalog::Builder>& ComponentCatalog::registeredBuilders()
{
    static const std::vector<Builder> builders{
        &ComponentCatalog::buttonDescriptor,
        &ComponentCatalog::iconButtonDescriptor,
        &ComponentCatalog::floatingButtonDescriptor,
        &ComponentCatalog::splitButtonDescriptor,
        &ComponentCatalog::buttonGroupDescriptor,
        &ComponentCatalog::cardDescriptor,
        &ComponentCatalog::panelDescriptor,
        &ComponentCatalog::sheetDescriptor,
        &ComponentCatalog::popoverDescriptor,
        &ComponentCatalog::accordionDescriptor,
    };
    return builders;
}
