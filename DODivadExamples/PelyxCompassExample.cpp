/*
 * Ties a map backdrop, a slider and three compasses to one `heading` slot, so turning the slider
 * moves them all and activating a compass sends them all back to 0. A second slot counts resets,
 * but only the large compass writes it. The fourth compass is given neither a heading nor an
 * action that does anything.
 */
#include "DODivadExamples/PelyxCompassExample.h"

#include <cmath>
#include <string>

#include "DODivadCore/PelyxControlSize.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/SampleMapBackdrop.h"
#include "DODivadExamples/internal/SampleMapView.h"
#include "DODivadMaps/PelyxCompass.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxCompassExample>);

// The start of 315 lies within the slider's range and away from north, so a first reset has a
// visible effect.
PelyxCompassExample::PelyxCompassExample() : heading_(315), resetCount_(0) {}

ui::View PelyxCompassExample::body(ui::Context& cx) const {
    const auto heading = cx.state("heading", heading_);
    const auto resetCount = cx.state("resetCount", resetCount_);
    // Read once, so the map, the compasses and the caption agree within one run of the body.
    const double shown = heading.get();

    // From 315, activating the large compass sets the heading to 0 and raises the count to 1; the
    // regular and small ones set the heading but leave the count alone.
    const ui::View compasses =
        ui::VStack(12, {
                           PelyxCompass(shown, PelyxControlSize::large,
                                        [heading, resetCount] {
                                            heading.set(0);
                                            resetCount.set(resetCount.get() + 1);
                                        }),
                           PelyxCompass(shown, PelyxControlSize::regular, [heading] { heading.set(0); }),
                           PelyxCompass(shown, PelyxControlSize::small, [heading] { heading.set(0); }),
                           PelyxCompass(std::nullopt, PelyxControlSize::regular, [] {}),
                       });
    // Drops any fraction for the "%lld" placeholder, so 12.7 would read 12. The slider moves in
    // steps of 1 and stops at 359, since 360 would be north again.
    const auto wholeDegrees = static_cast<long long>(std::trunc(shown));
    return ui::View(
               ui::VStack(
                   16,
                   {
                       ui::View(SampleMapBackdrop(shown, 1, std::string(examples::sampleMapCaption)))
                           .overlay(compasses.padding(), ui::Alignment::topTrailing),
                       ui::Slider(ui::View(ui::Text(ui::LocalizedStringKey{"Heading"})), heading.binding(), {0, 359}, 1)
                           .padding(ui::EdgeSet::horizontal),
                       ui::View(ui::localizedFormat(
                                    "Heading %lld° · reset to north %lld times · the last compass has no heading",
                                    {wholeDegrees, static_cast<long long>(resetCount.get())})
                                    .font(ui::Font::caption)
                                    .foregroundStyle(ui::ShapeStyle::secondary))
                           .padding(ui::EdgeSet::horizontal),
                   }))
        .padding(ui::EdgeSet::bottom)
        .background(ui::Color::windowBackground);
}
