/*
 * Describes the breadcrumb to the studio: its inspector fields, two variants, a live preview and
 * the matching Swift snippet. Preview and snippet both derive their path from the same helper, so
 * the crumbs on screen and those in the text agree for any set of values. The descriptor holds the
 * two functions and receives the current inspector values on each call.
 */
#include <cmath>

#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationSamples.h"
#include "PelyxStudioKit/Descriptors/Navigation/internal/BreadcrumbScene.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace breadcrumb_descriptor {
namespace {

using namespace NavigationSamples;

const NumberKey depth{"depth", StudioKey("Levels"), {.lower = 2, .upper = 6, .step = 1, .default_ = 4}};
// Independent of the depth: it may exceed the number of levels, or fall below it so that the bar
// has to collapse.
const NumberKey maxVisible{
    "maxVisible", StudioKey("Visible levels"), {.lower = 1, .upper = 6, .step = 1, .default_ = 4}};
const TextKey current{"current", StudioKey("Current level"), {.default_ = "Photos", .maxLength = 40}};
const ToggleKey rootSymbol{"rootSymbol", StudioKey("Root symbol"), true};

std::vector<BreadcrumbLevel> levels(const InspectorValues& values) {
    return breadcrumbLevels(values[depth], values[rootSymbol], values[current]);
}

// A path cut by choosing a crumb holds until any value changes: the new values show the whole
// new path.
ui::View preview(const InspectorValues& values) {
    // The identity derives from the values, so a changed value gives the bar a new identity and
    // drops the state kept under the old one.
    const ui::View bar =
        ui::View(BreadcrumbPreview{.items = breadcrumbItems(levels(values)),
                                   .maxVisibleItems = static_cast<int>(std::trunc(values[maxVisible]))})
            .id(previewIdentity(values));
    // The folder name is captured by value because the closure can outlive this call and its
    // reference to the values.
    return ui::View(InScene{.component = bar, .scene = [folder = values[current]](const ui::View& component) {
                                return ui::View(BreadcrumbScene{.folder = folder, .bar = component});
                            }});
}

std::string snippet(const InspectorValues& values) {
    std::vector<std::string> lines;
    const std::vector<BreadcrumbLevel> path = levels(values);
    // The index becomes the crumb's id, matching the numbering from 0 that breadcrumbItems gives
    // the preview.
    for (std::size_t index = 0; index < path.size(); ++index)
        lines.push_back(breadcrumbItemLiteral(static_cast<int>(index), path[index]));
    const double visible = values[maxVisible];
    // The argument is written only when it differs from the field's default of 4; if that default
    // changes, this comparison must change too.
    const std::string visiblePart = visible == 4 ? "" : ", maxVisibleItems: " + SwiftLiteral::number(visible);
    return "PelyxBreadcrumb([\n" + arrayLiteral(lines, 1) + "\n]" + visiblePart +
           ") { _ in\n    // navigate to the selected level\n}";
}

ComponentDescriptor breadcrumbDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-breadcrumb",
        .fields = {depth, maxVisible, current, rootSymbol},
        .variants =
            {
                {.id = "collapse", .title = StudioKey("Collapse"), .values = {depth(6), maxVisible(2)}},
                {.id = "short", .title = StudioKey("Short path"), .values = {depth(2), rootSymbol(false)}},
            },
        .isComposable = true,
        .prefersStage = true,
        .preview = preview,
        .snippet = snippet,
    });
}

}  // namespace
}  // namespace breadcrumb_descriptor

ComponentDescriptor NavigationDescriptors::breadcrumb() { return breadcrumb_descriptor::breadcrumbDescriptor(); }
