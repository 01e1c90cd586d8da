#include "PelyxStudioKit/Descriptors/Containers/ContainerDescriptorPieces.h"

#include "DODivadComponents/PelyxAccordion.h"
#include "DODivadComponents/PelyxIconTile.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

#include <unordered_set>

namespace {

constexpr const char* missingSymbol = "circle";

using ExpandedSections = std::unordered_set<std::string>;

std::vector<AccordionSampleSection> firstSections(double count)
{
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

    ui::View body(ui::Context& cx) const
    {
        const auto expanded = cx.state<ExpandedSections>("expanded", initiallyExpanded);
        return ui::View(PelyxAccordion::over(
                            sections, expanded.binding(),
                            [](const AccordionSampleSection& section) {
                                return ui::HStack(ui::VerticalAlignment::center, 12,
                                                  {PelyxIconTile(section.systemImage.value_or(missingSymbol), PelyxBadgeTone::accent, 32),
                                                   ui::Text(StudioL10n::text(section.title))});
                            },
                            [](const AccordionSampleSection& section) {
                                return ui::Text(ContainersDescriptors::accordionSampleAnswer(section.id)).padding(ui::EdgeSet::leading, 44);
                            },
                            mode, style))
            .frame({.maxWidth = 460});
    }

    bool operator==(const AccordionPreview&) const = default;
};

} // namespace

namespace ContainersDescriptors {

const std::vector<AccordionSampleSection>& accordionSampleSections()
{
    static const std::vector<AccordionSampleSection> sections{
        {"delivery", "Delivery", "shippingbox.fill"},
        {"returns", "Returns", "arrow.uturn.backward"},
        {"payment", "Payment", "creditcard.fill"},
        {"support", "Support", "bubble.left.and.bubble.right.fill"},
    };
    return sections;
}

std::string accordionSampleAnswer(const std::string& sectionID)
{
    if (sectionID == "delivery")
        return StudioL10n::text("Orders placed before 2 pm leave the same day. Standard delivery takes two to four working days.");
    if (sectionID == "returns")
        return StudioL10n::text("You have 30 days to send an item back. Return shipping is free within the country.");
    if (sectionID == "payment")
        return StudioL10n::text("Cards, bank transfer, or three instalments without fees.");
    if (sectionID == "support")
        return StudioL10n::text("The team answers every day from 8 am to 8 pm, by chat or by e-mail.");
    return {};
}

std::string accordionSectionLine(const AccordionSampleSection& section)
{
    return "    PelyxBreadcrumbItem(id: " + SwiftLiteral::string(section.id) + ", title: " + SwiftLiteral::string(section.title) +
           ", systemImage: " + SwiftLiteral::string(section.systemImage.value_or(missingSymbol)) + "),";
}

ui::View accordionPreview(const InspectorValues& values)
{
    const std::vector<AccordionSampleSection> sections = firstSections(values.number("sections"));
    ExpandedSections expanded;
    if (values.bool_("expanded") && !sections.empty())
        expanded.insert(sections.front().id);
    return ui::View(AccordionPreview{
                        .sections = sections,
                        .mode = values.choice("mode") == "single" ? PelyxAccordionMode::single : PelyxAccordionMode::multiple,
                        .style = values.choice("style") == "plain" ? PelyxAccordionStyle::plain : PelyxAccordionStyle::grouped,
                        .initiallyExpanded = expanded,
                    })
        .id(previewIdentity(values));
}

std::string accordionSnippet(const InspectorValues& values)
{
    std::vector<std::string> lines;
    for (const AccordionSampleSection& section : firstSections(values.number("sections")))
        lines.push_back(accordionSectionLine(section));
    std::vector<std::string> arguments{values.bool_("expanded") ? "expanded: .constant([\"delivery\"])" : "expanded: .constant([])"};
    if (values.choice("mode") == "single")
        arguments.push_back("mode: .single");
    if (values.choice("style") == "grouped")
        arguments.push_back("style: .grouped");
    return "// Sections are any Identifiable values of yours. Bind expanded to your own @State.\n"
           "PelyxAccordion([\n" +
           SnippetText::joined(lines, "\n") + "\n], " + SnippetText::joined(arguments, ", ") +
           ") { section in\n"
           "    Label(section.title, systemImage: section.systemImage ?? \"circle\")\n"
           "} content: { section in\n"
           "    Text(verbatim: \"Sample details for \\(section.title).\")\n"
           "}";
}

std::vector<PelyxSheetDetent> sheetDetents(const InspectorValues& values)
{
    const std::string detents = values.choice("detents");
    if (detents == "halfAndFull")
        return {PelyxSheetDetent::medium(), PelyxSheetDetent::large()};
    if (detents == "fraction")
        return {PelyxSheetDetent::fraction(0.4), PelyxSheetDetent::large()};
    return {PelyxSheetDetent::large()};
}

std::optional<ui::Edge> popoverArrowEdge(const InspectorValues& values)
{
    const std::string edge = values.choice("arrowEdge");
    if (edge == "top")
        return ui::Edge::top;
    if (edge == "leading")
        return ui::Edge::leading;
    if (edge == "bottom")
        return ui::Edge::bottom;
    if (edge == "trailing")
        return ui::Edge::trailing;
    return std::nullopt;
}

} // namespace ContainersDescriptors
