/*
 * Runs a descriptor's preview function on inspector values, or gives an empty view.
 */
#include "PelyxStudioKit/Views/Preview/ComponentPreview.h"

ui::View componentPreview(const ComponentDescriptor& descriptor, const InspectorValues& values) {
    if (!descriptor.makePreview()) return ui::EmptyView();
    return descriptor.makePreview()(values);
}
