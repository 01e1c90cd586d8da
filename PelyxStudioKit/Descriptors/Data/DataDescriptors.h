#pragma once

// The descriptors of the data category (table, chart, metric card, data grid, timeline). Their
// previews show fictitious sample data (transit stations, monthly energy, listings, one parcel
// order) and draw the same scene wherever the studio shows them. The table, metric card and
// data grid previews keep the user's clicks (sort, selection, retry) until a value changes.

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace DataDescriptors {

ComponentDescriptor table();
ComponentDescriptor chart();
ComponentDescriptor metricCard();
ComponentDescriptor dataGrid();
ComponentDescriptor timeline();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

}  // namespace DataDescriptors
