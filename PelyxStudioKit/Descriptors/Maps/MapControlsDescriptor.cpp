/*
 * Builds the descriptor of the zoom controls, with a preview whose buttons really zoom the drawn
 * map and a snippet that writes only settings differing from the usual ones. The inspector values
 * are copied into a preview component, which adds a zoom level and a heading of its own. The
 * control actions write that state, and the component's body derives the map's scale and turn from
 * it. The snippet is built from the inspector values alone, so zooming in the preview does not
 * change it.
 */
#include <algorithm>
#include <cmath>

#include "DODivadMaps/PelyxCompass.h"
#include "DODivadMaps/PelyxMapControls.h"
#include "PelyxStudioKit/Descriptors/Maps/MapsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Maps/internal/MapScene.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace map_controls_descriptor {
namespace {

const ChoiceKey<ui::Axis> axis{"axis",
                               StudioKey("Axis"),
                               {{ui::Axis::vertical, "vertical", StudioKey("Vertical")},
                                {ui::Axis::horizontal, "horizontal", StudioKey("Horizontal")}}};
const SizeKey size{"size", StudioKey("Size")};
// Off blocks zooming in at each level. On, the preview still stops it at the closest level.
const ToggleKey canZoomIn{"canZoomIn", StudioKey("Can zoom in"), true};
const ToggleKey canZoomOut{"canZoomOut", StudioKey("Can zoom out"), true};
// Off removes the compass from the preview and the whole extra closure from the snippet.
const ToggleKey compassShown{"compass", StudioKey("Compass"), true};

// The simulated zoom levels of the preview and the heading its compass starts at.
constexpr int closestLevel = 4;
// The middle of the levels 0 to 4, which leaves two steps each way. The scale is measured from
// here, so the map starts at zoom 1.
constexpr int startLevel = 2;
// The snippet writes this heading as the literal 40, so the two have to be changed together.
constexpr double startHeading = 40;

// The controls over the drawn map, zooming it through five levels (1.5 times per step) and, with
// the compass, turning it back to north. Level and heading are this view's own, seeded once per
// identity.
struct MapControlsPreview : ui::Component<MapControlsPreview> {
    ui::Axis axis = ui::Axis::vertical;
    PelyxControlSize size = PelyxControlSize::regular;
    bool canZoomIn = true;
    bool canZoomOut = true;
    bool showsCompass = true;

    // Takes the configuration from the fields and the changing parts from the context's state. The
    // state handles are copied into the button actions, which run after body has returned.
    ui::View body(ui::Context& cx) const {
        const auto level = cx.state<int>("level", startLevel);
        const auto heading = cx.state<double>("heading", startHeading);
        // Stays an empty view when the compass is off, so the controls can be built by the same
        // call in both cases.
        ui::View extra;
        if (showsCompass) extra = ui::View(PelyxCompass(heading.get(), size, [heading] { heading.set(0); }));
        // A button is enabled only when the inspector allows it and the level has room: at level 4
        // zooming in is off even with the toggle on. The actions clamp as well, so the level stays
        // within 0 to 4 whatever calls them.
        const PelyxMapControls controls(
            canZoomIn && level.get() < closestLevel, canZoomOut && level.get() > 0, axis, size,
            [level] { level.set(std::min(level.get() + 1, closestLevel)); },
            [level] { level.set(std::max(level.get() - 1, 0)); }, extra);
        // Without a compass nothing could turn the map back, so it is drawn facing north and the
        // stored heading is ignored. The zoom is a power of 1.5 counted from the start level:
        // level 4 gives 1.5 squared, 2.25, and level 0 gives about 0.44.
        const MapScene scene{.heading = showsCompass ? heading.get() : 0,
                             .zoom = std::pow(1.5, level.get() - startLevel),
                             .height = 380};
        return ui::View(scene).overlay(ui::View(controls).padding(14), ui::Alignment::topTrailing);
    }

    // Compares the configuration fields; the level and heading live in the context's state and
    // take no part.
    bool operator==(const MapControlsPreview&) const = default;
};

// The identity comes from all the values passed in, so an edit in the inspector also puts level
// and heading back to their starting values.
ui::View mapControlsPreview(const InspectorValues& values) {
    return ui::View(MapControlsPreview{
                        .axis = values[axis],
                        .size = values[size],
                        .canZoomIn = values[canZoomIn],
                        .canZoomOut = values[canZoomOut],
                        .showsCompass = values[compassShown],
                    })
        .id(previewIdentity(values));
}

std::string mapControlsSnippet(const InspectorValues& values) {
    // Worked out once because it is used twice: the compass inside the controls gets the same size
    // argument as the controls themselves, as in the preview.
    const std::optional<std::string> sizeArgument =
        SnippetText::caseArgument("size", values[size], PelyxMapControls::defaultSize);
    std::vector<std::string> arguments;
    // The zoom flags are written only when false and the axis only when horizontal. The order of
    // these steps is the order of the arguments in the generated call.
    if (!values[canZoomIn]) arguments.push_back("canZoomIn: false");
    if (!values[canZoomOut]) arguments.push_back("canZoomOut: false");
    if (values[axis] == ui::Axis::horizontal) arguments.push_back("axis: .horizontal");
    if (sizeArgument) arguments.push_back(*sizeArgument);
    // Uses Swift's form for several trailing closures: the first, for zooming in, has no label,
    // while onZoomOut and extra carry theirs.
    std::string snippet = SnippetText::callText("PelyxMapControls", arguments) +
                          " {\n"
                          "    // zoom the map in\n"
                          "} onZoomOut: {\n"
                          "    // zoom the map out\n"
                          "}";
    // The text is already a complete call here, so the extra closure can simply be appended when
    // the compass is shown.
    if (!values[compassShown]) return snippet;
    std::vector<std::string> compassArguments{"heading: 40"};
    if (sizeArgument) compassArguments.push_back(*sizeArgument);
    return snippet + " extra: {\n    PelyxCompass(" + SnippetText::joined(compassArguments, ", ") +
           ") {\n"
           "        // rotate the map back to north\n"
           "    }\n"
           "}";
}

ComponentDescriptor mapControlsDescriptor() {
    // The horizontal variant also picks the small size, so it changes two fields at once; the
    // other two variants each switch off a single toggle.
    return ComponentDescriptor({
        .id = "pelyx-map-controls",
        .fields = {axis, size, canZoomIn, canZoomOut, compassShown},
        .variants =
            {
                {.id = "horizontal",
                 .title = StudioKey("Horizontal"),
                 .values = {axis(ui::Axis::horizontal), size(PelyxControlSize::small)}},
                {.id = "zoom", .title = StudioKey("Zoom only"), .values = {compassShown(false)}},
                {.id = "closest", .title = StudioKey("Closest zoom"), .values = {canZoomIn(false)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = mapControlsPreview,
        .snippet = mapControlsSnippet,
    });
}

}  // namespace
}  // namespace map_controls_descriptor

ComponentDescriptor MapsDescriptors::mapControls() { return map_controls_descriptor::mapControlsDescriptor(); }
