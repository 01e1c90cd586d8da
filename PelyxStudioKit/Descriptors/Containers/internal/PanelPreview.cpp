/*
 * Shows a floating layers panel over a drawn map and lets it be closed, reopened, resized and
 * toggled. Size, visibility and the three switches are state of the preview component, not of the
 * panel, so they outlast the panel while it is closed. Each body pass puts either the panel or a
 * reopening button in front of the same map.
 */
#include "PelyxStudioKit/Descriptors/Containers/internal/PanelPreview.h"

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxPanel.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/SampleMap.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace panel_preview {
namespace {

struct PanelPreview : ui::Component<PanelPreview> {
    std::string title;
    bool closable = true;
    bool resizable = true;
    // Merely seeds the size state; later sizes live in that state, and without resizing the value
    // has no effect on the panel.
    ui::Size initialSize;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const auto size = cx.state<ui::Size>("size", initialSize);
        const auto isShown = cx.state<bool>("isShown", true);
        const auto showsTransit = cx.state<bool>("showsTransit", true);
        const auto showsTraffic = cx.state<bool>("showsTraffic", false);
        const auto showsCycling = cx.state<bool>("showsCycling", true);

        ui::View front;
        // Closing removes the panel from the scene but leaves the state alone. If Traffic is
        // switched on and the panel closed, it reopens with Traffic on and at its last size.
        if (isShown.get()) {
            front =
                ui::View(
                    PelyxPanel{
                        .title = ui::Text(title),
                        .size = resizable ? std::optional<ui::Binding<ui::Size>>(size.binding()) : std::nullopt,
                        .onClose = closable ? std::function<void()>([isShown] { isShown.set(false); })
                                            : std::function<void()>(),
                        .content = ui::Group({
                            ui::Toggle(ui::Label(StudioL10n::text("Transit"), "tram.fill"), showsTransit.binding()),
                            ui::Toggle(ui::Label(StudioL10n::text("Traffic"), "car.fill"), showsTraffic.binding()),
                            ui::Toggle(ui::Label(StudioL10n::text("Cycle lanes"), "bicycle"), showsCycling.binding()),
                        }),
                    })
                    .tint(theme.color(PelyxColorToken::primary))
                    .frame({.maxWidth = 330})
                    .padding(14);
        } else {
            // Takes the panel's place at the bottom of the scene, so a closed panel can be brought
            // back.
            front = ui::View(PelyxButton(StudioL10n::text("Show panel"), [isShown] { isShown.set(true); },
                                         {.systemImage = "square.3.layers.3d"}))
                        .padding(20);
        }
        // The map is listed first so that it lies behind whichever front view was chosen.
        return previewScene(ui::ZStack(ui::Alignment::bottom, {SampleMap{.showsRoute = true}, front}), 440);
    }

    bool operator==(const PanelPreview&) const = default;
};

}  // namespace
}  // namespace panel_preview

ui::View panelPreview(const std::string& title, bool closable, bool resizable, ui::Size size) {
    return panel_preview::PanelPreview{
        .title = title, .closable = closable, .resizable = resizable, .initialSize = size};
}
