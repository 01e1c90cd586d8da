/*
 * Shows either a panel with two switches or a button that opens it, in front of a gradient. One
 * flag decides which: the panel's close handler lowers it and the button raises it. The switches
 * and the panel's size write to their states through bindings.
 */
#include "DODivadExamples/PelyxPanelExample.h"

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxPanel.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Gradient.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxPanelExample>);

namespace {

// The unnamed namespace keeps this apart from functions of the same name in other source files.
ui::Text localized(const char* key) { return ui::Text(ui::LocalizedStringKey{key}); }

// Colour behind the panel, so its glass has something to show through.
ui::View backdrop() {
    // Runs past the safe area to fill the whole screen, and is hidden from accessibility because
    // it is decoration.
    return ui::Rectangle()
        .fill(ui::LinearGradient{ui::Gradient::evenlySpaced({ui::Color::teal, ui::Color::indigo}),
                                 ui::UnitPoint::topLeading, ui::UnitPoint::bottomTrailing})
        .ignoresSafeArea()
        .accessibilityHidden();
}

}  // namespace

// The start size lies within the limits set in body, 240 by 180 up to 480 by 360. Keep it so when
// changing either.
PelyxPanelExample::PelyxPanelExample() : isShown_(true), showsTransit_(true), showsTraffic_(false), size_{300, 220} {}

ui::View PelyxPanelExample::body(ui::Context& cx) const {
    const auto isShown = cx.state("isShown", isShown_);
    const auto showsTransit = cx.state("showsTransit", showsTransit_);
    const auto showsTraffic = cx.state("showsTraffic", showsTraffic_);
    const auto size = cx.state("size", size_);

    // The switches and the size live here, not in the panel, so closing and reopening it
    // brings it back as it was.
    const ui::View front =
        isShown.get()
            ? ui::View(PelyxPanel{.title = localized("Layers"),
                                  .size = size.binding(),
                                  .limits = PelyxPanelSizeLimits({240, 180}, {480, 360}),
                                  .onClose = [isShown] { isShown.set(false); },
                                  .content = ui::Group({ui::Toggle(localized("Transit"), showsTransit.binding()),
                                                        ui::Toggle(localized("Traffic"), showsTraffic.binding())})})
                  .padding()
            : ui::View(PelyxButton(ui::LocalizedStringKey{"Show layers"}, [isShown] { isShown.set(true); },
                                   {.systemImage = "square.3.layers.3d"}));

    // A ZStack draws later children over earlier ones, so the backdrop has to come first.
    return ui::ZStack({backdrop(), front});
}
