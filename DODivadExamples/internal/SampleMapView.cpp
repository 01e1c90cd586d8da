#include "DODivadExamples/internal/SampleMapView.h"

#include "DODivadExamples/SampleMapBackdrop.h"
#include "DODivadExamples/SampleMapEngine.h"

#include <cmath>
#include <string>

namespace examples {

double sampleMapScale(int zoomLevel) { return std::pow(1.5, zoomLevel - 2); }

ui::View sampleMap(const SampleMapEngine& engine) {
    return SampleMapBackdrop(engine.heading().value_or(0), sampleMapScale(engine.zoomLevel()),
                             std::string(sampleMapCaption));
}

}  // namespace examples
