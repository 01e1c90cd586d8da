#pragma once

#include "Platform/UI/View.h"

class SampleMapEngine;

namespace examples {

// The caption every map example writes under its drawn map.
inline constexpr const char* sampleMapCaption = "Sample data · drawn map";

// The drawn map as `engine` shows it now: turned by its heading (north up without one) and
// scaled by 1.5 per zoom level from level 2, so levels 0…4 draw at 4/9, 2/3, 1, 1.5 and 2.25.
ui::View sampleMap(const SampleMapEngine& engine);

// The scale of the drawn map at a zoom level of the sample engine.
double sampleMapScale(int zoomLevel);

}  // namespace examples
