/*
 * Reads the engine's heading and zoom level once per call, so the returned view holds those values
 * and a later change needs another call.
 */
#include "DODivadExamples/internal/SampleMapView.h"

#include <cmath>
#include <string>

#include "DODivadExamples/SampleMapBackdrop.h"
#include "DODivadExamples/SampleMapEngine.h"

namespace examples {

double sampleMapScale(int zoomLevel) { return std::pow(1.5, zoomLevel - 2); }

ui::View sampleMap(const SampleMapEngine& engine) {
    return SampleMapBackdrop(engine.heading().value_or(0), sampleMapScale(engine.zoomLevel()),
                             std::string(sampleMapCaption));
}

}  // namespace examples
