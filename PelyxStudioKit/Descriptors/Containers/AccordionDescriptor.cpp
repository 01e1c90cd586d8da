/*
 * Describes the accordion to the studio with its fields, two presets, a stateful preview and the
 * Swift snippet. Both outputs take their sections from the shared sample list, cut to the chosen
 * count. On the preview side, accordionPreview works out which section starts open and hands it to
 * AccordionPreview, which from then on keeps the open sections as its own state. That state starts
 * afresh through the identity derived from the inspector values.
 */
#include <unordered_set>

#include "DODivadComponents/PelyxAccordion.h"
#include "DODivadComponents/PelyxIconTile.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainerDescriptorPieces.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainersDescriptors.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace accordion_descriptor {
namespace {

// The same fallback stands in the snippet text below and in ContainerDescriptorPieces.cpp; keep
// the three equal.
constexpr const char* missingSymbol = "circle";

const ChoiceKey<PelyxAccordionMode> mode{
    "mode",
    StudioKey("Mode"),
    {{PelyxAccordionMode::multiple, "multiple", StudioKey("Several sections at once")},
     {PelyxAccordionMode::single, "single", StudioKey("One section at a time")}}};
const ChoiceKey<PelyxAccordionStyle> style{"style",
                                           StudioKey("Style"),
                                           {{PelyxAccordionStyle::grouped, "grouped", StudioKey("Grouped")},
                                            {PelyxAccordionStyle::plain, "plain", StudioKey("Plain")}}};
// The upper bound matches the four sample sections. The lower bound of 2 leaves something to
// compare in the "One section at a time" mode.
const NumberKey sections{"sections", StudioKey("Sections"), {.lower = 2, .upper = 4, .step = 1, .default_ = 4}};
const ToggleKey expanded{"expanded", StudioKey("First section open"), true};

using ExpandedSections = std::unordered_set<std::string>;

// The count is a double because number fields deliver doubles; firstSampleItems does the cutting.
std::vector<AccordionSampleSection> firstSections(double count) {
    return firstSampleItems(ContainersDescriptors::accordionSampleSections(), count);
}

// The accordion scene: the sections with a tinted tile and the looked-up title as their label
// and the looked-up answer, aligned under the title, as their content. The open sections are
// this view's own state, seeded once per identity.
struct AccordionPreview : ui::Component<AccordionPreview> {
    std::vector<AccordionSampleSection> sections;
    PelyxAccordionMode mode = PelyxAccordionMode::multiple;
    PelyxAccordionStyle style = PelyxAccordionStyle::grouped;
    ExpandedSections initiallyExpanded;

    ui::View body(ui::Context& cx) const {
        // initiallyExpanded is just the seed. Once the state exists, a new seed under the same
        // identity has no effect, so accordionPreview has to change the id along with the values.
        const auto open = cx.state<ExpandedSections>("expanded", initiallyExpanded);
        return ui::View(PelyxAccordion::over(
                            sections, open.binding(),
                            [](const AccordionSampleSection& section) {
                                return ui::HStack(ui::VerticalAlignment::center, 12,
                                                  {PelyxIconTile(section.systemImage.value_or(missingSymbol),
                                                                 PelyxBadgeTone::accent, 32),
                                                   ui::Text(StudioL10n::text(section.title))});
                            },
                            [](const AccordionSampleSection& section) {
                                // The inset of 44 is the tile's 32 plus the spacing of 12 in the
                                // label above, which puts the answer right under the title. Change
                                // one and the others have to follow.
                                return ui::Text(ContainersDescriptors::accordionSampleAnswer(section.id))
                                    .padding(ui::EdgeSet::leading, 44);
                            },
                            mode, style))
            .frame({.maxWidth = 460});
    }

    // Compares the sections, mode, style and seed, but not the open sections, which live in the
    // context's state and not in a field.
    bool operator==(const AccordionPreview&) const = default;
};

// The accordion over the first sample sections, the first one open when "expanded" is on; its
// open sections are the preview's own and start afresh whenever a value changes.
ui::View accordionPreview(const InspectorValues& values) {
    const std::vector<AccordionSampleSection> shown = firstSections(values[sections]);
    ExpandedSections open;
    // The empty check has to come before front(), which is undefined on an empty vector. With the
    // sample list the id inserted here is "delivery".
    if (values[expanded] && !shown.empty()) open.insert(shown.front().id);
    return ui::View(AccordionPreview{
                        .sections = shown,
                        .mode = values[mode],
                        .style = values[style],
                        .initiallyExpanded = open,
                    })
        .id(previewIdentity(values));
}

std::string accordionSnippet(const InspectorValues& values) {
    std::vector<std::string> lines;
    for (const AccordionSampleSection& section : firstSections(values[sections]))
        lines.push_back(ContainersDescriptors::accordionSectionLine(section));
    // "delivery" is written out here, while the preview takes the id of the first section shown.
    // If the sample list gets another first section, change this text as well.
    std::vector<std::string> arguments{values[expanded] ? "expanded: .constant([\"delivery\"])"
                                                        : "expanded: .constant([])"};
    // Built just to read the kit's default mode and style. Its expanded binding needs a value, and
    // a constant empty set is enough because this accordion is not shown.
    const PelyxAccordion kitDefaults{.expanded = ui::Binding<std::unordered_set<ui::AnyHashable>>::constant({})};
    if (auto opening = SnippetText::caseArgument("mode", values[mode], kitDefaults.mode)) arguments.push_back(*opening);
    if (auto form = SnippetText::caseArgument("style", values[style], kitDefaults.style)) arguments.push_back(*form);
    // The doubled backslash leaves a single one in the output, so the reader gets Swift
    // interpolation of section.title. The code uses the title where the preview shows the longer
    // looked-up answers.
    return "// Sections are any Identifiable values of yours. Bind expanded to your own @State.\n"
           "PelyxAccordion([\n" +
           SnippetText::joined(lines, "\n") + "\n], " + SnippetText::joined(arguments, ", ") +
           ") { section in\n"
           "    Label(section.title, systemImage: section.systemImage ?? \"circle\")\n"
           "} content: { section in\n"
           "    Text(verbatim: \"Sample details for \\(section.title).\")\n"
           "}";
}

ComponentDescriptor accordionDescriptor() {
    // Each preset names one field: "single" changes the mode, "collapsed" turns off the section
    // that is open at the start.
    return ComponentDescriptor({
        .id = "pelyx-accordion",
        .fields = {mode, style, sections, expanded},
        .variants =
            {
                {.id = "single",
                 .title = StudioKey("One section at a time"),
                 .values = {mode(PelyxAccordionMode::single)}},
                {.id = "collapsed", .title = StudioKey("All collapsed"), .values = {expanded(false)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = accordionPreview,
        .snippet = accordionSnippet,
    });
}

}  // namespace
}  // namespace accordion_descriptor

ComponentDescriptor ContainersDescriptors::accordion() { return accordion_descriptor::accordionDescriptor(); }
