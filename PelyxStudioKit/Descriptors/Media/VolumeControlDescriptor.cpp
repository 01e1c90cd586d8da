/*
 * Describes the volume control to the studio. The preview seeds a level of its own from the
 * inspector and lets the control edit that level inside VolumeScene, while the snippet writes the
 * inspector's volume as a constant binding. Dragging the control therefore changes neither the
 * inspector nor the code shown, and an edit in the inspector starts the preview again from the new
 * values.
 */
#include <cmath>

#include "DODivadMedia/PelyxVolumeControl.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"
#include "PelyxStudioKit/Descriptors/Media/internal/VolumeScene.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace volume_control_descriptor {
namespace {

const NumberKey volume{"volume", StudioKey("Volume"), {.lower = 0, .upper = 1, .step = 0.05, .default_ = 0.65}};
const NumberKey unmute{"unmute", StudioKey("Unmute level"), {.lower = 0, .upper = 1, .step = 0.05, .default_ = 0.5}};
const ToggleKey showsValue{"value", StudioKey("Show the percentage"), true};
const ToggleKey disabled{"disabled", StudioKey("Disabled"), false};

// Has to equal the kit's default unmute level, because the snippet leaves the argument out at this
// value. It is written by hand here, so a change in the kit must be repeated.
constexpr double kitUnmuteLevel = 0.5;

// The control over the drawn scene, editing a level of the preview's own that starts at the
// inspector's volume: dragging leaves the inspector value as it is.
struct VolumePreview : ui::Component<VolumePreview> {
    double initialVolume = 0;
    double unmuteLevel = kitUnmuteLevel;
    bool showsValue = true;
    bool isDisabled = false;

    ui::View body(ui::Context& cx) const {
        // The initial volume counts when the state is first made; later redraws keep the dragged
        // level. A new starting volume takes effect through the changed identity set in
        // volumeControlPreview.
        const auto level = cx.state<double>("volume", initialVolume);
        // The binding lets the control write back into the level. Disabling applies to the
        // control, not to the scene around it.
        return VolumeScene{.control = ui::View(PelyxVolumeControl(level.binding(), {.unmuteLevel = unmuteLevel,
                                                                                    .showsValue = showsValue}))
                                          .disabled(isDisabled)};
    }

    bool operator==(const VolumePreview&) const = default;
};

ui::View volumeControlPreview(const InspectorValues& values) {
    return ui::View(VolumePreview{
                        .initialVolume = values[volume],
                        .unmuteLevel = values[unmute],
                        .showsValue = values[showsValue],
                        .isDisabled = values[disabled],
                    })
        .id(previewIdentity(values));
}

std::string volumeControlSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{"volume: .constant(" + SwiftLiteral::number(values[volume]) + ")"};
    // A tolerance replaces an exact comparison because steps of 0.05 are not exact in binary and
    // may land just beside 0.5. The nearest other step is 0.05 away, fifty times the tolerance, so
    // a real change is still written.
    if (std::abs(values[unmute] - kitUnmuteLevel) > 0.001)
        arguments.push_back("unmuteLevel: " + SwiftLiteral::number(values[unmute]));
    if (values[showsValue]) arguments.push_back("showsValue: true");
    // Disabling is a modifier and not an argument, so it follows the call on its own line: volume
    // 0.25, disabled, ends in ".constant(0.25), showsValue: true)" and then ".disabled(true)".
    return "PelyxVolumeControl(" + SnippetText::joined(arguments, ", ") + ")" +
           (values[disabled] ? "\n.disabled(true)" : "");
}

// "muted" also moves the unmute level to 0.4, which is 0.1 from the default, so its snippet shows
// the unmuteLevel argument.
ComponentDescriptor volumeControlDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-volume-control",
        .fields = {volume, unmute, showsValue, disabled},
        .variants =
            {
                {.id = "muted", .title = StudioKey("Muted"), .values = {volume(0), unmute(0.4)}},
                {.id = "full", .title = StudioKey("Full volume"), .values = {volume(1)}},
                {.id = "bare", .title = StudioKey("Without the percentage"), .values = {showsValue(false)}},
                {.id = "disabled", .title = StudioKey("Disabled"), .values = {volume(0.25), disabled(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = volumeControlPreview,
        .snippet = volumeControlSnippet,
    });
}

}  // namespace
}  // namespace volume_control_descriptor

ComponentDescriptor MediaDescriptors::volumeControl() { return volume_control_descriptor::volumeControlDescriptor(); }
