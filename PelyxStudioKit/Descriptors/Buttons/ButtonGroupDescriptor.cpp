/*
 * Describes the button group to the studio as a small text style toolbar. One table of sample
 * buttons feeds both the preview and the snippet, and both cut it to the chosen count with
 * firstSampleItems(), so they list the same buttons in the same order. Axis and spacing go to the
 * group itself, and the axis also decides which scene surrounds it.
 */
#include <array>

#include "DODivadComponents/PelyxButtonGroup.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptorPieces.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"
#include "PelyxStudioKit/Descriptors/Buttons/internal/ButtonScenes.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/ForEach.h"

namespace button_group_descriptor {
namespace {

using namespace ButtonDescriptors;
using SwiftLiteral::string;

namespace group {
// The snippet tests for vertical by hand, so a further axis option would need its own line there.
const ChoiceKey<ui::Axis> axis{"axis",
                               StudioKey("Axis"),
                               {{ui::Axis::horizontal, "horizontal", StudioKey("Horizontal")},
                                {ui::Axis::vertical, "vertical", StudioKey("Vertical")}}};
// The first five steps, xxs to lg.
const ChoiceKey<PelyxSpacingStep> spacing{"spacing", StudioKey("Spacing"), rawValueOptions<PelyxSpacingStep>(5),
                                          PelyxSpacingStep::xs};
// The upper limit equals the size of groupMembers. Raising it needs more entries in that table, or
// the extra count has no buttons to show.
const NumberKey count{"count", StudioKey("Buttons"), {.lower = 2, .upper = 5, .step = 1, .default_ = 3}};
}  // namespace group

// The symbol is also the identity ForEach uses, so no two members may share one.
struct GroupMember {
    std::string symbol;
    std::string label;
};
// The order matters, since a count takes members from the front: 3 gives Bold, Italic and
// Underline.
const std::array<GroupMember, 5> groupMembers{{{.symbol = "bold", .label = "Bold"},
                                               {.symbol = "italic", .label = "Italic"},
                                               {.symbol = "underline", .label = "Underline"},
                                               {.symbol = "strikethrough", .label = "Strikethrough"},
                                               {.symbol = "textformat.size", .label = "Text size"}}};

ui::View buttonGroupPreview(const InspectorValues& values) {
    // Worked out here so that the scene function below can capture a plain bool and not the
    // values.
    const bool isVertical = values[group::axis] == ui::Axis::vertical;
    const ui::View hero = PelyxButtonGroup{
        .axis = values[group::axis],
        .spacing = values[group::spacing],
        .accessibilityLabel = ui::Text(StudioL10n::text("Text style")),
        .content = ui::ForEach(firstSampleItems(groupMembers, values[group::count]), &GroupMember::symbol,
                               [](const GroupMember& member) {
                                   // The action is empty: the sample buttons can be pressed but
                                   // change nothing.
                                   return PelyxIconButton{
                                       .systemImage = member.symbol, .label = ui::Text(member.label), .action = [] {}};
                               }),
    };
    return InScene{.component = hero,
                   .scene = [isVertical](const ui::View& shown) { return buttonGroupScene(isVertical, shown); }};
}

std::string buttonGroupSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments;
    // Horizontal is left out, as the axis a group has when none is written.
    if (values[group::axis] == ui::Axis::vertical) arguments.push_back("axis: .vertical");
    const PelyxSpacingStep spacing = values[group::spacing];
    // Compared with the field's own default, xs, not with a value read from the kit. The two have
    // to stay equal, or leaving the argument out would give a different spacing from the preview.
    if (spacing != group::spacing.defaultValue()) arguments.push_back("spacing: ." + group::spacing.optionID(spacing));
    // Written for every group, in English, while the preview looks the same text up in the
    // studio's tables.
    arguments.push_back("accessibilityLabel: \"Text style\"");
    std::vector<std::string> lines;
    // One line of source per button. With a vertical axis, spacing xs and a count of 2, the result
    // is PelyxButtonGroup(axis: .vertical, accessibilityLabel: "Text style") with two lines in its
    // braces, for Bold and Italic.
    for (const GroupMember& member : firstSampleItems(groupMembers, values[group::count]))
        lines.push_back("PelyxIconButton(systemImage: " + string(member.symbol) +
                        ", accessibilityLabel: " + string(member.label) + ") { }");
    return "PelyxButtonGroup(" + SnippetText::joined(arguments, ", ") + ") {\n" + SnippetText::closureLines(lines) +
           "\n}";
}

ComponentDescriptor buttonGroupDescriptor() {
    using namespace group;
    // The vertical variant also lowers the count to 2, the smallest the field allows.
    return ComponentDescriptor({
        .id = "pelyx-button-group",
        .fields = {axis, spacing, count},
        .variants = {{.id = "vertical",
                      .title = StudioKey("Vertical"),
                      .values = {axis(ui::Axis::vertical), count(2)}}},
        .isComposable = true,
        .prefersStage = true,
        .preview = buttonGroupPreview,
        .snippet = buttonGroupSnippet,
    });
}

}  // namespace
}  // namespace button_group_descriptor

ComponentDescriptor ButtonDescriptors::buttonGroup() { return button_group_descriptor::buttonGroupDescriptor(); }
